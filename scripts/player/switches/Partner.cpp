// FindPartner: the lookup and its one report.
#include "scripts/player/switches/Partner.h"

#include "objects/Level_Manager.h"

// Searches by name only while the cache is empty: a found object is kept, and a failed search is
// tried again at the next call.
GameObject* FindPartner(GameObject*& cache, const std::string& name, DiagnoseOnce& once,
                        const char* script, const char* use) {
  if (!cache) cache = FindObject(name);
  if (!cache)
    once.Report(name, script, "level \"" + CurrentLevelName() + "\"", "no object \"%s\"; %s",
                name.c_str(), use);
  return cache;
}
