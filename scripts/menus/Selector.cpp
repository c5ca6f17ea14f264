// Rows at y -81, -141 and -201.
#include "scripts/menus/Selector.h"

#include <json/value.h>

#include "engine/Diagnostic.h"
#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/menus/MenuObjects.h"

namespace {
// Moves its owner between three heights and keeps choice in step, so that Space can act on a row
// number. Only the y limits from Start bound choice, so the owner has to begin on the top row,
// where choice is 0.
constexpr float kRowStep = 60.0f;
}

void Selector::Start() {
  minY = -201.0f;
  maxY = -81.0f;
}

void Selector::Update() {
  using namespace keys;
  Transform& T = *owner->GetComponent<Transform>();
  if (IsKeyReleased(kUp) && T.position.y < maxY) {
    T.position.y += kRowStep;
    --choice;
  } else if (IsKeyReleased(kDown) && T.position.y > minY) {
    // From -81 two moves give -141 with choice 1, then -201 with choice 2; a third fails the minY
    // test.
    T.position.y -= kRowStep;
    ++choice;
  }
  if (IsKeyReleased(kSpace)) {
    Diagnose("", "", "pos is %d", choice);
    MenuObjects::TraceChoice(std::to_string(choice));
    if (choice == 0) RequestLevel(levels::kHomeRoom);
    else if (choice == 2) ENGINE->running = false;
  }
}

void Selector::Dump(Json::Value& fields) const {
  fields["minY"] = minY;
  fields["maxY"] = maxY;
  fields["choice"] = choice;
}
