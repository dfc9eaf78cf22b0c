// Drawing the stage: the background (fixed, or a panorama that slides with the camera), the map cells in
// view with the underground backdrop, and the three-colour bar that shows the time of a timed stage and
// the player's hit points.
#include "stage/stage_drawing.h"

#include <algorithm>

#include "platform.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"

namespace {

// Division rounded toward minus infinity: the cell that holds a pixel left of or above the map.
int32_t FloorDivide(int32_t a, int32_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

}  // namespace

int32_t DrawStage(const StageData* stage, int32_t camX, int32_t camY) {
  if (stage->panorama) {
    // The 640 x 480 window slides across the panorama as the camera crosses the map.
    const int32_t sx =
        static_cast<int32_t>(static_cast<float>(camX) / static_cast<float>(MapPixelWidth(stage)) *
                             static_cast<float>(stage->bgWidth - 640));
    DrawImagePart(0, 0, sx, 0, 640, 480, stage->background, 0, 0);
  } else {
    DrawImage(0, 0, stage->background, 0);
  }

  const int32_t tileW = stage->tileW, tileH = stage->tileH;
  const int32_t c0 = FloorDivide(camX - 320, tileW);
  const int32_t r0 = FloorDivide(camY - 240, tileH);
  // The camera keeps the view inside the map; the bounds below only hold if it ever did not.
  for (int32_t r = std::max(r0, 0); r < stage->mapH; ++r) {
    const int32_t sy = r * tileH - camY + 240;
    if (sy >= 480) break;
    const bool underground = r >= stage->undergroundRow;
    for (int32_t c = std::max(c0, 0); c < stage->mapW; ++c) {
      const int32_t sx = c * tileW - camX + 320;
      if (sx >= 640) break;
      const int32_t v = stage->tiles[c][r];
      if (v == 0) continue;
      if (underground) DrawImage(sx, sy, stage->tileGraph[kTileBackdrop], 1);
      DrawImage(sx, sy, stage->tileGraph[v > 0 ? v : 1000 - v], 1);
    }
  }
  return 1;
}

int32_t DrawTimeGauge(const StageData* stage, int32_t frameCount) {
  if (stage->timeLimit <= 0) return 1;  // not a timed stage: there is no bar to fill
  // The time left in thirtieths of the limit; once the time is up there is nothing left to show.
  const int32_t u =
      static_cast<int32_t>((static_cast<int64_t>(stage->timeLimit - frameCount) * 30) / stage->timeLimit);
  DrawThreeColourBar(330, u);
  return 1;
}

void DrawThreeColourBar(int32_t left, int32_t units) {
  const uint32_t cyan = PackColor(0, 255, 255);
  const struct {
    int32_t units;
    uint32_t colour;
  } bands[] = {{std::min(units, 10), cyan},
               {units <= 10   ? 0
                : units <= 20 ? units - 10
                              : 10,
                PackColor(255, 215, 0)},
               {units > 20 ? units - 20 : 0, PackColor(255, 0, 255)}};
  DrawRect(left, 10, left + 300, 20, cyan, 0);
  for (const auto& band : bands) DrawRect(left, 10, left + 30 * band.units, 20, band.colour, 1);
}
