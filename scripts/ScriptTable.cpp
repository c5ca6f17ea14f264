// The game's scripts by registered name, in declaration order. Level files name scripts
// by these names; several differ from their class names ("Proto_Player" is
// PlayerBehaviour). Each chapter adds the rows of the scripts it builds.
#include "logic/ScriptRegistry.h"
#include "scripts/player/PlayerBehaviour.h"

namespace {

template <class T>
MonoBehaviour* Make() {
  return new T();
}

}  // namespace

const std::vector<ScriptRow>& GameScriptTable() {
  static const std::vector<ScriptRow> table = {
      {"Proto_Player", Make<PlayerBehaviour>},
  };
  return table;
}
