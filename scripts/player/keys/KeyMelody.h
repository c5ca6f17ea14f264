// What a room's floor keys and its jukeboxes need from the room's key puzzle, found on the
// object "LevelManager": the keys report presses and releases, and a jukebox reads the
// melody it plays. The dream library's puzzles implement it, and so does the dungeon's
// melody lock, so neither a key nor a jukebox knows which room it is in.
#pragma once
#include <glm/vec4.hpp>
#include <vector>

class KeyMelody {
 public:
  // One note a jukebox shows: its colour (R, G, B, A on 0..255) and the number n of the
  // sound "Note<n>.wav".
  struct Note {
    glm::vec4 colour{255.0f};
    int sound = 1;
  };
  // The notes sounding together: the first goes to the jukebox's first note object
  // ("Clue1"), the second, when there is one, to its second ("Clue2").
  using Stage = std::vector<Note>;

  virtual ~KeyMelody() = default;
  virtual void Press(int key) = 0;
  virtual void Release(int key) = 0;
  // The stages jukebox number plays, in order; empty for a number the room has no
  // melody for.
  virtual std::vector<Stage> Melody(int jukebox) const = 0;
  // The colour a key's note shows.
  virtual glm::vec4 KeyColour(int key) const = 0;
};
