// The hero and the clone by their exact object names.
#include <gtest/gtest.h>

#include "objects/GameObject.h"
#include "scripts/kit/Cast.h"

namespace {

TEST(Cast, TheHeroAndTheCloneByExactName) {
  // The last two are near misses, a longer name and one in lower case: both must be refused, so
  // the comparison takes the whole name and its case.
  GameObject hero(cast::kHero), clone(cast::kClone), other("Player_Ghost"), lower("player");
  EXPECT_TRUE(cast::IsHero(&hero));
  EXPECT_FALSE(cast::IsHero(&clone));
  EXPECT_TRUE(cast::IsClone(&clone));
  EXPECT_FALSE(cast::IsClone(&hero));
  for (const GameObject* object : {&hero, &clone}) EXPECT_TRUE(cast::IsHeroOrClone(object));
  for (const GameObject* object : {&other, &lower}) {
    EXPECT_FALSE(cast::IsHero(object)) << object->name;
    EXPECT_FALSE(cast::IsClone(object)) << object->name;
    EXPECT_FALSE(cast::IsHeroOrClone(object)) << object->name;
  }
  // A null object is a valid question here and counts as neither.
  EXPECT_FALSE(cast::IsHeroOrClone(nullptr));
}

}  // namespace
