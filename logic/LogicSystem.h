// The system that runs the scripts: Start for new ones, Update at a fixed 60 steps per
// second, and the collision and level messages turned into calls on scripts.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/FixedStep.h"
#include "engine/System.h"

class Behaviour;

class LogicSystem : public System {
 public:
  LogicSystem();
  ~LogicSystem() override;

  // Adds dt to the step accumulator and runs whole 1/60 s steps; the remainder carries
  // over. From empty, a 50 ms frame runs two steps, not three.
  void Update(float dt) override;
  // Start() of every Behaviour not yet started, active or not; again on every
  // ScriptsStartMsg (objects loaded by a switch or a reset).
  void Initialize() override;
  void Clear() override { behaviours.clear(); }
  void SendMessage(Message* message) override;

  // Appends a Behaviour made while a level loads. Scripts creating one during a step use
  // PENDING_BEHAVIOUR instead, so the list never changes while it is walked.
  void Register(Behaviour* behaviour);

  std::vector<Behaviour*> behaviours;  // not owned; registration order
  // The name of every script started in this run, resets included: what the run played,
  // for the test that every registered script is played somewhere.
  std::set<std::string> startedScripts;

 private:
  // Set while a step walks the list; Register checks it in every build.
  bool walking_ = false;
};

extern LogicSystem* LOGIC;
// Seconds of frame time not yet run as script steps; never reset.
extern float LOGIC_ACCUMULATOR;
// A Behaviour created during a step, appended after the step; holds one.
extern Behaviour* PENDING_BEHAVIOUR;
