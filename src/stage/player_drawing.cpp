// Drawing the player: the sprite with its invincibility blink, the hit-point bar and skill gauge, and
// the death hop.
#include <cstdint>

#include "platform.h"
#include "stage/player.h"
#include "stage/stage_drawing.h"

int DrawPlayer(const PlayerState* player, int32_t camX, int32_t camY) {
  const int sx = player->x - camX + 320;
  const int sy = player->y - camY + 240;
  // The blink: six frames hidden, six shown.
  if (player->invincible > 0 && player->invincible % 12 <= 5) return 1;
  const int graph = player->graph[player->pose];
  if (player->facingLeft == 1) {
    DrawImageMirrored(sx, sy, graph, 1);
  } else {
    DrawImage(sx, sy, graph, 1);
  }
  return 1;
}

void DrawStatusBars(const PlayerState* player) {
  // Each whole hit point is 30 pixels; the second and third tens paint over the bar in gold and magenta.
  DrawThreeColourBar(10, static_cast<int32_t>(player->hp));
  DrawImagePart(10, 23, 0, 0, static_cast<int>(player->sp * 30), 28, player->spGaugeGraph, 1, 0);
}

int DrawPlayerDeath(const PlayerState* player, int32_t t, int32_t camX, int32_t camY) {
  // One counter-clockwise turn in 16 frames, two frames per step.
  static const float kHopAngles[8] = {5.4965f, 4.7115f, 3.9268f, 3.1415f, 2.355f, 1.57f, 0.7853f, 0.0f};
  const int f = t - 60;
  const int cx = player->x - camX + 320 + player->width[player->pose] / 2;
  const int cy = player->y - camY + 240 + player->height[player->pose] / 2 + (3 * f * f) / 2 - 60 * f;
  const float angle = kHopAngles[(f % 16) / 2];
  DrawImageRotated(cx, cy, 1.0, angle, player->graph[player->pose], 1, player->facingLeft == 1 ? 1 : 0);
  return 1;
}
