// A puzzle piece's partner, found by its object name in the current level where it is first
// needed and kept. A missing partner is reported once per level load (naming the script,
// the partner and the level), and the action that needed it does nothing.
#pragma once
#include <string>

#include "engine/Diagnostic.h"
#include "logic/Behaviour.h"

class GameObject;

GameObject* FindPartner(GameObject*& cache, const std::string& name, DiagnoseOnce& once,
                        const char* script, const char* use);

// The same for the partner's script, which must be a T (a mismatch is reported too).
template <class T>
T* FindPartnerScript(GameObject*& cache, const std::string& name, DiagnoseOnce& once,
                     const char* script, const char* use) {
  GameObject* object = FindPartner(cache, name, once, script, use);
  if (!object) return nullptr;
  T* found = GetScript<T>(object);
  if (!found)
    once.Report(name + " script", script, "object \"" + name + "\"", "not the script expected; %s",
                use);
  return found;
}
