// The placement file: the enemies and items of a stage, read into the object list.
#include "fuzz_support.h"
#include "stage/object_list.h"
#include "stage/stage_data.h"
#include "stage_checks.h"

namespace {

constexpr char kPlacements[] = "./sozai/tekist1.txt";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput(kPlacements, data, size);
  StageData stage;
  const int code = fuzz::RunReader([&] { ReadObjectPlacements(kPlacements, &stage); });
  fuzz::ExpectReportOf(code, kPlacements);
  fuzz::ExpectNoOpenTextFiles();
  if (code == fuzz::kReturned) fuzz::ExpectUsableObjectList(stage);
  return 0;
}
