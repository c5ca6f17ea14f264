// The component classes by the names level files list under "Components", handed to the
// factory at start-up. A component class of a chapter adds its row here.
#include "graphics/BoxEmitter.h"
#include "graphics/CircleEmitter.h"
#include "graphics/ConeEmitter.h"
#include "graphics/SphereEmitter.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/RigidBody.h"
#include "scripts/GameTables.h"
#include "scripts/narrative/TextData.h"
#include "sound/SoundComponent.h"

namespace {

template <class T>
Component* Make() {
  return new T();
}

}  // namespace

const std::vector<ComponentRow>& GameComponentTable() {
  static const std::vector<ComponentRow> table = {
      {"Transform", Make<Transform>},
      {"Behaviour", Make<Behaviour>},
      {"SpriteRenderer", Make<SpriteRenderer>},
      {"TextRenderer", Make<TextRenderer>},
      {"CircleEmitter", Make<CircleEmitter>},
      {"BoxEmitter", Make<BoxEmitter>},
      {"SphereEmitter", Make<SphereEmitter>},
      {"ConeEmitter", Make<ConeEmitter>},
      {"RigidBody", Make<RigidBody>},
      {"BoxCollider", Make<BoxCollider>},
      {"CircleCollider", Make<CircleCollider>},
      {"SoundComponent", Make<SoundComponent>},
      {"TextData", Make<TextData>},
  };
  return table;
}
