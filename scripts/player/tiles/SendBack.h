// Sending the hero back after a fall (tiles here, the dungeon's bridges later): he loses
// control and the level transitor fades to black and back without a level change; once
// the screen starts to clear he is put at the spawn point and the clone is gone.
#pragma once
#include <string>

class GameObject;
class LevelTransitor;
class PlayerBehaviour;

class SendBack {
 public:
  // Begins a fall towards the object named spawn. Returns true when a fade started; false
  // when the level has no transitor, in which case the hero has been put back at once
  // (waiting for a fade that never comes would leave him frozen).
  static bool Begin(PlayerBehaviour* player, const std::string& spawn, LevelTransitor* transitor);
  // The screen is black: the clone vanishes and the hero stands at the spawn point again.
  static void Respawn(PlayerBehaviour* player);
  // The transitor of the current level, or null.
  static LevelTransitor* FindTransitor();
};
