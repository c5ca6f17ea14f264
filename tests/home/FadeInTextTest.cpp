// Lines shown as a room starts (the wake-up, an arrival) are typed only once the fade-in
// has cleared half of the black cover, so that their first words can be read; until then
// the box waits empty.
#include <gtest/gtest.h>

#include "graphics/TextRenderer.h"
#include "tests/home/HomeGame.h"

namespace {

using namespace home;

struct Entry {
  const char* from;
  const char* into;
};

class FadeInText : public ::testing::TestWithParam<Entry> {
 protected:
  TestRoom room_{std::make_unique<HomeTree>()};
};

TEST_P(FadeInText, TheFirstCharacterAppearsOnceTheCoverIsHalfClear) {
  TestRoom& game = room_.Start(GetParam().from);
  game.Frames(2);
  game.GoTo(GetParam().into);
  ASSERT_EQ(TestRoom::Level(), GetParam().into);
  SpriteRenderer* cover = Sprite("LevelTransitor");
  ASSERT_NE(cover, nullptr);
  TextManager* text = FindTextManager();
  ASSERT_NE(text, nullptr);
  bool shown = false;
  float coverAtFirstCharacter = -1.0f;
  for (int step = 0; step < 180 && coverAtFirstCharacter < 0.0f; ++step) {
    game.Steps(1);
    shown = shown || text->active;
    if (!TestRoom::Object("Text Manager")->FindComponent<TextRenderer>()->text.empty())
      coverAtFirstCharacter = cover->color.a;
  }
  ASSERT_TRUE(shown) << "no line on entering " << GetParam().into;
  ASSERT_GE(coverAtFirstCharacter, 0.0f) << "nothing typed";
  EXPECT_LE(coverAtFirstCharacter, 127.5f) << "typed under the black cover";
  EXPECT_GT(coverAtFirstCharacter, 100.0f) << "and no later than half way";
}

INSTANTIATE_TEST_SUITE_P(Entries, FadeInText,
                         ::testing::Values(Entry{"Menu", "Home_Room"},
                                           Entry{"Home_Living", "Home_Living_After"},
                                           Entry{"Home_Living_After", "Home_Living_Somnel"}),
                         [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.into); });

}  // namespace
