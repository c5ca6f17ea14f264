// The text box in a fixture room: typing one character per step, the X key's timing,
// sequences and their portraits, the release of the player, and an empty text.
#include <gtest/gtest.h>

#include "graphics/Camera.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "tests/narrative/NarrativeRoom.h"
#include "tests/support/TraceLines.h"

namespace {

using narrative::NarrativeRoom;
using narrative::StandardSet;

// Puts the dialogue box through its life in a started room: show a line, let steps type it,
// release X, look at what is left. Each test checks two sides that must agree, the manager's own
// state (active, pendingText, currentText, inSequence) and the renderers of the box, the prompt
// and the portrait. The four lookups here find those renderers by object name on each call, so a
// level has to be started first. The level also decides which line table the manager holds, and
// with it which keys can be shown.
TextRenderer* Typed() { return FindObject("Text Manager")->GetComponent<TextRenderer>(); }
SpriteRenderer* BoxSprite() { return FindObject("Text Manager")->GetComponent<SpriteRenderer>(); }
SpriteRenderer* Portrait() { return FindObject("Text_Sprite")->GetComponent<SpriteRenderer>(); }
SpriteRenderer* Prompt() { return FindObject("X")->GetComponent<SpriteRenderer>(); }

// Holds one room per test. The level is opened in the test body rather than in SetUp, because its
// name picks the line table: Home_Room has "Bed" and "A 0", Menu has none.
class TextBoxRoom : public ::testing::Test {
 protected:
  // The level's data must be in place before Start loads it. A test passes its own entries to
  // leave an object out.
  void Open(const std::string& level, const std::vector<std::string>& entries = StandardSet()) {
    room.AddLevel(level, entries);
    room.Start(level);
  }
  NarrativeRoom room;
};

TEST_F(TextBoxRoom, StartPlacesTheBoxThePromptAndThePortrait) {
  Open("Home_Room");
  const Transform* box = FindObject("Text Manager")->GetComponent<Transform>();
  const Transform* x = FindObject("X")->GetComponent<Transform>();
  const Transform* face = FindObject("Text_Sprite")->GetComponent<Transform>();
  EXPECT_EQ(box->position, glm::vec3(0.0f, -445.0f, 10.0f));
  // The prompt is 60 wide around x 890, so it covers 860 to 920. It sits at depth 11, as the
  // portrait does, against 10 for the box.
  EXPECT_EQ(x->position, glm::vec3(890.0f, -485.0f, 11.0f));
  EXPECT_EQ(x->scale, glm::vec3(60.0f, 60.0f, 0.0f));
  EXPECT_EQ(face->position, glm::vec3(-815.0f, -410.0f, 11.0f));
  EXPECT_EQ(face->scale.x, 225.0f);
  EXPECT_EQ(Typed()->alignment, 0);
  // The box is centred on x 0 and 1920 wide, so text begins at -960 + 300 = -660. The portrait,
  // 225 wide around -815, ends at -702.5 and stays clear of it.
  EXPECT_EQ(Typed()->offsetX, 300.0f);
  EXPECT_FALSE(NarrativeRoom::Text()->active);
  EXPECT_FALSE(BoxSprite()->visible);
}

TEST_F(TextBoxRoom, ALineTypesOneCharacterPerStepThenXCompletesItAndXClosesIt) {
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  const std::string line = text->lineTable.at("Bed");
  text->ShowText("Bed");
  EXPECT_TRUE(text->active);
  EXPECT_TRUE(BoxSprite()->visible && Typed()->visible && Prompt()->visible && Portrait()->visible);
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
  // The step that ignores X still types, so five steps after the show give exactly five
  // characters.
  room.Step(5);
  EXPECT_EQ(Typed()->text, line.substr(0, 5));
  // The first release finishes the typing and must leave the box open; closing takes a second one.
  room.ReleaseX();
  EXPECT_EQ(Typed()->text, line);
  EXPECT_TRUE(text->pendingText.empty());
  EXPECT_TRUE(text->active);
  room.ReleaseX();
  EXPECT_FALSE(text->active);
  EXPECT_FALSE(BoxSprite()->visible || Typed()->visible || Prompt()->visible || Portrait()->visible);
  // The cleared text matters for the next show: a key whose line is still the current one is taken
  // as already shown and does nothing.
  EXPECT_EQ(text->currentText, "");
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
}

// X is not accepted in the first step after a show: the release that started an
// interaction must not also act on its box. X goes down before step downStep after the
// show (0: before the show, as the interaction's own press is) and comes up a step later.
// The box polls X from the second step on, so a press held only through the first step
// is not seen either.
TEST_F(TextBoxRoom, XIsIgnoredInTheFirstStepAfterEveryShow) {
  struct Case {
    int downStep;
    bool completes;
  };
  const Case cases[] = {{0, false}, {1, false}, {2, true}};
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downStep);
    // Without this the second and third cases would show a line that is already current, and
    // typing would carry on from the case before.
    text->Close();
    // For case 0 the key has to be down before the box opens, so the press comes ahead of
    // ShowText.
    if (c.downStep == 0) room.PressX();
    text->ShowText("Bed");
    if (c.downStep > 0) {
      // PressX takes a step of its own. With downStep 2, Step(1) and PressX are steps one and two
      // and the release falls in step three; with downStep 1, Step(0) adds nothing and the release
      // falls in step two.
      room.Step(c.downStep - 1);
      room.PressX();
    }
    room.Step();  // the release is seen here, in step downStep + 1
    EXPECT_EQ(text->pendingText.empty(), c.completes);
    // If X was ignored, one character per step since the show is typed: 1 for downStep 0 and 2 for
    // downStep 1.
    EXPECT_EQ(Typed()->text.size(), c.completes ? text->currentText.size()
                                                : static_cast<size_t>(c.downStep + 1));
  }
  // Re-showing inside a sequence re-arms the wait as well.
  text->Close();
  text->StartSequence("A", 3);
  // With the typing done, the next release moves on to "A 1" instead of completing "A 0".
  room.FinishTyping();
  room.ReleaseX();
  EXPECT_EQ(text->currentText, text->lineTable.at("A 1"));
  room.ReleaseX();
  EXPECT_FALSE(text->pendingText.empty()) << "the first step after the advance ignores X";
}

TEST_F(TextBoxRoom, ShowingTheLineAlreadyShownChangesNothing) {
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  text->ShowText("Bed");
  room.Step(4);
  text->ShowText("Bed");
  EXPECT_EQ(Typed()->text.size(), 4u);
  // Typed and pending text together make up the line, so four typed characters leave four fewer
  // pending. A restart would have put them back.
  EXPECT_EQ(text->pendingText.size(), text->currentText.size() - 4);
  // A key the table lacks shows nothing either.
  text->ShowText("No Such Key");
  // A failed lookup leaves the open line as it was; it neither closes nor blanks the box.
  EXPECT_EQ(text->currentText, text->lineTable.at("Bed"));
}

TEST_F(TextBoxRoom, SequencesShowOneLinePerXAndLeaveThePlayerFrozenAtTheirEnd) {
  struct Case {
    const char* key;
    int count;
  };
  // A count of 1 ends at the first X; a count of 3 also passes through lines that advance to
  // another.
  const Case cases[] = {{"A", 1}, {"A", 3}};
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    text->StartSequence(c.key, c.count);
    for (int i = 0; i < c.count; ++i) {
      // Line keys are the sequence key, a space and an index from zero, so "A" with a count of 3
      // shows "A 0", "A 1" and "A 2".
      EXPECT_EQ(text->currentText, text->lineTable.at(std::string(c.key) + " " + std::to_string(i)));
      EXPECT_TRUE(text->active && text->inSequence);
      // A release during typing would complete the line without advancing, and the loop index
      // would run ahead of the box.
      room.FinishTyping();
      room.ReleaseX();
    }
    EXPECT_FALSE(text->active);
    EXPECT_FALSE(text->inSequence);
    EXPECT_FALSE(BoxSprite()->visible);
    // The dialogue's owner gives control back, not the box.
    EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
    // Control is handed back by hand, so that the next case finds a free player and its frozen one
    // is the work of its own sequence.
    NarrativeRoom::Hero()->SetControllable(true);
  }
}

// ShowText skips a line that is already current. StartSequence must not take that shortcut, or the
// box would stay outside the sequence and X would close it after "A 0".
TEST_F(TextBoxRoom, ASequenceStartsEvenWhenItsFirstLineIsTheOneShown) {
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  text->ShowText("A 0");
  room.Step(3);
  text->StartSequence("A", 3);
  EXPECT_EQ(Typed()->text, "") << "typing restarted";
  EXPECT_TRUE(text->inSequence);
}

struct PortraitCase {
  const char* level;
  const char* sequence;
  int count;
  const char* first;                 // what the caller sets before line 0 ("" none)
  std::vector<std::string> after;    // the portrait shown with lines 1, 2, ...; "hidden"
};

class SequencePortraits : public ::testing::TestWithParam<PortraitCase> {};

TEST_P(SequencePortraits, EachLineShowsItsSpeaker) {
  const PortraitCase& c = GetParam();
  NarrativeRoom room;
  room.AddLevel(c.level, StandardSet());
  room.Start(c.level);
  TextManager* text = NarrativeRoom::Text();
  text->StartSequence(c.sequence, c.count);
  if (*c.first) text->SetPortrait(c.first);
  for (size_t i = 0; i < c.after.size(); ++i) {
    room.FinishTyping();
    room.ReleaseX();
    SCOPED_TRACE(i + 1);
    // "hidden" is a marker of this table and not a sprite name, so just the visibility is
    // compared.
    if (c.after[i] == "hidden") {
      EXPECT_FALSE(Portrait()->visible);
    } else {
      EXPECT_TRUE(Portrait()->visible);
      EXPECT_EQ(Portrait()->GetName(), c.after[i]);
    }
  }
  // This release ends the last line: for "bosstaunt" with a count of 4, the loop makes three
  // advances and this is the fourth X.
  room.FinishTyping();
  room.ReleaseX();
  EXPECT_FALSE(text->active);
  EXPECT_EQ(Portrait()->GetName(), TextManager::kDefaultPortrait) << "closing resets the portrait";
}

INSTANTIATE_TEST_SUITE_P(
    ByLevel, SequencePortraits,
    ::testing::Values(
        PortraitCase{"Courtyard_After", "bosstaunt", 4, "BossFace", {"BossFace", "CloneFace", "BossFace"}},
        PortraitCase{"Courtyard_After", "cagedfriend", 4, "CloneFace",
                     {"CloneFace", "CorwinFaceandName", "CloneFace"}},
        PortraitCase{"Courtyard_After", "Scene", 4, "CloneFace", {"CloneFace", "CloneFace", "CloneFace"}},
        PortraitCase{"ClassRoom_Past", "pastbully", 3, "ClassroomNPC5",
                     {"CorwinFaceandName", "ClassroomNPC5"}},
        PortraitCase{"Home_Living_Somnel", "B", 4, "INV",
                     {"CorwinFaceandName", "hidden", "CorwinFaceandName"}},
        PortraitCase{"Home_Room", "A", 3, "", {"CorwinFaceandName", "CorwinFaceandName"}}));

TEST_F(TextBoxRoom, ALevelWithoutATableShowsNoKeysButShowsStrings) {
  Open("Menu");
  TextManager* text = NarrativeRoom::Text();
  EXPECT_TRUE(text->lineTable.empty());
  text->ShowText("Bed");
  EXPECT_FALSE(text->active);
  EXPECT_FALSE(BoxSprite()->visible);
  // ShowString is given the text itself and needs no table, so it works in a level where every key
  // lookup fails.
  text->ShowString("Hello.");
  EXPECT_TRUE(text->active);
  EXPECT_TRUE(BoxSprite()->visible);
  EXPECT_EQ(text->currentText, "Hello.");
}

// An empty text on a closed box opens an empty box that X closes; the player is not left
// frozen with nothing on screen.
TEST_F(TextBoxRoom, AnEmptyStringOpensAnEmptyBoxThatXCloses) {
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  text->ShowString("");
  EXPECT_TRUE(text->active);
  EXPECT_TRUE(BoxSprite()->visible);
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
  // X is ignored in the first step after a show, so the release has to come later. With nothing
  // left to type, one release closes the box.
  room.Step(2);
  room.ReleaseX();
  EXPECT_FALSE(text->active);
  EXPECT_FALSE(BoxSprite()->visible);
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
}

TEST_F(TextBoxRoom, TheSameStringAgainOnlyFreezesAndReArms) {
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  text->ShowString("Once.");
  room.Step(3);
  // The player is freed by hand, so that the check below can tell that the second call froze it
  // again.
  NarrativeRoom::Hero()->SetControllable(true);
  text->ShowString("Once.");
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
  EXPECT_TRUE(text->justOpened);
  EXPECT_EQ(Typed()->text, "Onc") << "typing is not restarted";
}

TEST_F(TextBoxRoom, ACameraTourKeepsTheBoxFromGivingControlBack) {
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  // While the camera has this flag set, closing the box leaves the player frozen.
  GetScript<Camera>(FindObject("Camera"))->holdAndReturn = true;
  text->ShowString("Look.");
  room.FinishTyping();
  room.ReleaseX();
  EXPECT_FALSE(text->active);
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
}

// The camera is optional, like the box's other partners.
TEST_F(TextBoxRoom, WithoutACameraNoTourHolds) {
  std::vector<std::string> entries = StandardSet();
  // Relies on the camera being the first entry of the standard set; the null check on text->camera
  // confirms that the right entry went.
  entries.erase(entries.begin());  // the camera
  Open("Home_Room", entries);
  TextManager* text = NarrativeRoom::Text();
  EXPECT_EQ(text->camera, nullptr);
  text->ShowString("Look.");
  room.FinishTyping();
  room.ReleaseX();
  EXPECT_FALSE(text->active);
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
}

TEST_F(TextBoxRoom, TraceLinesNameTheKeyAndQuoteTheFirstFortyCharacters) {
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  ENGINE->options->trace = true;
  // A fixed frame number makes the number in the expected trace lines known.
  ENGINE->frame = 7;
  testing::internal::CaptureStdout();
  text->ShowText("Bed");
  text->ShowText("Bed");  // already shown: no line
  text->ShowString("Say \"hi\"\nto C:\\dir, then walk on for a long while.");
  text->StartSequence("A", 3);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  ENGINE->options->trace = false;
  // The cut at forty characters comes before the escaping. In the second line two quotes, a line
  // break and a backslash each print as two characters, so forty characters of text take up 44.
  EXPECT_EQ(TraceOnly(out),
            "trace 7 text Bed \"Still warm. I must have slept through th\"\n"
            "trace 7 text string \"Say \\\"hi\\\"\\nto C:\\\\dir, then walk on for a l\"\n"
            "trace 7 text A 0 \"Morning already? My head is full of fog.\"\n");
}

TEST_F(TextBoxRoom, LeavingTheLevelHidesTheBoxAndKeepsItsState) {
  Open("Home_Room");
  TextManager* text = NarrativeRoom::Text();
  text->ShowText("Bed");
  // The hook is called directly, with no change of level, so the manager is still there to look
  // at. Hiding is not closing: the renderers go dark while the line stays current.
  text->OnLevelEnd();
  EXPECT_FALSE(BoxSprite()->visible || Typed()->visible || Prompt()->visible || Portrait()->visible);
  EXPECT_TRUE(text->active);
  EXPECT_EQ(text->currentText, text->lineTable.at("Bed"));
}

}  // namespace
