// Fixed-step script updates and message routing.
#include "logic/LogicSystem.h"

#include "engine/Fatal.h"
#include "engine/Message.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"

// Drives the scripts of the registered Behaviours: frame time is gathered and spent in fixed
// steps, and messages become calls on the scripts concerned. All of this walks one shared list in
// registration order. Start is reached through Initialize, called directly or by a ScriptsStart
// message, and the started flag prevents a second call. The list must not grow during a step, so a
// Behaviour made then waits in PENDING_BEHAVIOUR until the step ends.
LogicSystem* LOGIC = nullptr;
float LOGIC_ACCUMULATOR = 0.0f;
Behaviour* PENDING_BEHAVIOUR = nullptr;

LogicSystem::LogicSystem() { LOGIC = this; }

LogicSystem::~LogicSystem() {
  // A system created later may have taken over LOGIC, and its pointer must survive this
  // destructor.
  if (LOGIC == this) LOGIC = nullptr;
}

void LogicSystem::Register(Behaviour* behaviour) {
  RULE_CHECK(!walking_, "scripts made during a step go through PENDING_BEHAVIOUR");
  behaviours.push_back(behaviour);
}

void LogicSystem::Update(float dt) {
  LOGIC_ACCUMULATOR += dt;
  if (LOGIC_ACCUMULATOR < kFixedStep) return;
  while (LOGIC_ACCUMULATOR >= kFixedStep) {
    LOGIC_ACCUMULATOR -= kFixedStep;
    // Only the Behaviours present when the step begins take part in it.
    const size_t count = behaviours.size();
    walking_ = true;
    for (size_t i = 0; i < count; ++i) {
      Behaviour* behaviour = behaviours[i];
      // The flag is read just before each call, so a script that deactivates a later Behaviour
      // stops it within the same step.
      if (behaviour->active && behaviour->script) behaviour->script->Update();
    }
    walking_ = false;
    if (PENDING_BEHAVIOUR) {
      // Joins after the walk: when one frame runs two steps, a Behaviour made in the first can
      // already update in the second.
      behaviours.push_back(PENDING_BEHAVIOUR);
      PENDING_BEHAVIOUR = nullptr;
    }
  }
}

void LogicSystem::Initialize() {
  // Start() may load nothing new, but a script may register a pending Behaviour; index
  // walking keeps that safe.
  for (size_t i = 0; i < behaviours.size(); ++i) {
    Behaviour* behaviour = behaviours[i];
    if (behaviour->started) continue;
    // Set before Start, so an Initialize reached from inside Start cannot start the same script
    // again.
    behaviour->started = true;
    if (!behaviour->script) continue;
    startedScripts.insert(behaviour->scriptName);
    behaviour->script->Start();
  }
}

void LogicSystem::SendMessage(Message* message) {
  switch (message->id) {
    case MessageId::CollisionEnter:
    case MessageId::CollisionPersist:
    case MessageId::CollisionExit: {
      auto* collision = static_cast<CollisionMessage*>(message);
      // Both lookups happen before any call; the active flags are not consulted.
      Behaviour* first = nullptr;
      Behaviour* second = nullptr;
      // Only the earliest registered Behaviour of each object is told, even if the object has
      // several.
      for (Behaviour* behaviour : behaviours) {
        if (!first && behaviour->owner == collision->objectA) first = behaviour;
        if (!second && behaviour->owner == collision->objectB) second = behaviour;
      }
      auto tell = [&](Behaviour* behaviour, GameObject* other) {
        if (!behaviour || !behaviour->script) return;
        MonoBehaviour* script = behaviour->script;
        if (message->id == MessageId::CollisionEnter) script->OnCollisionEnter(other);
        else if (message->id == MessageId::CollisionPersist) script->OnCollisionPersist(other);
        else script->OnCollisionExit(other);
      };
      tell(first, collision->objectB);
      tell(second, collision->objectA);
      break;
    }
    case MessageId::ScriptsStart:
      Initialize();
      break;
    case MessageId::LevelStart:
    case MessageId::LevelEnd:
      // The size is read again on every pass, so a Behaviour appended by a handler gets the
      // message too.
      for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        // Unlike Start and the collision calls, level messages skip inactive Behaviours.
        if (!behaviour->active || !behaviour->script) continue;
        if (message->id == MessageId::LevelStart) behaviour->script->OnLevelStart();
        else behaviour->script->OnLevelEnd();
      }
      break;
    default:
      break;
  }
}
