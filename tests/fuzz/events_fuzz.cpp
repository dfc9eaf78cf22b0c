// The event file: the count, then the objects that carry the stage's numbered events, added to an object
// list that already holds a placed enemy. A list that loads holds each event 1 to count once, at most as
// many as the stage has dialogue for.
#include <vector>

#include "fuzz_support.h"
#include "stage/object_list.h"
#include "stage/stage_data.h"
#include "stage_checks.h"

namespace {

constexpr char kEvents[] = "./sozai/evst1.txt";

void ExpectEachEventOnce(const StageData& stage, int32_t maxEvents) {
  if (stage.eventCount < 0 || stage.eventCount > maxEvents) fuzz::Fail("%d events", stage.eventCount);
  std::vector<int> carriers(stage.eventCount + 1, 0);
  for (const StageObjectEntry& entry : stage.objects) carriers[entry.eventId] += 1;
  for (int32_t k = 1; k <= stage.eventCount; ++k) {
    if (carriers[k] != 1) fuzz::Fail("event %d is carried by %d objects", k, carriers[k]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput(kEvents, data, size);
  // The first stage's dialogue covers four events.
  constexpr int32_t kMaxEventsHere = 4;
  StageData stage;
  stage.objects.push_back({300, 200, 1, 0});
  stage.objectCount = 1;
  const int code = fuzz::RunReader([&] { ReadEventFileUpTo(kEvents, &stage, kMaxEventsHere); });
  fuzz::ExpectReportOf(code, kEvents);
  fuzz::ExpectNoOpenTextFiles();
  if (code == fuzz::kReturned) {
    fuzz::ExpectUsableObjectList(stage);
    ExpectEachEventOnce(stage, kMaxEventsHere);
  }
  return 0;
}
