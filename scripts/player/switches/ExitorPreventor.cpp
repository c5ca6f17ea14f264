// ExitorPreventor: the remark.
#include "scripts/player/switches/ExitorPreventor.h"

#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextData.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/kit/Partner.h"

// Shows the object's own TextData through the text manager when the hero touches it; the clone is
// ignored.
void ExitorPreventor::OnCollisionEnter(GameObject* other) {
  if (!cast::IsHero(other)) return;
  TextManager* text = FindPartnerScript<TextManager>(textManager_, "Text Manager", once_,
                                                     "ExitorPreventor", "no remark is shown");
  const TextData* data = owner->FindComponent<TextData>();
  // Checked before the text manager is used, so absent data is reported even when the manager was
  // not found either.
  if (!data) {
    once_.Report("TextData", "ExitorPreventor", LevelSubject(),
                 "\"%s\" has no TextData; no remark is shown", owner->name.c_str());
    return;
  }
  if (text) text->ShowString(data->text);
}
