/*
 * Looks the record up afresh on each call; when "School_Data_After" exists, its script lookup is
 * final, without fallback.
 */
#include "scripts/rooms/dream/DreamRecord.h"

#include "logic/Behaviour.h"
#include "objects/Level_Manager.h"
#include "scripts/rooms/school/School_Data.h"

School_Data* DreamRecord() {
  if (GameObject* after = FindObject("School_Data_After")) return GetScript<School_Data>(after);
  return GetScript<School_Data>(FindObject("School_Data"));
}
