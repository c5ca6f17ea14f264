// Dialogues: once per level load (but again in the dark dream classroom), the release
// rule with and without the hold, dialogue triggers that fire once and hold the body
// that walked in, their portraits, the hospital's opening, and triggers that name no
// dialogue of their level.
#include <gtest/gtest.h>

#include "graphics/SpriteRenderer.h"
#include "scripts/narrative/DialogueTriggerEvent.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/Dialogue_Trigger.h"
#include "sound/SoundSystem.h"
#include "tests/narrative/NarrativeRoom.h"

namespace {

using narrative::Area;
using narrative::CountingEvent;
using narrative::Entry;
using narrative::NarrativeRoom;
using narrative::StandardSet;
using narrative::With;

// The digits at the end of `name` choose the dialogue: "Dialog Trigger_0" starts dialogue 0 of the
// level and "Dialog Trigger_7" asks for dialogue 7. A name without digits makes a trigger that
// does nothing.
std::string DialogTrigger(const std::string& name, float x, float y) {
  return Area(name, x, y, "\"Behaviour\": {\"Script\": \"Dialogue_Trigger\"}");
}

class DialogueRoom : public ::testing::Test {
 protected:
  // `extra` has to be in the list before Start, which loads the level from it. The steps
  // afterwards get past the first collision pass, so a body placed in an area later is noticed.
  void Open(const std::string& level, const std::vector<std::string>& extra = {}) {
    room.AddLevel(level, With(StandardSet(), extra));
    room.Start(level);
    room.Step(3);
  }
  Dialogue_Manager* Dialogues() { return NarrativeRoom::ScriptOf<Dialogue_Manager>("Dialogue Manager"); }
  // Reads every line of the open dialogue to its end.
  void ReadThrough() {
    // A line still being typed would take the release as "show the rest", so typing is finished
    // first and each release then moves on. The guard ends the loop after ten lines, so a box that
    // never closes fails the test's later checks and does not hang it.
    for (int guard = 0; guard < 10 && NarrativeRoom::Text()->active; ++guard) {
      room.FinishTyping();
      room.ReleaseX();
    }
  }
  // This is a different hold from Hero()->controllable: a dialogue trigger switches the body's
  // script off, while a dialogue started directly only takes control away.
  bool HeroScriptOn() { return FindObject("Player")->GetComponent<Behaviour>()->active; }
  NarrativeRoom room;
};

struct OnceCase {
  const char* level;
  bool playsAgain;
};

// DialogueRoom already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OncePerLoad : public DialogueRoom, public ::testing::WithParamInterface<OnceCase> {};

TEST_P(OncePerLoad, ADialoguePlaysOnceExceptInTheDarkClassroom) {
  const OnceCase& c = GetParam();
  Open(c.level);
  Dialogue_Manager* dialogues = Dialogues();
  TextManager* text = NarrativeRoom::Text();
  dialogues->StartDialogue(0, false);
  EXPECT_TRUE(text->active);
  EXPECT_EQ(text->sequenceKey, "A");
  ReadThrough();
  // The box is closed by now; this step lets the manager see that whichever of the two updates
  // first.
  room.Step();
  EXPECT_FALSE(dialogues->running);
  dialogues->StartDialogue(0, false);
  EXPECT_EQ(text->active, c.playsAgain);
  // In Home_Room the index is marked, so the second start opens nothing. In ClassRoom_somnel_After
  // it still reads false after two starts, which is why the dialogue can play again.
  EXPECT_EQ(dialogues->played[0], !c.playsAgain);
}

INSTANTIATE_TEST_SUITE_P(Levels, OncePerLoad,
                         ::testing::Values(OnceCase{"Home_Room", false},
                                           OnceCase{"ClassRoom_somnel_After", true}));

TEST_F(DialogueRoom, AnUnheldDialogueGivesControlBackWhenItsLastLineCloses) {
  Open("Home_Room");
  Dialogue_Manager* dialogues = Dialogues();
  dialogues->StartDialogue(0, false);
  EXPECT_TRUE(dialogues->running);
  // Freezing the hero is part of StartDialogue itself; the test never does it.
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
  ReadThrough();
  room.Step();
  EXPECT_FALSE(dialogues->running);
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
}

TEST_F(DialogueRoom, AHeldDialogueLeavesThePlayerFrozenAndStaysRunning) {
  Open("Home_Room");
  Dialogue_Manager* dialogues = Dialogues();
  dialogues->StartDialogue(0, true);
  ReadThrough();
  // Several steps, not one, so that a release that merely came late would show up here.
  room.Step(5);
  EXPECT_FALSE(NarrativeRoom::Text()->active);
  EXPECT_TRUE(dialogues->running);
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
}

TEST_F(DialogueRoom, ATriggerFiresOnceAndHoldsTheHeroUntilTheBoxCloses) {
  // The hero starts at the origin, outside this area, so nothing fires until the test moves him to
  // x = 600.
  Open("Home_Room", {DialogTrigger("Dialog Trigger_0", 600, 0)});
  auto* trigger = NarrativeRoom::ScriptOf<Dialogue_Trigger>("Dialog Trigger_0");
  NarrativeRoom::Place("Player", 600, 0);
  room.Step(2);
  EXPECT_TRUE(trigger->triggered);
  EXPECT_TRUE(Dialogues()->running);
  EXPECT_FALSE(HeroScriptOn());
  // The sprite animation is stopped along with the script, or the hero would go on walking on the
  // spot while held.
  EXPECT_FALSE(FindObject("Player")->GetComponent<SpriteRenderer>()->play);
  ReadThrough();
  room.Step();
  EXPECT_TRUE(HeroScriptOn());
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
  // Out and in again: nothing more.
  NarrativeRoom::Place("Player", 0, 0);
  room.Step(3);
  NarrativeRoom::Place("Player", 600, 0);
  room.Step(3);
  EXPECT_FALSE(NarrativeRoom::Text()->active);
  EXPECT_TRUE(HeroScriptOn());
}

TEST_F(DialogueRoom, TheCloneFiresATriggerAndIsTheBodyHeld) {
  // The area lies far from the hero, so the only contact it gets is the direct call below, made
  // with the clone.
  Open("Home_Room", {DialogTrigger("Dialog Trigger_0", 3000, 3000)});
  auto* trigger = NarrativeRoom::ScriptOf<Dialogue_Trigger>("Dialog Trigger_0");
  GameObject clone("Player_Clone", 0);
  // A plain Behaviour is enough here: the trigger holds a body by switching off its script, and
  // this gives it one to switch off.
  auto* cloneScript = new Behaviour();
  clone.AddComponent(cloneScript);
  trigger->OnCollisionEnter(&clone);
  EXPECT_TRUE(NarrativeRoom::Text()->active);
  EXPECT_EQ(trigger->player, &clone);
  EXPECT_FALSE(cloneScript->active);
  // The hold follows the body that walked in, so the hero's script must stay on.
  EXPECT_TRUE(HeroScriptOn());
  ReadThrough();
  room.Step();
  EXPECT_TRUE(cloneScript->active);
  EXPECT_FALSE(trigger->playerHeld);
}

struct TriggerPortraitCase {
  const char* level;
  const char* face;  // "hidden": no portrait
};

// Home_Room is the control case, where the first trigger keeps the hero's own portrait; the other
// two levels replace it or hide it.
class TriggerPortraits : public DialogueRoom, public ::testing::WithParamInterface<TriggerPortraitCase> {};

TEST_P(TriggerPortraits, TheFirstTriggerOfTwoLevelsShowsAnotherSpeaker) {
  const TriggerPortraitCase& c = GetParam();
  Open(c.level, {DialogTrigger("Dialog Trigger_0", 600, 0)});
  NarrativeRoom::Place("Player", 600, 0);
  room.Step(2);
  ASSERT_TRUE(NarrativeRoom::Text()->active);
  const SpriteRenderer* face = FindObject("Text_Sprite")->GetComponent<SpriteRenderer>();
  // Wrapped in std::string to compare the characters; two `const char*` values would compare as
  // addresses.
  if (std::string(c.face) == "hidden") {
    EXPECT_FALSE(face->visible);
  } else {
    EXPECT_TRUE(face->visible);
    EXPECT_EQ(face->GetName(), c.face);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TriggerPortraits,
                         ::testing::Values(TriggerPortraitCase{"Dungeon_A_B", "CloneFace"},
                                           TriggerPortraitCase{"Home_Living_Somnel", "hidden"},
                                           TriggerPortraitCase{"Home_Room", "CorwinFaceandName"}));

// An index outside the level's list (here 7 of one dialogue) starts and marks
// nothing, says so once, and leaves the player free.
TEST_F(DialogueRoom, ATriggerNamingNoDialogueOfItsLevelLeavesThePlayerFree) {
  Open("Home_Room", {DialogTrigger("Dialog Trigger_7", 600, 0)});
  // Capturing starts after Open, so the text holds only what the steps inside the area print.
  testing::internal::CaptureStdout();
  NarrativeRoom::Place("Player", 600, 0);
  room.Step(3);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  Dialogue_Manager* dialogues = Dialogues();
  EXPECT_FALSE(dialogues->running);
  // count() is used because `played[7]` would itself insert an entry for 7.
  EXPECT_FALSE(dialogues->played.count(7));
  EXPECT_FALSE(NarrativeRoom::Text()->active);
  EXPECT_TRUE(HeroScriptOn());
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
  EXPECT_NE(out.find("Dialogue_Manager: level \"Home_Room\": no dialogue 7 (it has 1)"),
            std::string::npos)
      << out;
  // The first and last positions are equal only when the phrase occurs once. Both would also be
  // npos if it were absent, which the check above rules out.
  EXPECT_EQ(out.find("no dialogue"), out.rfind("no dialogue")) << "one diagnostic";
}

TEST_F(DialogueRoom, AnIndexOutsideTheListFromAScriptFreesAFrozenPlayer) {
  Open("Hospital");
  NarrativeRoom::Hero()->SetControllable(false);
  Dialogues()->StartDialogue(-1, false);
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
  // The refused call above gave control back, so the hero has to be frozen again before the held
  // variant can show that it leaves him alone.
  NarrativeRoom::Hero()->SetControllable(false);
  Dialogues()->StartDialogue(4, true);
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable) << "a holding caller releases the player itself";
}

// A trigger whose name holds no number does nothing, with one diagnostic at Start.
TEST_F(DialogueRoom, ATriggerWithoutANumberDoesNothing) {
  // Open is not used here, because the diagnostics are printed during Start and the capture must
  // already be running then.
  room.AddLevel("Home_Room", With(StandardSet(), {DialogTrigger("Dialog Trigger_", 600, 0),
                                                  DialogTrigger("Dialog Trigger", 600, 0)}));
  testing::internal::CaptureStdout();
  room.Start("Home_Room");
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(
      out.find(
          "Dialogue_Trigger: level \"Home_Room\": \"Dialog Trigger_\" names no dialogue number"),
      std::string::npos)
      << out;
  // The quote right after "Trigger" keeps this from matching the message about "Dialog Trigger_",
  // so both names are proved to be reported.
  EXPECT_NE(out.find("Dialogue_Trigger: level \"Home_Room\": \"Dialog Trigger\" names"),
            std::string::npos);
  room.Step(3);
  // Both areas lie on the same spot, so one visit tries the two of them.
  NarrativeRoom::Place("Player", 600, 0);
  room.Step(3);
  EXPECT_FALSE(NarrativeRoom::ScriptOf<Dialogue_Trigger>("Dialog Trigger_")->triggered);
  EXPECT_FALSE(Dialogues()->running);
  EXPECT_TRUE(HeroScriptOn());
}

TEST_F(DialogueRoom, TheHospitalPlaysItsDialogueAndRunsTheTitleTwoSecondsAfterIt) {
  // The first entry's script opens the dialogue without any input, within the steps of Open. The
  // second is an event that counts its runs, so the test can tell when, and how often, the title
  // is started.
  Open("Hospital", {Entry("Manager", "Dialogue Event", "\"Transform\", \"Behaviour\"",
                          "\"Behaviour\": {\"Script\": \"DialogueTrigger_Event\"}"),
                    Entry("Manager", "title", "\"Transform\", \"Behaviour\"",
                          "\"Behaviour\": {\"Script\": \"TestEvent\"}")});
  EXPECT_EQ(SOUND->currentMusicName, "Hospital BGM.wav");
  TextManager* text = NarrativeRoom::Text();
  EXPECT_TRUE(text->active);
  EXPECT_EQ(text->sequenceKey, "A");
  EXPECT_EQ(text->sequenceCount, 4);
  auto* title = NarrativeRoom::ScriptOf<CountingEvent>("title");
  ReadThrough();
  int steps = 0;
  // Runs are tested before each step, so `steps` ends as the number of the step in which the title
  // ran. The limit of 400 stops the loop if it never does.
  while (title->runs == 0 && steps < 400) {
    room.Step();
    ++steps;
  }
  EXPECT_EQ(title->runs, 1);
  // The release, the manager and the script all act in the step the last line closes;
  // the delay then adds 1/60 per step, and 120 single-precision additions stay just
  // below 2, so the title runs in the 121st step.
  EXPECT_EQ(steps, 121);
  // 200 steps are about 3.3 seconds, longer than the whole delay, so a timer that started over
  // would run the title a second time.
  room.Step(200);
  EXPECT_EQ(title->runs, 1);
}

TEST_F(DialogueRoom, ElsewhereTheDialogueEventOnlyStartsTheDreamMusic) {
  Open("Library_2_Somnel", {Entry("Manager", "Dialogue Event", "\"Transform\", \"Behaviour\"",
                                  "\"Behaviour\": {\"Script\": \"DialogueTrigger_Event\"}")});
  EXPECT_EQ(SOUND->currentMusicName, "Somnel BGM 1.wav");
  // 130 steps exceed the 121 that the hospital's delay takes, so a dialogue or title waiting on
  // the same delay would have appeared by now.
  room.Step(130);
  EXPECT_FALSE(NarrativeRoom::Text()->active);
  EXPECT_TRUE(NarrativeRoom::ScriptOf<DialogueTriggerEvent>("Dialogue Event")->done);
}

}  // namespace
