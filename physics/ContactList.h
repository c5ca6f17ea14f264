// The touching pairs kept across steps, in the order of their first detection (the order
// the exit messages go out in), with a hash index so that finding a pair takes constant
// time however many bodies touch. A pair is found in either order: once a and b touch,
// the test of b against a is the same contact, persisting.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

class GameObject;

// Two objects whose boxes touch, in the order of their first detection.
struct Contact {
  GameObject* first;   // not owned
  GameObject* second;  // not owned
};

class ContactList {
 public:
  bool Has(GameObject* a, GameObject* b) const { return index_.count(Key(a, b)) != 0; }
  // A pair not yet held joins at the end.
  void Add(GameObject* a, GameObject* b);
  // Removes the given pairs (held ones), keeping the order of the rest.
  void Remove(const std::vector<Contact>& pairs);
  void clear();
  bool empty() const { return pairs_.empty(); }
  size_t size() const { return pairs_.size(); }
  std::vector<Contact>::const_iterator begin() const { return pairs_.begin(); }
  std::vector<Contact>::const_iterator end() const { return pairs_.end(); }

 private:
  using PairKey = std::pair<std::uintptr_t, std::uintptr_t>;
  struct PairHash {
    size_t operator()(const PairKey& k) const {
      return std::hash<std::uintptr_t>()(k.first) * 31u ^ std::hash<std::uintptr_t>()(k.second);
    }
  };
  // The pair with the lower address first, so that both orders give one key.
  static PairKey Key(GameObject* a, GameObject* b);

  std::vector<Contact> pairs_;
  std::unordered_set<PairKey, PairHash> index_;
};
