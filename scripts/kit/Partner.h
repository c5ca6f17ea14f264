// A script's partner: another object of the level it works with, found by name where it
// is first needed and kept in the script's own pointer (after a reset OnLevelStart runs
// before Start, so nothing may rely on what Start cached). A missing partner is reported
// once, through the script's own DiagnoseOnce (a script member: once per level), as
// "<script>: level "<level>": no object "<name>"; <use>", and the action that needed
// it does nothing. With use null the lookup is silent (the partner is optional there).
#pragma once
#include <string>

#include "engine/Diagnostic.h"
#include "logic/Behaviour.h"

class GameObject;

GameObject* FindPartner(GameObject*& cache, const std::string& name, DiagnoseOnce& once,
                        const char* script, const char* use);

// The report of a partner whose script is not the one expected.
void ReportWrongPartner(const std::string& name, DiagnoseOnce& once, const char* script,
                        const char* use);

// The partner's script, which must be a T; a partner without one is reported once too.
template <class T>
T* FindPartnerScript(GameObject*& cache, const std::string& name, DiagnoseOnce& once,
                     const char* script, const char* use) {
  GameObject* object = FindPartner(cache, name, once, script, use);
  if (!object) return nullptr;
  T* found = GetScript<T>(object);
  if (!found && use) ReportWrongPartner(name, once, script, use);
  return found;
}
