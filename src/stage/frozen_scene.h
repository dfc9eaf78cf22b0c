// The frozen scene: the stage drawn dimmed and motionless, without the player, behind the pause menu, the
// in-stage dialogue and the stage-clear effect.
#pragma once

#include <cstdint>

struct Enemy;
struct PlayScene;
struct PlayerState;

// What the frozen scene does with the enemies that are dying.
enum class DyingEnemies {
  kAsPictures,  // drawn as they stand (the stage-clear effect)
  kGoOn,        // squeezed one step further; those that finish fire their event and leave the list
  kHeld,        // squeezed as far as they are, nothing changed: the frame shown as a menu or dialogue opens
};

// Draws one frame of the frozen scene under a tint of 128 (activeEnemies follows the enemies that leave).
void DrawFrozenScene(const PlayerState* player, PlayScene* scene, DyingEnemies dying);

// Draws the frozen scene with nothing changed and shows it: the first frame of a screen that opens over
// the play scene in the middle of a frame, where the screen was cleared for the play frame. The present's
// result.
int32_t ShowFrozenScene(const PlayerState* player, PlayScene* scene, DyingEnemies dying);

// What the play scene and the frozen scene draw of every enemy alike.

// The enemy's picture where it stands, mirrored when it faces left; nothing in the blinking half of its
// hit stun (hitStun mod 12 at most 5).
void DrawEnemyPicture(const Enemy& enemy, int32_t camX, int32_t camY);
// A dying enemy (frameCounter below 0) is squeezed one step further; once its countdown has passed -60
// it fires its event and leaves the list, and activeEnemies is lowered by one. True when it left: the
// next enemy now stands at the same index.
bool AdvanceDyingEnemy(PlayScene* scene, int32_t index);
