// The bosses: one update of a boss's pattern (the frame every pattern shares, and the state steps of the
// six patterns), and the words the state steps are written in.
#pragma once

#include <cstdint>

struct Enemy;
struct PlayerState;
struct StageData;

// Runs one frame of the boss's pattern: its state, picture, motion, damage and attack request.
void UpdateBoss(Enemy* boss, const StageData* stage, PlayerState* player);

// What an update works out before its state step.
struct BossFrame {
  int32_t g;       // the graphicId at the start of the update
  int32_t cx, cy;  // the boss's centre
  int32_t px, py;  // the player's top-left corner
  int32_t mapW;    // the map's size in pixels
  int32_t mapH;
  float gravity;  // G: the gravity of the pattern's first slot
};

// The words of the state steps.
void MoveAwayFromPlayer(Enemy* boss, float speed);  // vx = +speed facing left, -speed facing right
void MoveTowardPlayer(Enemy* boss, float speed);
bool PlayerWithin(const BossFrame& f, int32_t a, int32_t b);  // |px - cx| < a and |py - cy| < b
void Hover(Enemy* boss, const BossFrame& f);                  // the physics step leaves vy at 0
void Rise(Enemy* boss, const BossFrame& f);                   // the physics step leaves vy at -5
void Descend(Enemy* boss);                                    // after a hover: vy ends at +5
// Flies to the far side: targetX 60 or W - 60 with moveDir -1 or +1, targetY H / 2.
void PickFlightTarget(Enemy* boss, const BossFrame& f);
void EnterState(Enemy* boss, int32_t state);  // aiState = state, stateFrames = 0

// The state steps of the six patterns, run after the pattern start.
void StepBossPattern0(Enemy* boss, const BossFrame& f, const StageData* stage);
void StepBossPattern1(Enemy* boss, const BossFrame& f, const StageData* stage);
void StepBossPattern2(Enemy* boss, const BossFrame& f, const StageData* stage);
void StepBossPattern3(Enemy* boss, const BossFrame& f, const StageData* stage);
void StepBossPattern4(Enemy* boss, const BossFrame& f, const StageData* stage, PlayerState* player);
void StepBossPattern5(Enemy* boss, const BossFrame& f, const StageData* stage, PlayerState* player);
// The start steps of patterns 4 and 5 (the first replaces the common pattern start, the second follows
// it); false when the update ends there, before the state step, the physics and the movement.
bool StartBossPattern4(Enemy* boss, const BossFrame& f, PlayerState* player);
bool StartBossPattern5(Enemy* boss, const BossFrame& f, PlayerState* player);

// The boss's hit-point gauge and the caption naming its present attack, drawn wherever the boss stands.
void DrawBossHpGauge(const Enemy* boss);
void DrawBossCaption(const Enemy* boss);
