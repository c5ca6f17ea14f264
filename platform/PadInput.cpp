// Pad controls to key changes, counted per pad and over all pads.
#include "platform/PadInput.h"

#include <algorithm>

#include "platform/Keys.h"

namespace {

struct ButtonRow {
  PadButton button;
  uint16_t key;
};

// A reads and talks, B and Y split off the clone, Start pauses and Back does what Escape
// does. The pad's X, the shoulders and the right stick are not read.
constexpr ButtonRow kButtons[] = {
    {PadButton::A, keys::kKeyX},          {PadButton::B, keys::kSpace},
    {PadButton::Y, keys::kSpace},         {PadButton::Start, keys::kEscape},
    {PadButton::Back, keys::kEscape},     {PadButton::DpadUp, keys::kUp},
    {PadButton::DpadDown, keys::kDown},   {PadButton::DpadLeft, keys::kLeft},
    {PadButton::DpadRight, keys::kRight},
};

}  // namespace

uint16_t PadInput::KeyOf(PadButton button) {
  for (const ButtonRow& row : kButtons)
    if (row.button == button) return row.key;
  return 0;
}

float PadInput::AxisValue(int raw) {
  return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

void PadInput::Hold(Pad& pad, uint16_t key, bool down, std::vector<PadKeyChange>& changes) {
  int& count = pad.held[key];
  if (!down && count == 0) return;  // a release of something never seen held
  const int before = count;
  count += down ? 1 : -1;
  // Only the pad's first holder and its last release change what the pad holds.
  if (before != 0 && count != 0) return;
  int& pads = holders_[key];
  pads += down ? 1 : -1;
  if ((down && pads == 1) || (!down && pads == 0)) changes.push_back({key, down});
}

std::vector<PadKeyChange> PadInput::Button(int pad, PadButton button, bool down) {
  std::vector<PadKeyChange> changes;
  const uint16_t key = KeyOf(button);
  if (key != 0) Hold(pads_[pad], key, down, changes);
  return changes;
}

std::vector<PadKeyChange> PadInput::Stick(int pad, float x, float y) {
  std::vector<PadKeyChange> changes;
  Pad& state = pads_[pad];
  const uint16_t before = state.stick.Key();
  state.stick.Move(x, y);
  const uint16_t after = state.stick.Key();
  if (before == after) return changes;
  if (before != 0) Hold(state, before, false, changes);
  if (after != 0) Hold(state, after, true, changes);
  return changes;
}

std::vector<PadKeyChange> PadInput::Remove(int pad) {
  std::vector<PadKeyChange> changes;
  auto it = pads_.find(pad);
  if (it == pads_.end()) return changes;
  for (auto& [key, count] : it->second.held) {
    if (count == 0) continue;
    count = 1;
    Hold(it->second, key, false, changes);
  }
  pads_.erase(it);
  return changes;
}
