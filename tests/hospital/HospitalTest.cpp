// The hospital on its own level: the opening lines, the title event two seconds after
// them, the card's fifteen-second timeline step by step, the monitor that beeps until
// then, the caption's five seconds, the request for the library after the fade, and the
// partners each missing in turn. Run in process on a copy of the game's data, one 1/60 s
// step a frame, with the trace captured.
#include <gtest/gtest.h>
#include <json/value.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/RunOptions.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "scripts/narrative/DialogueTriggerEvent.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/hospital/Hospital.h"
#include "scripts/rooms/hospital/HospitalEnding.h"
#include "sound/SoundComponent.h"
#include "tests/support/GameProcess.h"
#include "tests/support/HomeTree.h"
#include "tests/support/TestRoom.h"
#include "tests/support/TextBox.h"
#include "tests/support/TraceLines.h"

namespace {

constexpr int kSecond = 60;  // steps

SpriteRenderer* SpriteOf(const std::string& name) {
  GameObject* object = TestRoom::Object(name);
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}
TextRenderer* TextOf(const std::string& name) {
  GameObject* object = TestRoom::Object(name);
  return object ? object->FindComponent<TextRenderer>() : nullptr;
}
SoundComponent* SoundOf(const std::string& name) {
  GameObject* object = TestRoom::Object(name);
  return object ? object->FindComponent<SoundComponent>() : nullptr;
}

// The library is requested whether or not its level exists yet.
long LibraryRequest(const std::vector<std::string>& lines) {
  const long dropped = FirstFrame(lines, "request-dropped Library_1");
  return dropped >= 0 ? dropped : FirstFrame(lines, "switch Hospital Library_1");
}

class HospitalRoom : public ::testing::Test {
 protected:
  // The hospital with the trace on; every frame one step.
  TestRoom& Start() {
    TestRoom& game = room_.Start("Hospital", 16, true);
    game.Steps(2);
    return game;
  }
  static TextManager* Text() { return textbox::Box(); }
  // X through "A 0" to "A 3", as a player reads them; false if the box never closed.
  bool ReadOpening() { return textbox::Read(room_); }
  void WriteWithout(const std::string& object, const std::string& component = "") {
    Json::Value level = tree_.Level("Hospital");
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& entry : level["GameObjects"]) {
      if (entry["Name"].asString() != object) {
        kept.append(entry);
        continue;
      }
      if (component.empty()) continue;
      Json::Value changed = entry;
      Json::Value components(Json::arrayValue);
      for (const Json::Value& c : entry["Components"])
        if (c.asString() != component) components.append(c);
      changed["Components"] = components;
      changed.removeMember(component);
      kept.append(changed);
    }
    level["GameObjects"] = kept;
    tree_.WriteLevel("Hospital", level);
  }

  TestRoom room_{std::make_unique<HomeTree>()};
  HomeTree& tree_ = static_cast<HomeTree&>(room_.Tree());
};

TEST_F(HospitalRoom, TheCardsTimelineFromTheTitleEventToTheLibrary) {
  testing::internal::CaptureStdout();
  long eventFrame = -1;
  {
    TestRoom& game = Start();
    auto* ending = TestRoom::Script<HospitalEnding>("title");
    auto* opening = TestRoom::Script<DialogueTriggerEvent>("Hospital_Opening");
    ASSERT_NE(ending, nullptr);
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(ReadOpening());
    // The title event comes in the 121st step after the box has closed.
    int steps = 0;
    while (!ending->active && steps < 3 * kSecond) {
      game.Steps(1);
      ++steps;
    }
    EXPECT_EQ(steps, 121);
    ASSERT_TRUE(ending->active);

    SpriteRenderer* card = SpriteOf("title");
    TextRenderer* line = TextOf("title");
    TextRenderer* definition = TextOf("definition");
    TextRenderer* explanation = TextOf("explanation");
    SoundComponent* typing = SoundOf("SoundManager");
    const std::string first = HospitalEnding::kFirstText;
    const std::string second = HospitalEnding::kSecondText;
    // The step in which the event ran counts as the first of the fifteen seconds.
    int t = 1;
    auto to = [&](int step) {
      game.Steps(step - t);
      t = step;
    };
    to(30);
    EXPECT_NEAR(card->color.a, 127.5f, 0.01f);
    EXPECT_EQ(line->color.a, 0.0f);
    to(53);
    EXPECT_LT(card->color.a, 255.0f);
    to(55);
    EXPECT_EQ(card->color.a, 255.0f);
    to(90);
    EXPECT_NEAR(line->color.a, 127.5f, 0.01f);
    to(115);
    EXPECT_EQ(line->color.a, 255.0f);
    EXPECT_TRUE(definition->text.empty());
    // One character a step from 2 s; the first starts the typing sound.
    int typed = 0;
    while (t < 3 * kSecond && definition->text.empty()) to(t + 1);
    EXPECT_GE(t, 2 * kSecond);
    EXPECT_LE(t, 2 * kSecond + 1);
    while (definition->text.size() < first.size() && t < 6 * kSecond) {
      ++typed;
      EXPECT_EQ(definition->text, first.substr(0, typed));
      to(t + 1);
    }
    EXPECT_EQ(definition->text, first);
    EXPECT_TRUE(typing->paused) << "the sound waits between the paragraphs";
    // The second paragraph begins at 5 s, the first having ended earlier.
    to(5 * kSecond - 2);
    EXPECT_TRUE(explanation->text.empty());
    to(5 * kSecond + 2);
    EXPECT_FALSE(explanation->text.empty());
    EXPECT_FALSE(typing->paused);
    EXPECT_TRUE(typing->IsPlaying());
    while (explanation->text.size() < second.size() && t < 10 * kSecond) to(t + 1);
    EXPECT_EQ(explanation->text, second);
    EXPECT_FALSE(typing->IsPlaying()) << "stopped at the end of the second paragraph";
    // The caption went long before.
    EXPECT_FALSE(SpriteOf("Hospital_Caption")->visible);
    EXPECT_FALSE(TextOf("Hospital_Caption")->visible);
    to(15 * kSecond + 70);
    EXPECT_TRUE(ending->done);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  // Failures inside the capture were written into it.
  if (HasFailure()) std::printf("%s\n", out.substr(0, 20000).c_str());
  const std::vector<std::string> lines = TraceLinesOf(out);
  ExpectInOrder(lines, {"level-start Hospital", "music Hospital BGM.wav", "dialogue 0 A", "text A 0 ",
                        "text A 1 ", "text A 2 ", "text A 3 ", "event title", "sound Typewriter.wav"});
  EXPECT_EQ(Matching(lines, "sound Typewriter.wav").size(), 1u);
  EXPECT_EQ(Matching(lines, "event title").size(), 1u);
  eventFrame = FirstFrame(lines, "event title");
  const long request = LibraryRequest(lines);
  ASSERT_GE(request, 0) << "the library was never requested";
  // Fifteen seconds, then the fade of about 61 steps.
  EXPECT_GE(request - eventFrame, 15 * kSecond + 55);
  EXPECT_LE(request - eventFrame, 15 * kSecond + 66);
  // The monitor beeps about once a second until the card, and never after it.
  const std::vector<std::string> beeps = Matching(lines, "sound HeartMonitor.wav");
  ASSERT_GE(beeps.size(), 3u);
  for (size_t i = 1; i < beeps.size(); ++i) {
    const long gap = TraceFrame(beeps[i]) - TraceFrame(beeps[i - 1]);
    EXPECT_GE(gap, 58);
    EXPECT_LE(gap, 63);
  }
  EXPECT_LT(TraceFrame(beeps.back()), eventFrame);
}

TEST_F(HospitalRoom, TheCaptionShowsForFiveSecondsWhateverTheDialogueDoes) {
  TestRoom& game = Start();
  auto* caption = TestRoom::Script<Hospital>("Hospital_Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->duration, 5.0f);
  EXPECT_EQ(TextOf("Hospital_Caption")->text, Hospital::kCaption);
  game.Steps(5 * kSecond - 8);
  EXPECT_TRUE(Text()->active) << "the first line is still open";
  EXPECT_TRUE(SpriteOf("Hospital_Caption")->visible);
  EXPECT_TRUE(TextOf("Hospital_Caption")->visible);
  game.Steps(10);
  EXPECT_FALSE(SpriteOf("Hospital_Caption")->visible);
  EXPECT_FALSE(TextOf("Hospital_Caption")->visible);
  EXPECT_TRUE(Text()->active);
}

// No hero here, so nothing opens the pause screen: the room cannot be left but by its end.
TEST_F(HospitalRoom, EscapeDoesNothing) {
  TestRoom& game = Start();
  for (int i = 0; i < 3; ++i) {
    game.Tap(keys::kEscape);
    game.Steps(10);
  }
  EXPECT_EQ(TestRoom::Level(), "Hospital");
  EXPECT_TRUE(Text()->active) << "the first line is still open";
}

// Each partner missing in turn: one diagnostic, the part that needs it does nothing, and
// the library is still requested (at once at 15 s when there is no fade to wait for).
struct MissingCase {
  const char* object;
  const char* component;  // empty: the whole object
  const char* diagnostic;
  bool fades;
};

class MissingPartner : public HospitalRoom, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPartner, OneDiagnosticAndTheLibraryIsStillRequested) {
  const MissingCase& c = GetParam();
  WriteWithout(c.object, c.component);
  testing::internal::CaptureStdout();
  {
    TestRoom& game = Start();
    ASSERT_TRUE(ReadOpening());
    game.Steps(20 * kSecond);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Occurrences(out, c.diagnostic), 1u) << out.substr(0, 2000);
  const std::vector<std::string> lines = TraceLinesOf(out);
  const long event = FirstFrame(lines, "event title");
  const long request = LibraryRequest(lines);
  ASSERT_GE(event, 0);
  ASSERT_GE(request, 0);
  if (c.fades) {
    EXPECT_GE(request - event, 15 * kSecond + 55);
  } else {
    EXPECT_LE(request - event, 15 * kSecond + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hospital, MissingPartner,
    ::testing::Values(
        MissingCase{"definition", "",
                    "HospitalEnding: level \"Hospital\": no object \"definition\"", true},
        MissingCase{"explanation", "",
                    "HospitalEnding: level \"Hospital\": no object \"explanation\"", true},
        MissingCase{"SoundManager", "",
                    "HospitalEnding: level \"Hospital\": no object \"SoundManager\"", true},
        MissingCase{"Monitor", "", "HospitalEnding: level \"Hospital\": no object \"Monitor\"",
                    true},
        MissingCase{"LevelTransitor", "",
                    "HospitalEnding: level \"Hospital\": no object \"LevelTransitor\"", false},
        MissingCase{"Hospital_Caption", "TextRenderer",
                    "Hospital_Room: level \"Hospital\": \"Hospital_Caption\" has no TextRenderer",
                    true},
        MissingCase{"Hospital_Caption", "SpriteRenderer",
                    "Hospital_Room: level \"Hospital\": \"Hospital_Caption\" has no SpriteRenderer",
                    true}));

// What the title screen and the caption hold, laid out in the game's own boxes and faces.
TEST_F(HospitalRoom, TheWordsFitTheirBoxesAndSitOneUnderAnother) {
  Start();
  TextRenderer* caption = TextOf("Hospital_Caption");
  ASSERT_EQ(caption->lines.size(), 3u) << "three written lines, none wrapped";
  for (const TextLine& l : caption->lines) {
    EXPECT_LT(l.x, -100.0f) << "laid out in the real face: " << l.text;
    EXPECT_GE(l.x, -808.0f / 2.0f + 24.0f) << l.text;
  }
  EXPECT_LE(3.0f * caption->lineHeight * static_cast<float>(caption->size), 168.0f);

  const std::string first = HospitalEnding::kFirstText;
  const std::string second = HospitalEnding::kSecondText;
  EXPECT_LE(first.size() + second.size(), 372u) << "both stay inside the typing sound";
  for (const std::string& name : {std::string("definition"), std::string("explanation")}) {
    TextRenderer* box = TextOf(name);
    box->text = name == "definition" ? first : second;
    box->Rebuild();
    EXPECT_EQ(box->lines.size(), 2u) << name;
    for (const TextLine& l : box->lines) EXPECT_GE(l.x, -1400.0f / 2.0f) << l.text;
  }
  // The extent of each block: its first baseline lies one line under the box's top edge.
  struct Block {
    const char* name;
    size_t lines;
  };
  float above = 540.0f - (14.0f + 90.0f) * 4.0f;  // the bottom of the card in the picture
  for (const Block& b : {Block{"title", 1}, Block{"definition", 2}, Block{"explanation", 2}}) {
    GameObject* object = TestRoom::Object(b.name);
    TextRenderer* text = object->FindComponent<TextRenderer>();
    const auto at = object->GetComponent<Transform>()->position;
    const auto scale = object->GetComponent<Transform>()->scale;
    const float step = text->lineHeight * static_cast<float>(text->size);
    const float baseline = at.y + scale.y / 2.0f + text->offsetY - step;
    const float top = baseline + 0.8f * static_cast<float>(text->size);
    const float bottom = baseline - static_cast<float>(b.lines - 1) * step - 0.25f * static_cast<float>(text->size);
    EXPECT_LT(top, above) << b.name << " overlaps what is above it";
    above = bottom;
  }
  EXPECT_GT(above, -540.0f);
}

}  // namespace
