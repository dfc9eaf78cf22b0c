// The event reader with the stage's own limit on events, for the stage loader.
#pragma once

#include <cstdint>

struct StageData;

// As ReadEventFile, but a count of more than maxEvents events is reported as a malformed file:
// the loader passes how many events the stage has dialogue for.
int32_t ReadEventFileUpTo(const char* path, StageData* stage, int32_t maxEvents);
