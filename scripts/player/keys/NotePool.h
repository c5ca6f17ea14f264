// The notes that rise from pressed floor keys: the room's objects whose names contain
// "Note", hidden until a key sounds. A note appears on its key in the key's colour, then
// drifts right and jitters up or down while it fades. With every note in flight, the
// faintest one jumps to the new key.
#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

class GameObject;

class NotePool {
 public:
  static constexpr float kDrift = 3.0f;  // units right per step
  static constexpr float kFade = 5.0f;   // alpha lost per step
  static constexpr float kJump = 20.0f;  // a reused note lands this much further right

  // Collects the room's notes and hides them.
  void Collect();
  // Nothing when the room has no notes.
  void Spawn(const glm::vec4& colour, const glm::vec3& at);
  // One step of every note in flight.
  void Drift();
  bool Empty() const { return notes_.empty(); }
  int InFlight() const;

 private:
  struct Slot {
    GameObject* note = nullptr;  // not owned
    bool inUse = false;
  };
  std::vector<Slot> notes_;
};
