// The map file, read by the stage loader as the file of stage 12 (whose placement file is empty and which
// has no event file). A map that loads is at least a screen, holds every cell and only cells the picture
// table can draw.
#include "frame.h"
#include "fuzz_support.h"
#include "platform.h"
#include "shell/navigation.h"
#include "stage/stage_data.h"
#include "stage_checks.h"

namespace {

constexpr char kMap[] = "./sozai/stage8.txt";

void ExpectUsableMap(const StageData& stage) {
  if (stage.mapW < 20 || stage.mapH < 15) fuzz::Fail("a map of %d x %d tiles", stage.mapW, stage.mapH);
  if (stage.tiles.size() != static_cast<size_t>(stage.mapW)) fuzz::Fail("%zu columns", stage.tiles.size());
  for (const auto& column : stage.tiles) {
    if (column.size() != static_cast<size_t>(stage.mapH)) fuzz::Fail("a column of %zu cells", column.size());
    for (int32_t cell : column) {
      // A negative cell v draws tileGraph[1000 - v].
      if (cell >= kTileIdCount || 1000 - cell >= kTileIdCount) fuzz::Fail("a cell %d", cell);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDir();
  fuzz::WriteInput("sozai/tekist8.txt", nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput(kMap, data, size);
  StageData stage;
  const int code = fuzz::RunReader([&] {
    stageNumber = 12;
    LoadStage(&stage);
  });
  fuzz::ExpectReportOf(code, kMap);
  fuzz::ExpectNoOpenTextFiles();
  if (code == fuzz::kReturned) {
    ExpectUsableMap(stage);
    fuzz::ExpectUsableObjectList(stage);
  }
  FreeStage(&stage);
  ReleaseAllImages();
  return 0;
}
