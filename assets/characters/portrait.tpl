// The face every portrait is drawn from, 56x56 art pixels (shown at 225x225). The cast file
// fills the variables: $skin $skin_shadow $skin_dark $hair $hair_shadow $hair_hi $eyes $top
// $top_shadow $inner $accent $style $glasses $kind $plate $panel $mood $glow.
// Drawing order: panel, hair behind the head, shoulders, head, face, hair in front, extras.

tile portrait size=56x56
  // panel with a soft top light and a thin inner line
  round 0 0 56 56 6 $panel
  vgrad 2 2 52 30 #ffffff@0.18 #ffffff@0 bands=5
  frame 2 2 52 52 #ffffff@0.12
  // hair that falls behind the head
  ellipse 28 30 17 20 $hair_shadow when=$style==long
  rect 11 30 34 22 $hair_shadow when=$style==long
  ellipse 28 22 20 17 $hair when=$style==curly
  ellipse 13 32 6 10 $hair when=$style==curly
  ellipse 43 32 6 10 $hair_shadow when=$style==curly
  ellipse 28 8 7 6 $hair when=$style==bun
  ellipse 26 7 3 2 $hair_hi when=$style==bun
  ellipse 44 30 4 10 $hair_shadow when=$style==ponytail
  ellipse 28 27 18 21 $hair_shadow when=$style==hood
  rect 10 27 36 26 $hair_shadow when=$style==hood
  // shoulders and clothes
  round 6 45 44 14 7 $top
  rect 6 52 44 4 $top_shadow
  poly $inner 21,45 35,45 28,53
  rect 27 47 3 9 $accent when=$kind==person
  line 17 46 17 56 $top_shadow
  line 39 46 39 56 $top_shadow
  // neck and head
  rect 23 36 10 10 $skin_shadow
  ellipse 15 27 3 4 $skin
  ellipse 41 27 3 4 $skin_shadow
  ellipse 28 26 13 14.5 $skin_shadow
  ellipse 27 25 12.5 14 $skin
  // face
  rect 19 26 6 3 #f6f3ee when=$kind==person
  rect 31 26 6 3 #f6f3ee when=$kind==person
  rect 21 26 3 3 $eyes when=$kind==person
  rect 33 26 3 3 $eyes when=$kind==person
  rect 22 27 1 1 #000000 when=$kind==person
  rect 34 27 1 1 #000000 when=$kind==person
  rect 21 26 1 1 #ffffff when=$kind==person
  rect 33 26 1 1 #ffffff when=$kind==person
  line 19 24 24 23 $hair_shadow when=$kind==person
  line 31 23 36 24 $hair_shadow when=$kind==person
  rect 20 27 5 1 $glow when=$kind==shadow
  rect 31 27 5 1 $glow when=$kind==shadow
  rect 21 26 3 3 $glow@0.35 when=$kind==shadow
  rect 32 26 3 3 $glow@0.35 when=$kind==shadow
  rect 28 30 1 3 $skin_shadow when=$kind==person
  rect 27 33 2 1 $skin_shadow when=$kind==person
  line 25 36 30 36 $skin_dark when=$mood==calm
  line 24 35 25 36 $skin_dark when=$mood==smile
  line 25 36 30 36 $skin_dark when=$mood==smile
  line 30 36 31 35 $skin_dark when=$mood==smile
  line 25 37 30 36 $skin_dark when=$mood==wry
  line 24 37 31 37 $skin_dark when=$mood==stern
  line 26 36 29 36 #000000 when=$kind==shadow
  rect 18 31 3 2 #e8848a@0.35 when=$kind==person
  rect 35 31 3 2 #e8848a@0.35 when=$kind==person
  // hair in front
  ellipse 28 15 14.5 8 $hair when=$style!=curly|hood
  rect 14 14 29 6 $hair when=$style!=curly|hood|bun
  rect 14 14 29 4 $hair when=$style==bun
  rect 13 18 4 12 $hair when=$style==short|spiky|long|ponytail
  rect 40 18 3 12 $hair_shadow when=$style==short|spiky|long|ponytail
  poly $hair 16,18 24,18 21,24 when=$style==short|ponytail
  poly $hair 23,18 32,18 28,23 when=$style==short|ponytail
  poly $hair 31,18 41,18 38,24 when=$style==short|ponytail
  poly $hair 13,10 17,2 20,10 when=$style==spiky
  poly $hair 20,9 25,0 29,9 when=$style==spiky
  poly $hair 28,9 34,1 37,10 when=$style==spiky
  poly $hair 36,11 43,4 43,14 when=$style==spiky
  poly $hair 15,18 22,18 18,25 when=$style==spiky
  poly $hair 22,18 29,18 25,24 when=$style==spiky
  poly $hair 29,18 36,18 33,25 when=$style==spiky
  poly $hair 36,18 42,18 40,23 when=$style==spiky
  rect 14 18 28 4 $hair when=$style==long
  rect 12 22 5 28 $hair when=$style==long
  rect 40 22 5 28 $hair_shadow when=$style==long
  poly $hair 15,17 30,17 15,23 when=$style==bun
  rect 13 17 4 10 $hair when=$style==bun
  rect 40 17 3 10 $hair_shadow when=$style==bun
  ellipse 28 13 17 8 $hair when=$style==curly
  ellipse 18 19 4 4 $hair when=$style==curly
  ellipse 25 18 4 3 $hair when=$style==curly
  ellipse 32 18 4 3 $hair when=$style==curly
  ellipse 39 19 4 4 $hair_shadow when=$style==curly
  ellipse 12 24 3 6 $hair when=$style==curly
  ellipse 44 24 3 6 $hair_shadow when=$style==curly
  ellipse 28 15 16 10 $hair when=$style==hood
  rect 11 15 6 34 $hair when=$style==hood
  rect 39 15 6 34 $hair_shadow when=$style==hood
  rect 14 12 26 4 $hair when=$style==hood
  line 19 11 26 9 $hair_hi t=2 when=$style!=hood
  line 27 9 30 9 $hair_hi when=$style!=hood
  // glasses
  frame 18 25 8 5 #2a2630 when=$glasses==yes
  frame 30 25 8 5 #2a2630 when=$glasses==yes
  line 26 26 30 26 #2a2630 when=$glasses==yes
  // name plate
  round 6 45 44 11 3 #1b1820@0.9 when=$plate!=
  frame 6 45 44 11 #e6b94a@0.8 when=$plate!=
  text 28 45 9 menu "$plate" #f7e2a0 align=center sharp when=$plate!=
end
