// The pause opened from each library room: dream-coloured exactly from the six dream
// rooms, the normal scheme from the waking and closing-time rooms; the roof, with no
// hero, cannot be paused at all.
#include <string>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "tests/library/LibraryRoom.h"

namespace {

struct PauseCase {
  const char* level;
  bool dream;
};

class LibraryPause : public LibraryRoom, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(LibraryPause, ThePauseIsDreamColouredExactlyFromTheDreamRooms) {
  const PauseCase& c = GetParam();
  Start(c.level);
  Read();
  room_.Tap(keys::kLeft);
  room_.Tap(keys::kEscape);
  room_.Steps(2);
  ASSERT_EQ(TestRoom::Level(), "PauseMenu") << c.level;
  const float paper = TestRoom::Object("Pause_Background")->GetComponent<SpriteRenderer>()->color.r;
  EXPECT_FLOAT_EQ(paper, c.dream ? 70.0f : 226.0f) << c.level;
  room_.Tap(keys::kEscape);
  room_.Steps(2);
  EXPECT_EQ(TestRoom::Level(), c.level) << "and back";
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, LibraryPause,
    ::testing::Values(PauseCase{"Library_1", false}, PauseCase{"Library_2", false}, PauseCase{"Library_3", false},
                      PauseCase{"Library_2_Somnel_Orig", true}, PauseCase{"Library_1_Somnel", true},
                      PauseCase{"Library_basement", true}, PauseCase{"Library_2_Somnel", true},
                      PauseCase{"Library_3_Somnel", true}, PauseCase{"Library_2_After", false},
                      PauseCase{"Library_1_After", false}));

TEST_F(LibraryRoom, TheRoofCannotBePaused) {
  Start("Library_Roof");
  room_.Tap(keys::kEscape);
  room_.Steps(2);
  EXPECT_NE(TestRoom::Level(), "PauseMenu");
}

}  // namespace
