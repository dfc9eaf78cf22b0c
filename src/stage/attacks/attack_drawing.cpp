// Drawing an attack for a camera position: whole or mirrored, the claw's sweep and the beams growing,
// turned by a heading, or stretched to an explosion's radius. The claw and two shots end here.
#include <cstdint>

#include "platform.h"
#include "stage/attacks/attack.h"

namespace {

constexpr int kTransparent = 1;
constexpr int kPlain = 0;

// Screen coordinates stay within this; anything beyond it is far off the screen either way, and the
// sums below cannot overflow.
constexpr int64_t kFarOff = int64_t{1} << 30;

int ToScreen(double v) {
  if (!(v > -kFarOff)) return static_cast<int>(-kFarOff);  // (and NaN)
  if (v >= kFarOff) return static_cast<int>(kFarOff);
  return static_cast<int>(v);  // toward zero
}
int ToScreen(int64_t v) { return static_cast<int>(v < -kFarOff ? -kFarOff : v > kFarOff ? kFarOff : v); }

struct Sprite {
  int g, w, h;  // picture, width, height
  int sx, sy;   // the attack's point on the screen
  int f;        // 1 facing left (mirrored), else 0
};

// The claw: revealed 8 pixels per frame from the owner's side outward, then wiped away from the same
// side, each column in its place in the whole picture; centred vertically on the attack's point.
void DrawSweep(Attack* attack, const Sprite& s) {
  const int64_t p = int64_t{8} * attack->age;
  const int top = s.sy - s.h / 2;
  if (p < s.w) {
    DrawImagePart(s.sx - static_cast<int>(p) * s.f, top, 0, 0, static_cast<int>(p), s.h, s.g, kTransparent,
                  s.f);
  } else if (p <= 2 * int64_t{s.w}) {
    const int q = static_cast<int>(p);
    DrawImagePart(s.sx + (1 - s.f) * q - s.w, top, q - s.w, 0, 2 * s.w - q, s.h, s.g, kTransparent, s.f);
  } else {
    attack->age = -1;
  }
}

// A shot drawn less its last column and row, never mirrored, that ends past its age limit.
void DrawShot(Attack* attack, const Sprite& s, int32_t lastAge) {
  DrawImagePart(s.sx, s.sy, 0, 0, s.w - 1, s.h - 1, s.g, kTransparent, kPlain);
  if (attack->age > lastAge) attack->age = -1;
}

// A beam grows 10 pixels per frame from its head at the attack's point back toward where it was fired.
void DrawBeam(const Attack* attack, const Sprite& s) {
  const int64_t p = int64_t{10} * attack->age;
  const bool full = p > s.w;
  const int reach = full ? s.w : static_cast<int>(p);
  if (s.f == 1) {
    // The head is the left end.
    DrawImagePart(s.sx, s.sy, 0, 0, full ? s.w - 1 : reach, s.h - 1, s.g, kTransparent, kPlain);
  } else {
    // The head is the right end: the last columns of the picture, ending just left of the head.
    DrawImagePart(s.sx - reach, s.sy, s.w - reach, 0, s.w - 1, s.h - 1, s.g, kTransparent, kPlain);
  }
}

// An explosion: the picture stretched to a square of side 2r + 1 centred on the attack's point.
void DrawExplosion(const Attack* attack, const Sprite& s) {
  const int64_t r = AttackParamInt(attack);
  DrawImageStretched(ToScreen(s.sx - r), ToScreen(s.sy - r), ToScreen(s.sx + r + 1), ToScreen(s.sy + r + 1),
                     s.g, kTransparent);
}

}  // namespace

void DrawAttack(Attack* attack, int32_t camX, int32_t camY) {
  const int32_t kind = attack->kind;
  if (kind < 0 || kind >= kAttackKinds) return;  // no picture tables beyond the kinds
  Sprite s;
  s.g = attackGraph[kind];
  s.w = attackWidth[kind];
  s.h = attackHeight[kind];
  s.sx = ToScreen(static_cast<double>(attack->fx) - camX + 320);
  s.sy = ToScreen(static_cast<double>(attack->fy) - camY + 240);
  s.f = attack->facingLeft == 1 ? 1 : 0;

  switch (kind) {
    case kClaw:
    case kEnemyClaw:
      DrawSweep(attack, s);
      return;
    case kStraightShot:
      DrawShot(attack, s, 600);
      return;
    case kSeekingShot:
      DrawShot(attack, s, 120);
      return;
    case kBeam:
    case kSlowBeam:
    case kFastBeam:
      DrawBeam(attack, s);
      return;
    case kHomingPin:
    case kAimedShot:
    case kMissile:
    case kFireDrop:
      // Turned by its heading about the middle of its box.
      DrawImageRotated(s.sx + s.w / 2, s.sy + s.h / 2, 1.0, attack->param[3], s.g, kTransparent, kPlain);
      return;
    case kCounterOneBeam:
    case kCounterTwoBeams:
    case kCounterLaunch:
    case kCounterSign:
      // The counter pictures read the same from either side.
      DrawImagePart(s.sx, s.sy, 0, 0, s.w, s.h, s.g, kTransparent, kPlain);
      return;
    case kExplosion:
      DrawExplosion(attack, s);
      return;
    default:
      DrawImagePart(s.sx, s.sy, 0, 0, s.w, s.h, s.g, kTransparent, s.f);
      return;
  }
}
