// The title menu's question when a chapter is saved: Start asks "Continue: <chapter>" or
// "New game" in the box the quit question uses. It borrows the box's heading and its two
// answers, stacks the answers (a chapter title is longer than Yes or No) and puts the quit
// question's words and places back when it closes.
#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

class GameObject;

class ContinueQuestion {
 public:
  // objects: the box, its heading and the two answers, as MenuButton keeps them.
  void Ask(const std::vector<GameObject*>& objects, const std::string& chapter);
  // The quit question's words and places again; nothing when not asking.
  void PutBack();
  // Where the cursor stands before the first (Continue) or the second (New game) answer.
  glm::vec2 CursorAt(bool first) const;

  bool asking = false;

 private:
  struct Saved {
    std::string text;
    glm::vec2 at{0.0f};
    float width = 0.0f;
  };
  std::vector<GameObject*> texts_;  // heading, first answer, second answer; not owned
  std::vector<Saved> saved_;
};
