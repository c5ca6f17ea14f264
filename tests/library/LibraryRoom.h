// The library chapter's rooms in process, on a copy of the game's data: start a room with
// the trace on, one 1/60 s step a frame; place the hero; read boxes with X as a player
// does; press Escape at a comic's step; and write a changed copy of a room (an object left
// out) for the rules that need a piece missing.
#pragma once
#include <gtest/gtest.h>
#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RunOptions.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/narrative/TextManager.h"
#include "tests/support/GameProcess.h"
#include "tests/support/HomeTree.h"
#include "tests/support/TestRoom.h"
#include "tests/support/TextBox.h"
#include "tests/support/TraceLines.h"

class LibraryRoom : public ::testing::Test {
 protected:
  TestRoom& Start(const std::string& level, int frameMs = 16) {
    TestRoom& game = room_.Start(level, frameMs, true);
    game.Steps(2);
    return game;
  }
  static TextManager* Text() { return textbox::Box(); }
  // X until the box closes (each press first finishes the typing); false if it stays.
  bool Read() { return textbox::Read(room_); }
  // Runs the comic on "BGcomic" one step a frame until it shows step `step`, then presses
  // and releases Escape as a player does; false if the comic never got to that step.
  bool EscapeAtComicStep(int step, int limit = 40 * 60) {
    auto* comic = TestRoom::Script<Cutscene>("BGcomic");
    if (!comic) return false;
    for (int i = 0; i < limit && comic->comicStep < step; ++i) room_.Steps(1);
    if (comic->comicStep != step) return false;
    room_.Down(keys::kEscape);
    room_.Steps(3);
    room_.Up(keys::kEscape);
    room_.Steps(3);
    return true;
  }
  // What a comic left by Escape leaves in the captured output of its run: one switch, from
  // its level to next, one end of the comic, and no piece reported missing.
  static void ExpectComicLeftOnce(const std::string& out, const std::string& level,
                                  const std::string& next) {
    const std::vector<std::string> lines = TraceLinesOf(out);
    EXPECT_EQ(Matching(lines, "switch " + level).size(), 1u);
    EXPECT_EQ(Matching(lines, "switch " + level + " " + next).size(), 1u);
    EXPECT_EQ(Matching(lines, "comic end " + level).size(), 1u);
    EXPECT_EQ(out.find("Cutscene:"), std::string::npos) << "the comic's level misses nothing";
  }
  // Puts the hero's feet box centre at (x, y).
  static void FeetAt(float x, float y) { TestRoom::Place("Player", x, y + 60.0f); }
  static glm::vec3 At(const std::string& name) {
    GameObject* object = TestRoom::Object(name);
    return object ? object->GetComponent<Transform>()->position : glm::vec3(0.0f);
  }
  // level with the object named `object` left out.
  void WriteWithout(const std::string& level, const std::string& object) {
    Json::Value file = tree_.Level(level);
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& entry : file["GameObjects"])
      if (entry["Name"].asString() != object) kept.append(entry);
    file["GameObjects"] = kept;
    tree_.WriteLevel(level, file);
  }

  TestRoom room_{std::make_unique<HomeTree>()};
  HomeTree& tree_ = static_cast<HomeTree&>(room_.Tree());
};
