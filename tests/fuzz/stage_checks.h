// What a stage's object list promises the play scene once a placement or event file was read without a
// report: it is sorted by x, it counts its entries, and every position lies where the moves cannot
// overflow.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "fuzz_support.h"
#include "stage/object_list.h"
#include "stage/stage_data.h"

namespace fuzz {

inline void ExpectUsableObjectList(const StageData& stage) {
  if (!std::is_sorted(stage.objects.begin(), stage.objects.end(), ObjectEntryLess)) {
    Fail("the object list is not sorted by x");
  }
  if (stage.objectCount != static_cast<int32_t>(stage.objects.size())) {
    Fail("objectCount %d for %zu objects", stage.objectCount, stage.objects.size());
  }
  for (const StageObjectEntry& entry : stage.objects) {
    if (std::abs(entry.x) > 10000000 || std::abs(entry.y) > 10000000) {
      Fail("an object at %d, %d", entry.x, entry.y);
    }
    if (entry.eventId < 0 || entry.eventId > stage.eventCount) Fail("an object of event %d", entry.eventId);
  }
}

}  // namespace fuzz
