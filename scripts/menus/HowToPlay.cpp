// Page turning swaps the page picture between the two stills of its screen; a picture of
// any other name leaves the page as it is.
#include "scripts/menus/HowToPlay.h"

#include <json/value.h>

#include "engine/InputSys.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/menus/MenuObjects.h"

namespace {

// Shows one of two help pages by swapping the owner's picture and the visibility of two groups of
// objects. The picture's name is the only record of the current page, so ShowPage reads it to
// decide whether there is anything to turn. The objects are looked up once, by whichever of Start
// and ShowPage comes first.
constexpr const char* kUnit = "HowToPlay";

// The page pictures of the normal and the dream screen.
struct PagePair {
  const char* one;
  const char* two;
};
constexpr PagePair kPagePairs[] = {
    {"HowToPlayPage1", "HowToPlayPage2"},
    {"page1", "page2"},
};

std::vector<GameObject*> FindAll(std::initializer_list<const char*> names) {
  std::vector<GameObject*> objects;
  for (const char* name : names) objects.push_back(MenuObjects::Require(name, kUnit));
  return objects;
}

}  // namespace

void HowToPlay::EnsureFound() {
  // The label doubles as the mark that the lists are filled, so later calls add nothing twice.
  if (pageLabel) return;
  pageLabel = MenuObjects::Require("Page", kUnit);
  pageOneTexts = FindAll({"Right", "Interact", "Move"});
  pageOneBlocks = FindAll({"Right_block", "Interact_block", "Move_block"});
  pageTwoTexts = FindAll({"Left", "Or", "Clone"});
  pageTwoBlocks = FindAll({"Left_block", "Or_block", "Clone_block"});
}

void HowToPlay::Start() { EnsureFound(); }

void HowToPlay::OnLevelStart() { returnLevel = LEVELMANAGER->PreviousLevelName(); }

void HowToPlay::Update() {
  using namespace keys;
  // With both keys released in one frame, Left runs last and page 1 stays.
  if (IsKeyReleased(kRight)) ShowPage(2);
  if (IsKeyReleased(kLeft)) ShowPage(1);
  if (IsKeyReleased(kEscape)) RequestLevel(returnLevel);
}

void HowToPlay::OnLevelEnd() { ShowPage(1); }

void HowToPlay::ShowPage(int page) {
  EnsureFound();
  SpriteRenderer& picture = MenuObjects::Sprite(owner);
  const PagePair* pair = nullptr;
  // Searches for the page being left: ShowPage(2) over "page1" finds the second pair and sets
  // "page2". If page 2 already shows, nothing matches and the call ends.
  for (const PagePair& p : kPagePairs)
    if (picture.GetName() == (page == 2 ? p.one : p.two)) pair = &p;
  if (!pair) return;
  picture.SetTexture(page == 2 ? pair->two : pair->one, false);
  TextRenderer& label = MenuObjects::Text(pageLabel);
  label.text = page == 2 ? "Page 2" : "Page 1";
  label.Rebuild();
  const bool first = page == 1;
  // One index runs through all four lists, so they must stay equally long.
  for (size_t i = 0; i < pageOneTexts.size(); ++i) {
    MenuObjects::Sprite(pageOneBlocks[i]).visible = first;
    MenuObjects::Text(pageOneTexts[i]).visible = first;
    MenuObjects::Sprite(pageTwoBlocks[i]).visible = !first;
    MenuObjects::Text(pageTwoTexts[i]).visible = !first;
  }
}

void HowToPlay::Dump(Json::Value& fields) const {
  fields["returnLevel"] = returnLevel;
  // Without an owner or a sprite the page is left out of the dump.
  if (const SpriteRenderer* picture = owner ? owner->FindComponent<SpriteRenderer>() : nullptr)
    fields["page"] = picture->GetName();
}
