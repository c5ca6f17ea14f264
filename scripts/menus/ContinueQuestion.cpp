// ContinueQuestion: the saved chapter's question in the quit question's box.
#include "scripts/menus/ContinueQuestion.h"

#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "scripts/menus/MenuObjects.h"

namespace {

constexpr const char* kHeading = "Welcome back.";
constexpr const char* kNewGame = "New game";
// World y of the heading and of the two answers in the box: the answers a little closer
// together than a menu row, the heading set apart from them.
constexpr float kHeadingY = -70.0f;
constexpr float kFirstY = -172.0f;
constexpr float kSecondY = -248.0f;
// The cursor's centre stands this far left of the start of the text it points at, as on
// the menu's own rows.
constexpr float kCursorGap = 40.0f;
// An answer's line is as wide as the heading's (the quit question's answers are narrower
// than "Continue: The last dream").
constexpr float kAnswerWidth = 700.0f;

void Set(GameObject* object, const std::string& text, glm::vec2 at, float width) {
  Transform& place = *object->GetComponent<Transform>();
  place.position.x = at.x;
  place.position.y = at.y;
  place.scale.x = width;
  TextRenderer& t = MenuObjects::Text(object);
  t.text = text;
  t.Rebuild();
}

}  // namespace

void ContinueQuestion::Ask(const std::vector<GameObject*>& objects, const std::string& chapter) {
  if (asking) return;
  texts_.assign(objects.begin() + 1, objects.end());
  saved_.clear();
  for (GameObject* object : texts_) {
    const Transform& place = *object->GetComponent<Transform>();
    saved_.push_back({MenuObjects::Text(object).text, {place.position.x, place.position.y}, place.scale.x});
  }
  Set(texts_[0], kHeading, {saved_[0].at.x, kHeadingY}, saved_[0].width);
  Set(texts_[1], "Continue: " + chapter, {0.0f, kFirstY}, kAnswerWidth);
  Set(texts_[2], kNewGame, {0.0f, kSecondY}, kAnswerWidth);
  asking = true;
}

void ContinueQuestion::PutBack() {
  if (!asking) return;
  for (size_t i = 0; i < texts_.size(); ++i)
    Set(texts_[i], saved_[i].text, saved_[i].at, saved_[i].width);
  asking = false;
}

glm::vec2 ContinueQuestion::CursorAt(bool first) const {
  GameObject* answer = texts_[first ? 1 : 2];
  const TextRenderer& text = MenuObjects::Text(answer);
  const glm::vec3& at = answer->GetComponent<Transform>()->position;
  const float start = text.lines.empty() ? 0.0f : text.lines.front().x;
  return {at.x + start - kCursorGap, at.y};
}
