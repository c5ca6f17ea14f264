// The contact list and its index.
#include "physics/ContactList.h"

#include <algorithm>

ContactList::PairKey ContactList::Key(GameObject* a, GameObject* b) {
  const auto x = reinterpret_cast<std::uintptr_t>(a);
  const auto y = reinterpret_cast<std::uintptr_t>(b);
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

void ContactList::Add(GameObject* a, GameObject* b) {
  if (!index_.insert(Key(a, b)).second) return;
  pairs_.push_back({a, b});
}

void ContactList::Remove(const std::vector<Contact>& pairs) {
  if (pairs.empty()) return;
  for (const Contact& c : pairs) index_.erase(Key(c.first, c.second));
  // One walk for the whole lot: what is no longer indexed goes.
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                              [&](const Contact& c) { return !index_.count(Key(c.first, c.second)); }),
               pairs_.end());
}

void ContactList::clear() {
  pairs_.clear();
  index_.clear();
}
