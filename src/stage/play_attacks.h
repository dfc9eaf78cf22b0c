// The play scene's attack steps: the attack pass with its children, the player's and the enemies' new
// attacks, the hit pass, and the drawing of the attacks near the view.
#pragma once

#include <cstdint>

struct PlayScene;
struct PlayerState;

// Erases the finished attacks and advances the others one frame; the children they ask for are appended
// and advanced in the same pass.
void UpdateAttacks(PlayScene* scene, PlayerState* player);
// The player's request of this frame (the claw or a skill) becomes one attack at the player's place as
// the frame's snapshot saw it; the request is used up.
void CreatePlayerAttack(PlayScene* scene, PlayerState* player, uint8_t facingLeft, int32_t px, int32_t py,
                        int32_t width);
// Every active enemy's request of this frame becomes one attack.
void CreateEnemyAttacks(PlayScene* scene, PlayerState* player);
// The player's attacks against the enemies and the item blocks, the enemies' against the player.
void ResolveAttackHits(PlayScene* scene, PlayerState* player);
// Draws every live attack within 640 pixels of the camera's x.
void DrawAttacks(PlayScene* scene);
