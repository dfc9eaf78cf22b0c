// The stage-clear effect: the seven letters whirl in over the frozen scene for three seconds, then the
// last frame stays on screen until Z is pressed.
#include "stage/stage_clear_effect.h"

#include <cmath>

#include "platform.h"
#include "shell/frame_head.h"
#include "shell/key_counters.h"
#include "shell/shared_resources.h"
#include "stage/frozen_scene.h"
#include "stage/play_scene.h"

namespace {

constexpr int kLetterCount = 7;
// Where each letter comes to rest: a row near the top of the screen.
constexpr int32_t kBaseX[kLetterCount] = {90, 150, 190, 270, 360, 450, 540};
constexpr int32_t kBaseY = 100;
// The letters arrive at frame 120; frame 180 is the last one drawn before the wait.
constexpr int32_t kArrivalFrame = 120;
constexpr int32_t kLastDrawnFrame = 180;

// The letters' distance from their base points: shrinking to 0 at the arrival, then 1 for good.
int32_t RadiusAt(int32_t f) { return f <= kArrivalFrame ? kArrivalFrame - f : 1; }

void DrawLetters(int32_t r) {
  for (int k = 0; k < kLetterCount; ++k) {
    const int32_t bx = kBaseX[k];
    const int32_t by = kBaseY;
    const int32_t x = static_cast<int32_t>(bx + r * std::sin(bx + r / 10.0));
    const int32_t y = static_cast<int32_t>(by + r * std::cos(by + r / 10.0));
    DrawImage(x, y, clearGlyphs[k], 1);
  }
}

// The wait with the last frame on screen: each frame shows it again before reading the keys. True when Z
// is pressed; false when a platform call fails.
bool WaitForConfirm() {
  for (;;) {
    if (PresentFrame() != 0 || BeginFrame(FrameStart::kKeepScreen) != 0) return false;
    if (IsKeyPressed(kKeyZ)) return true;
  }
}

}  // namespace

int32_t PlayStageClear(PlayScene* scene, const PlayerState* player) {
  if (const int32_t failed = ShowFrozenScene(player, scene, DyingEnemies::kAsPictures); failed != 0)
    return failed;
  for (int32_t f = 0;; ++f) {
    if (const int32_t failed = BeginFrame(); failed != 0) return failed;

    DrawFrozenScene(player, scene, DyingEnemies::kAsPictures);
    SetTintColor(255, 255, 255);
    DrawLetters(RadiusAt(f));

    // A failed wait still presents once more; when that succeeds, the next frame is drawn and waits anew.
    if (f >= kLastDrawnFrame && WaitForConfirm()) return 0;
    if (const int32_t failed = PresentFrame(); failed != 0) return failed;
  }
}
