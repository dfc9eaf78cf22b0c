// A story script, told by the story scene with Z pressed every other frame: its pages turned one by one,
// its level-up pages running the level-up screen, to the end of the script.
#include <vector>

#include "frame.h"
#include "fuzz_support.h"
#include "platform.h"
#include "scenes/story_scene.h"
#include "shell/key_counters.h"
#include "shell/navigation.h"
#include "stage/player.h"

namespace {

constexpr char kScript[] = "./sozai/Ssinario0.txt";
// A story turns a page per press; a script with more pages than that is cut short by the end of the run.
constexpr int kPressesPerRun = 1000;
constexpr int kFramesPerRun = 4 * kPressesPerRun;

std::vector<HeadlessStep> PressZEveryOtherFrame() {
  std::vector<HeadlessStep> steps;
  for (int i = 0; i < kPressesPerRun; ++i) {
    steps.push_back({1, kInputZ, false, false});
    steps.push_back({1, 0, false, false});
  }
  return steps;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDir();
  InitializePlatform();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<HeadlessStep> input = PressZEveryOtherFrame();
  fuzz::WriteInput(kScript, data, size);
  static PlayerState player;
  bool stopped = false;
  int32_t result = -1;
  const int code = fuzz::RunReader([&] {
    HeadlessSetInput(input);
    HeadlessSetPresentHook([](int frame) { return frame < kFramesPerRun; });
    for (int32_t& counter : keyHoldFrames) counter = 0;
    InitPlayer(&player);
    sceneId = SceneStory;
    stageNumber = 0;
    try {
      result = PlayStoryScene(&player);
    } catch (const HeadlessStop&) {
      stopped = true;
    }
  });
  fuzz::ExpectReportOf(code, kScript);
  if (code != fuzz::kReturned) fuzz::Fail("the story ended the program");
  if (!stopped) {
    fuzz::ExpectNoOpenTextFiles();
    if (result != 1) fuzz::Fail("the story returned %d", result);
  }
  if (!(player.maxHp >= 10.0f) || !(player.hp <= player.maxHp)) {
    fuzz::Fail("hp %g of %g after the story", player.hp, player.maxHp);
  }
  // A run cut short leaves the script open; the next run starts from a clean table.
  for (int handle = 1; handle <= 4; ++handle) CloseReadFile(handle);
  ReleaseAllImages();
  return 0;
}
