// FindPartner: the lookup and its one report.
#include "scripts/kit/Partner.h"

#include "objects/Level_Manager.h"

// Looks the object up only while the caller's pointer is null, so a found partner is kept and a
// missing one is searched for again on the next call.
GameObject* FindPartner(GameObject*& cache, const std::string& name, DiagnoseOnce& once,
                        const char* script, const char* use) {
  if (!cache) cache = FindObject(name);
  if (!cache && use)
    once.Report(name, script, LevelSubject(), "no object \"%s\"; %s", name.c_str(), use);
  return cache;
}

void ReportWrongPartner(const std::string& name, DiagnoseOnce& once, const char* script,
                        const char* use) {
  // The suffix keeps this report's first argument apart from the plain name that a missing object
  // gives.
  once.Report(name + " script", script, LevelSubject(), "\"%s\" has not the script expected; %s",
              name.c_str(), use);
}
