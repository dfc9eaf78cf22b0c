// A dialogue script of a stage: every page read and drawn as the in-stage dialogue shows it, with the
// portraits and the message window, to the end of the script.
#include "fuzz_support.h"
#include "platform.h"
#include "shell/dialogue_page.h"

namespace {

constexpr char kScript[] = "./sozai/sinario0.txt";

void ExpectDrawableRows(const DialoguePage& page) {
  if (page.rowCount < 0 || page.rowCount > kDialogueShownRows) fuzz::Fail("%d rows kept", page.rowCount);
  for (const std::string& row : page.rows) {
    if (row.size() > static_cast<size_t>(kDialogueRowBytes)) fuzz::Fail("a row of %zu bytes", row.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDir();
  InitializePlatform();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput(kScript, data, size);
  const int code = fuzz::RunReader([&] {
    const int file = OpenReadFile(kScript, 0);
    while (!IsFileAtEnd(file)) {
      DialoguePage page;
      ReadDialoguePage(file, &page);
      ExpectDrawableRows(page);
      DrawDialoguePortraits(page, page.mode == kPageLeftSpeaks, page.mode == kPageRightSpeaks);
      DrawDialogueWindow(page, kStageWindowOpacity);
    }
    CloseReadFile(file);
  });
  fuzz::ExpectReportOf(code, kScript);
  if (code != fuzz::kReturned) fuzz::Fail("the dialogue ended the program");
  fuzz::ExpectNoOpenTextFiles();
  return 0;
}
