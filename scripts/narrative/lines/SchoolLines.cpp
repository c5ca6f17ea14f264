// The school chapter, first visit: the class, the dream classroom, the floors, the vent
// room and the courtyard.
#include "scripts/narrative/lines/ChapterLines.h"

namespace {

// The morning class. "NPC1", "NPC2" and "npc3_350" are the classmates' own words;
// "Scene1" and "Scene 2" are the teacher's.
const LineRow kClassRoom[] = {
    {"Front Door", "The teacher said to stay in the room."},
    {"Back Door", "The back door sticks. Nobody uses it anyway."},
    {"NPC1", "Look who's awake for once.\nTry not to snore through this lesson."},
    {"NPC2", "Morning, Corwin! Did you do the reading?\nI only got through half of it."},
    {"npc3_350", "Can't stop, I'm doing laps.\nIf I sit still I'll fall asleep."},
    {"Scene 2", "Corwin, could you get the door for me?\nI left the answer sheets in the staff room."},
    {"A 0", "She'll be gone a while. Everyone's out\nof their seats already."},
    {"A 1", "I haven't been in class much lately."},
    {"A 2", "I should say good morning to the others."},
    {"B 0", "My eyelids are so heavy..."},
    {"B 1", "Not now... not in the middle of..."},
    {"C 0", "That's everyone. Funny, they all look\nblurry around the edges."},
    {"C 1", "I'd better sit back down before I fall\nasleep standing up."},
    {"Scene1 0", "Good morning, everyone. Quiet, please."},
    {"Scene1 1", "These are last week's tests.\nHave a look while I'm out."},
};

// The dream classroom: a cupboard stands in front of the door.
const LineRow kClassRoomSomnel[] = {
    {"Front Door", "A cupboard is blocking the door.\nIf only I could push it aside..."},
    {"Back Door", "The back door is just painted on the wall."},
    {"Hint 1", "Hint: Stand on the switch and hold X\nto move the cupboard."},
    {"A 0", "Where did everyone go?"},
    {"A 1", "It looks like my classroom...\nbut the colours are all wrong."},
    {"A 2", "I'm dreaming again. This is Somnel."},
};

// The lockers' labels are in kLockerLabels, shared with the last dream's visit.
constexpr LineRow kSchoolFloor2Own[] = {
    {"Left Door", "My classroom. The door won't open again\nfrom this side."},
    {"Right Door", "Another classroom. Locked."},
    {"Class_Cupboard", "A cupboard full of old textbooks.\nNobody has opened it in years."},
    {"Flower", "A potted plant. Someone still waters it."},
    {"306 open",
     "The key fits! Inside there's a folded note:\na red circle, a blue triangle, a green square."},
    {"Toilet Sign", "Boys to the left, girls to the right."},
    {"Male Toilet", "I don't need to go right now."},
    {"Female Toilet", "That's the girls' toilet. Definitely not."},
    {"No Enter", "Taped off. The tape looks brand new."},
    {"Hint 1", "Hint: Both switches have to be held down\nat the same time."},
    {"Front Door", "It won't open. Those two switches on the\nfloor must work it somehow."},
    {"A 0", "The corridor upstairs. It's so quiet."},
    {"B 0", "Two switches and one door."},
    {"B 1", "I can't stand on both of them at once..."},
    {"C 0", "Press Space to clone and to toggle between you and your clone."},
};
// Joined runs at compile time, so both of its inputs must be constexpr; that is why
// kSchoolFloor2Own is constexpr while the other tables here are plain const. Giving the result a
// name at namespace scope keeps the joined rows alive for the whole program, whereas a temporary
// passed straight to ListOf would be gone at the end of that statement. A new row in the own table
// must not reuse a name from kLockerLabels, or the joined table would hold that name twice.
constexpr auto kSchoolFloor2 = Joined(kSchoolFloor2Own, kLockerLabels);

// The "Vent" text and line "A 2" describe one puzzle from two sides: the vent is open only while
// the button is held, so one body has to stay on it. The "Stairs" text in kSchoolFloor1 sends the
// player through this room, so a change to the route touches both tables.
const LineRow kVentRoom[] = {
    {"Glass Door 1", "A glass door. It's shut tight."},
    {"Glass Door 2", "Still shut. There must be a switch somewhere."},
    {"Vent", "The vent only opens while someone stands\non the button. I can't do both alone."},
    {"A 0", "A room full of pipes and vents."},
    {"A 1", "The way on is behind that glass door."},
    {"A 2", "There's a button on the floor by the vent..."},
};

// The ground floor, with the flower pot key and the lock of the final room. The hints
// follow the lock's failures: before the key, with the key, with the locker's note.
const LineRow kSchoolFloor1[] = {
    {"Notice Board 1", "Club sign-ups. The chess club needs\nthree more people."},
    {"Notice Board 2", "Lost: one grey cat. Answers to nothing."},
    {"Notice Board 3", "The exam timetable. I've slept through\ntwo of these already."},
    {"Notice Board 4", "A poster about healthy sleep.\nI sleep plenty. That's the problem."},
    {"Notice Board 5", "The lunch menu. The letters keep moving."},
    {"Notice Board 6", "A map of the school. Someone circled\nthe room at the end of the hall."},
    {"Flower", "A flower pot. The soil looks freshly dug."},
    {"Best Bench", "The best bench in the school. Sunny,\nand close to the vending machine."},
    {"Bench 1", "Someone carved their initials into it."},
    {"Bench 2", "I could lie down here for a minute...\nNo. Stay awake."},
    {"Trophy Cabinet", "Volleyball trophies. I used to play,\nbefore the sleeping started."},
    {"Front Door", "The main entrance won't budge.\nThe dream doesn't want me to leave yet."},
    {"Key Taken", "Just soil now. I already took the key."},
    {"Stairs", "The stairs are taped off. The way up\nis through the vent room."},
    {"Shoe Locker 0", "Rows of outdoor shoes."},
    {"Shoe Locker 1", "Someone left their gym shoes in here.\nThey smell like it, too."},
    {"Shoe Locker 2", "My shoe locker. My shoes aren't in it."},
    {"Shoe Locker 3", "Empty."},
    {"Hint 1", "Hint: There must be a clue to this lock\nsomewhere in the school."},
    {"Hint 3", "Hint: That little key must open a locker."},
    {"Hint 4", "Hint: The key says 306. The lockers are\non the second floor."},
    {"Hint 12", "Hint: The note shows which switches\ngo together."},
    {"Hint 16", "Hint: All switches will reset if the sequence is wrong."},
    {"Hint 20", "Hint: Follow the note step by step, and keep\neach step held until its bulbs light up."},
    {"A 0", "The ground floor. The room at the end\nof the hall is locked."},
    {"B 0", "Five switches and three pairs of bulbs.\nThis lock needs both of us."},
    {"Key 0", "There's something buried in the flower pot."},
    {"Key 1", "A small key with a number on it: 306."},
    {"Key 2", "Locker 306... the lockers are upstairs."},
};

// A run starts at 0 even when it has a single line, as "A 0" does here, while B counts from 0 to
// 2. "Fountain" stands alone and has no number.
const LineRow kCourtyard[] = {
    {"Fountain", "The fountain runs backwards.\nThe water climbs up into the spout."},
    {"A 0", "The courtyard. Stars are drifting down like snow."},
    {"B 0", "What is that light?"},
    {"B 1", "Everything is turning white..."},
    {"B 2", "Someone is calling my name."},
};

}  // namespace

// The names are plain strings, and their spacing matters: "Scene1 0" and "Scene1 1" have no space
// before the first digit, but "Scene 2" has one. Tidying them to one style would make different
// names, and the compiler would not notice.
const LineList kClassRoomLines = ListOf(kClassRoom);
// "Front Door", "Back Door" and "A 0" to "A 2" are also names in kClassRoom, with the waking
// room's texts. The two lists must stay separate for each classroom to keep its own words.
const LineList kClassRoomSomnelLines = ListOf(kClassRoomSomnel);
// Built from the joined table; passing kSchoolFloor2Own instead would compile too, but lose the
// locker labels. The text of "C 0" names Space, which PlayerBehaviour::Update reads as the clone
// key, so a new key binding needs a new text.
const LineList kSchoolFloor2Lines = ListOf(kSchoolFloor2);
const LineList kVentRoomLines = ListOf(kVentRoom);
// The hint names jump from 1 to 3, 4, 12, 16 and 20, so they are not positions in a run like "Key
// 0" to "Key 2" and must not be renumbered. The number 306 ties the tables together: it is in "Key
// 1", "Key 2" and "Hint 4" here and in the name "306 open" in kSchoolFloor2Own, and it has to
// change in all of them at once.
const LineList kSchoolFloor1Lines = ListOf(kSchoolFloor1);
const LineList kCourtyardLines = ListOf(kCourtyard);
