// The record the last dream's events read: the "School_Data" script of
// "School_Data_After", or of "School_Data" in a level without the after-hospital one.
// Null when the level has neither; the callers then act as if no flag were set.
#pragma once

class School_Data;

School_Data* DreamRecord();
