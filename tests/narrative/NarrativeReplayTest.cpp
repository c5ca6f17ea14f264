// A headless replay in the fixture classroom (tests/fixtures/narrative: talk.replay over
// Levels/ClassRoom.json), run as players run the game: X opens the back door's line, X
// completes its typing and X closes it; walking right starts a three-line dialogue,
// read through with X; then the hero talks to the classmate pacing the aisle, who stops,
// turns to him and walks on. The trace and the state dump show exactly that.
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/narrative/NarrativeRoom.h"
#include "tests/support/Dump.h"
#include "tests/support/ReplayRun.h"

namespace {

using narrative::NarrativeRoom;

ReplayRun Play(const NarrativeRoom& room, int frames) {
  return PlayReplay({.root = room.Root(),
                     .replay = std::string(OSTRELS_SOURCE_DIR) + "/tests/fixtures/narrative/talk.replay",
                     .frames = frames,
                     .start = "ClassRoom"});
}

using dump::Component;
using dump::Fields;

// The trace's text, dialogue and event lines without their frame numbers.
std::vector<std::string> StoryTrace(const GameResult& result) {
  std::vector<std::string> story;
  for (const std::string& line : result.TraceLines()) {
    std::istringstream words(line);
    std::string trace, frame, event;
    words >> trace >> frame >> event;
    if (event != "text" && event != "dialogue" && event != "event") continue;
    story.push_back(line.substr(line.find(event)));
  }
  return story;
}

TEST(NarrativeReplay, ABoxTypesCompletesAndClosesADialogueIsReadAndAClassmateStopsToTalk) {
  NarrativeRoom room;

  // Frame 20: the back door's line is being typed, one character per step.
  ReplayRun typing = Play(room, 20);
  ASSERT_EQ(typing.result.status, 0) << typing.result.err;
  const Json::Value& box = Fields(typing.dump, "Text Manager");
  EXPECT_TRUE(box["active"].asBool());
  const std::string line = box["currentText"].asString();
  const std::string pending = box["pendingText"].asString();
  ASSERT_FALSE(pending.empty());
  EXPECT_EQ(Component(typing.dump, "Text Manager", "TextRenderer")["string"].asString() + pending, line);
  EXPECT_FALSE(Fields(typing.dump, "Player")["controllable"].asBool());

  // Frame 40: the X released at frame 33 completed the line; the box is still open.
  ReplayRun completed = Play(room, 40);
  EXPECT_TRUE(Fields(completed.dump, "Text Manager")["active"].asBool());
  EXPECT_EQ(Fields(completed.dump, "Text Manager")["pendingText"].asString(), "");
  EXPECT_EQ(Component(completed.dump, "Text Manager", "TextRenderer")["string"].asString(), line);

  // Frame 350: the classmate has stopped, faces the hero (who stands above it) and talks.
  ReplayRun talking = Play(room, 350);
  const Json::Value& npc = Fields(talking.dump, "npc3_350");
  EXPECT_EQ(npc["state"].asInt(), 2);
  EXPECT_EQ(npc["talkDirection"].asInt(), 3);
  const Json::Value& npcSprite = Component(talking.dump, "npc3_350", "SpriteRenderer");
  EXPECT_EQ(npcSprite["name"].asString(), "npc3_back");
  EXPECT_FALSE(npcSprite["play"].asBool());
  const Json::Value& face = Component(talking.dump, "Text_Sprite", "SpriteRenderer");
  EXPECT_EQ(face["name"].asString(), "ClassroomNPC");
  EXPECT_TRUE(face["visible"].asBool());

  // Frame 420: everything read; the classmate walks its aisle again, the hero is free.
  ReplayRun done = Play(room, 420);
  const Json::Value& closed = Fields(done.dump, "Text Manager");
  EXPECT_FALSE(closed["active"].asBool());
  EXPECT_EQ(closed["currentText"].asString(), "");
  EXPECT_FALSE(Component(done.dump, "Text Manager", "SpriteRenderer")["visible"].asBool());
  EXPECT_EQ(Fields(done.dump, "npc3_350")["state"].asInt(), 1);
  EXPECT_TRUE(Component(done.dump, "npc3_350", "SpriteRenderer")["play"].asBool());
  EXPECT_TRUE(Fields(done.dump, "Player")["controllable"].asBool());
  EXPECT_TRUE(Fields(done.dump, "Dialogue Manager")["played"]["0"].asBool());
  EXPECT_FALSE(Fields(done.dump, "Dialogue Manager")["running"].asBool());
  EXPECT_TRUE(Fields(done.dump, "Dialog Trigger_0")["triggered"].asBool());

  const std::vector<std::string> expected = {
      "text Back Door \"The back door sticks. Nobody uses it any\"",
      "dialogue 0 A",
      "text A 0 \"She'll be gone a while. Everyone's out\\no\"",
      "text A 1 \"I haven't been in class much lately.\"",
      "text A 2 \"I should say good morning to the others.\"",
      "text npc3_350 \"Can't stop, I'm doing laps.\\nIf I sit sti\"",
  };
  EXPECT_EQ(StoryTrace(done.result), expected);

  // The same replay gives the same state, byte for byte.
  EXPECT_EQ(Play(room, 420).dumpText, done.dumpText);
}

}  // namespace
