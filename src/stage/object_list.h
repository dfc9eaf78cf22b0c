// The stage's object list: the placement file and the event file, both read into the list kept sorted by x.
#pragma once

#include <cstdint>

struct StageData;
struct StageObjectEntry;

// Reads the placement file into the object list and sorts it by x; returns 1.
int32_t ReadObjectPlacements(const char* path, StageData* stage);
// Reads the event file: the count, then one object per event; sorts the list by x; returns 1.
int32_t ReadEventFile(const char* path, StageData* stage);
// As ReadEventFile, but a count of more than maxEvents events is reported as a malformed file:
// the loader passes how many events the stage has dialogue for.
int32_t ReadEventFileUpTo(const char* path, StageData* stage, int32_t maxEvents);
bool ObjectEntryLess(const StageObjectEntry& a, const StageObjectEntry& b);
