// The attack kinds: their pictures, loaded into the per-kind tables the first time a kind is created,
// and CreateAttack, which places a new attack by its owner and gives it its kind's start.
#include <cmath>
#include "platform.h"
#include "shell/content_path.h"
#include "shell/shared_resources.h"
#include "stage/attacks/attack.h"
#include "stage/player.h"

int32_t attackGraph[kAttackKinds] = {};
int32_t attackWidth[kAttackKinds] = {};
int32_t attackHeight[kAttackKinds] = {};

namespace {

// One cell of a sheet that a kind owns.
struct CellKind {
  int32_t cell;
  int32_t kind;
};

// The pictures of a base kind: a whole picture, a sheet whose cells go to the kind and its continuation
// kinds, or both (the thrown fire and ice fly as one picture and burn or freeze as the sheet's cells).
struct KindPictures {
  int32_t kind;
  const char* picture;  // the kind's own whole picture, or nullptr
  const char* sheet;    // nullptr when the kind has no sheet
  int32_t count, columns, rows, cellW, cellH;
  CellKind cells[9];  // which cell goes to which kind; a kind of 0 ends the list
};

// clang-format off
constexpr KindPictures kPictures[] = {
    {0, "hikkaki.png", nullptr, 0, 0, 0, 0, 0, {}},
    {1, "tama1.png", nullptr, 0, 0, 0, 0, 0, {}},
    {2, "tama2.png", nullptr, 0, 0, 0, 0, 0, {}},
    {3, "hikkaki.png", nullptr, 0, 0, 0, 0, 0, {}},
    {4, "tama3long2.png", nullptr, 0, 0, 0, 0, 0, {}},
    {5, "honoo.png", "honooanime.png", 5, 5, 1, 96, 80,
     {{0, 301}, {1, 302}, {2, 303}, {3, 304}, {4, 305}}},
    {6, "koori.png", "koorianime.png", 25, 5, 5, 96, 96, {{15, 306}, {16, 307}, {17, 308}}},
    {7, "syake.png", nullptr, 0, 0, 0, 0, 0, {}},
    {8, "mahoujinA.png", nullptr, 0, 0, 0, 0, 0, {}},
    {9, "mahoujinS.png", nullptr, 0, 0, 0, 0, 0, {}},
    {10, "tama-pin.png", nullptr, 0, 0, 0, 0, 0, {}},
    {11, "tama-hosi.png", nullptr, 0, 0, 0, 0, 0, {}},
    {12, "tamalong2.png", nullptr, 0, 0, 0, 0, 0, {}},
    {13, "tamalong3.png", nullptr, 0, 0, 0, 0, 0, {}},
    {14, nullptr, "efe_ice01.png", 8, 8, 1, 96, 96,
     {{0, 14}, {1, 309}, {2, 310}, {3, 311}, {4, 312}, {5, 313}, {6, 314}, {7, 315}}},
    {15, "mahoujinB.png", nullptr, 0, 0, 0, 0, 0, {}},
    {16, nullptr, "infe.png", 25, 5, 5, 96, 96, {{5, 16}, {6, 316}, {7, 317}, {8, 318}, {9, 319}}},
    {17, "mahoujinA.png", nullptr, 0, 0, 0, 0, 0, {}},
    {18, nullptr, "fire.png", 25, 5, 5, 96, 96, {{5, 18}}},
    {19, "mahoujinA.png", nullptr, 0, 0, 0, 0, 0, {}},
    {20, nullptr, "frez2.png", 25, 5, 5, 96, 96,
     {{0, 20}, {1, 320}, {2, 321}, {3, 322}, {15, 323}, {16, 324}, {17, 325}, {18, 326}}},
    {21, "mahoujinS2.png", nullptr, 0, 0, 0, 0, 0, {}},
    {22, nullptr, "tamay.png", 8, 4, 2, 24, 24,
     {{0, 22}, {0, 327}, {1, 328}, {2, 329}, {3, 330}, {4, 331}, {5, 332}, {6, 333}, {7, 334}}},
    {23, "icewave.png", nullptr, 0, 0, 0, 0, 0, {}},
    {24, "nikukyu.png", nullptr, 0, 0, 0, 0, 0, {}},
    {25, "counter.png", nullptr, 0, 0, 0, 0, 0, {}},
    {26, "tama4.png", nullptr, 0, 0, 0, 0, 0, {}},
    {27, "misile.png", nullptr, 0, 0, 0, 0, 0, {}},
    {28, "counter.png", nullptr, 0, 0, 0, 0, 0, {}},
    {29, "counter.png", nullptr, 0, 0, 0, 0, 0, {}},
    {30, "tama5.png", nullptr, 0, 0, 0, 0, 0, {}},
    {31, nullptr, "stack.png", 25, 5, 5, 96, 96, {{19, 31}, {18, 337}, {17, 338}, {16, 339}, {15, 340}}},
    {32, "ring.png", nullptr, 0, 0, 0, 0, 0, {}},
    {33, nullptr, "efe_wind02.png", 8, 8, 1, 96, 128,
     {{0, 33}, {1, 341}, {2, 342}, {3, 343}, {4, 344}}},
    {34, "toumei.png", nullptr, 0, 0, 0, 0, 0, {}},
    {35, "counter.png", nullptr, 0, 0, 0, 0, 0, {}},
    {335, "nuclear.png", nullptr, 0, 0, 0, 0, 0, {}},
    {336, "fire2.png", nullptr, 0, 0, 0, 0, 0, {}},
};
// clang-format on

const KindPictures* FindPictures(int32_t kind) {
  for (const KindPictures& row : kPictures) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// Loads a kind's pictures into the tables. Continuation kinds take their cell and the cell size; a sheet
// that fails to load leaves -1 in every cell the kind would store, with the cell sizes still given.
void LoadKindPictures(int32_t kind) {
  const KindPictures* row = FindPictures(kind);
  if (row == nullptr) return;
  if (kind == 3 && attackGraph[0] != 0) {
    // The claw's picture serves the enemies' sweep once the claw has loaded it.
    attackGraph[3] = attackGraph[0];
  } else if (row->picture != nullptr) {
    attackGraph[kind] = LoadImageFromFile(ContentPath(row->picture).c_str(), 0);
  }
  if (row->sheet != nullptr) {
    int handles[25];
    LoadImageTiles(ContentPath(row->sheet).c_str(), row->count, row->columns, row->rows, row->cellW,
                   row->cellH, handles, 0);
    for (const CellKind& cellKind : row->cells) {
      if (cellKind.kind == 0) break;
      attackGraph[cellKind.kind] = handles[cellKind.cell];
      if (cellKind.kind != kind) {
        attackWidth[cellKind.kind] = row->cellW;
        attackHeight[cellKind.kind] = row->cellH;
      }
    }
  }
  int width = 0, height = 0;
  QueryImageSize(attackGraph[kind], &width, &height);
  attackWidth[kind] = width;
  attackHeight[kind] = height;
}

float Sign(uint8_t facingLeft) { return facingLeft == 0 ? 1.0f : -1.0f; }

// The vertical speed that brings a thrown attack of horizontal speed v, falling by 1 per frame, to the
// target after n whole frames: n is at least 1, and the speed is a whole number.
void AimThrow(Attack* a, float v, float tx, float ty) {
  int32_t n = static_cast<int32_t>((tx - a->fx) / v);
  if (n < 1) n = 1;
  const int32_t t = static_cast<int32_t>(ty - a->fy - static_cast<float>(n * n) / 2.0f);
  a->vx = v;
  a->vy = static_cast<float>(t / n);
}

// Thrown with a lead: ten frames of the attack's own speed beyond the player, ten of the player's fall.
void ThrowWithLead(Attack* a, float v, const PlayerState* player) {
  AimThrow(a, v, static_cast<float>(player->x) + 10.0f * v, static_cast<float>(player->y) + 10.0f * player->vy);
}

// The angle from the attack to the player's top-left corner, as the screen sees it (y downward).
float AngleToPlayer(const Attack* a, const PlayerState* player) {
  return std::atan2(static_cast<float>(player->y) - a->fy, static_cast<float>(player->x) - a->fx);
}

// The start of a homing shot: slow turning, the heading straight at the player.
void StartHoming(Attack* a, float heading, float speed) {
  a->param[0] = 0.01f;
  a->param[1] = 0.0f;
  a->param[2] = 0.05f;
  a->param[3] = heading;
  a->param[6] = speed;
}

// The kind's starting place, speeds, parameters and sound; x is the owner's left edge.
void StartKind(Attack* a, int32_t x, int32_t width, const PlayerState* player) {
  const float s = Sign(a->facingLeft);
  const float fx = static_cast<float>(x);
  switch (a->kind) {
    case 0:
      a->vx = player->vx;
      break;
    case 3: {
      const float angle = AngleToPlayer(a, player);
      a->vx = std::cos(angle) * a->damage;
      a->vy = std::sin(angle) * a->damage;
      break;
    }
    case 4:
      a->vx = 10.0f * s;
      break;
    case 5:
    case 7:
      a->ay = 1.0f;
      ThrowWithLead(a, (a->kind == 5 ? 5.0f : 17.0f) * s, player);
      break;
    case 6:
      a->ay = 1.0f;
      if (a->type == kAttackByPlayer) {
        // The player's ice hops from above the head.
        a->fy -= 35.0f;
        a->vx = 7.0f * s;
        a->vy = -15.0f;
      } else {
        AimThrow(a, 5.0f * s, static_cast<float>(player->x), static_cast<float>(player->y));
      }
      break;
    case 10:
      StartHoming(a, AngleToPlayer(a, player), 1.0f);
      break;
    case 11:
      a->ay = 1.0f;
      ThrowWithLead(a, 17.0f * s, player);
      a->vy += 3.0f;
      break;
    case 12:
      a->vx = 5.0f * s;
      break;
    case 13:
      a->vx = 15.0f * s;
      break;
    case 14:
      if (a->type == kAttackByPlayer) {
        a->fy -= static_cast<float>(attackHeight[14]);
        if (a->facingLeft) {
          a->fx -= static_cast<float>(attackWidth[14]);
        } else {
          a->fx += 20.0f;
        }
      }
      a->vy = 0.0f;
      break;
    case 15:
      a->vy = 5.0f;
      a->vx = 3.0f * s;
      break;
    case 16:
      a->vy = 3.0f;
      break;
    case 18:
      a->ay = -0.1f;
      a->vy = 0.0f;
      a->vx = 4.0f * s;
      break;
    case 21:
      StartSound(soundStatus5, kPlayOnce, 1);
      break;
    case 22:
      // The column of small bullets: the width argument names which of the eight it becomes.
      a->fx = fx;
      a->vx = 10.0f * s;
      a->kind = width;
      break;
    case 23:
      a->vx = 10.0f * s;
      a->vy = 10.0f;
      break;
    case 24:
      a->vx = 10.0f * s;
      a->param[6] = -0.1f * s;
      break;
    case 25:
    case 35:
      a->fy -= 50.0f;
      a->ay = -0.3f;
      a->vy = 0.0f;
      break;
    case 26: {
      a->fy += 50.0f;
      const float angle =
          std::atan2(static_cast<float>(player->y) - a->fy, 0.9f * (static_cast<float>(player->x) - a->fx));
      a->param[3] = angle;
      a->vx = 18.0f * std::cos(angle);
      a->vy = 18.0f * std::sin(angle);
      break;
    }
    case 27:
      a->fy += 50.0f;
      StartHoming(a, -2.356125f, 10.0f);  // first up and to the left
      a->param[4] = 1.0f;
      break;
    case 28:
    case 29:
      a->fx -= 100.0f;
      a->fy -= 50.0f;
      a->ay = -0.3f;
      a->vy = 0.0f;
      StartSound(a->kind == 28 ? soundQuiz2 : soundQuiz1, kPlayOnce, 1);
      break;
    case 30:
      a->ay = 3.0f;
      a->vy = -30.0f;
      a->vx = 8.0f * s;
      break;
    case 31:
      // The stack rises behind its owner.
      a->fy += 60.0f;
      a->fx = a->facingLeft ? fx + 90.0f : fx - 90.0f;
      a->vx = 8.0f * s;
      break;
    case 32:
      a->fy += 80.0f;
      a->fx = fx;
      break;
    case 33:
      a->fx = fx;
      a->ay = -0.1f;
      a->vx = 0.0f;
      a->vy = 0.0f;
      a->param[4] = 0.5f * s;
      break;
    case 34:
      a->fx = fx;
      break;
    case 323:
    case 324:
    case 325:
    case 326: {
      // The freeze's shards: the facing flag given picks one of two opposite directions, then is cleared.
      const float d = a->facingLeft ? -1.0f : 1.0f;
      const float dx[] = {3.0f, 3.0f, 0.0f, 3.0f};
      const float dy[] = {3.0f, -3.0f, 3.0f, 0.0f};
      a->vx = dx[a->kind - 323] * d;
      a->vy = dy[a->kind - 323] * d;
      a->facingLeft = 0;
      break;
    }
    case 335:
      SetAttackParamInt(a, 0);
      a->param[6] = 2.0f;
      StartSound(soundExplosion, kPlayOnce, 1);
      break;
    case 336:
      a->fx = fx;
      a->ay = 3.0f;
      a->vx = static_cast<float>(width) * s;
      a->vy = 0.0f;
      break;
    default:
      break;
  }
}

}  // namespace

void ResetAttackTables() {
  for (int32_t k = 0; k < kAttackKinds; ++k) attackGraph[k] = attackWidth[k] = attackHeight[k] = 0;
}

Attack* CreateAttack(uint8_t facingLeft, Attack* attack, int32_t x, int32_t y, int32_t type, int32_t kind,
                     int32_t width, const PlayerState* player, float power) {
  attack->facingLeft = facingLeft;
  attack->type = type;
  attack->kind = kind;
  attack->age = 0;
  attack->fx = static_cast<float>(x);
  attack->fy = static_cast<float>(y);
  if (type == kAttackByPlayer) {
    attack->damage = player->attackPower;
  } else if (type == kAttackByEnemy) {
    attack->damage = power;
  }
  // Facing right the attack starts at its owner's right edge.
  if (facingLeft == 0) attack->fx = static_cast<float>(x + width);
  if (kind < 0 || kind >= kAttackKinds) {
    attack->age = -1;  // no such kind: finished before it is ever updated or drawn
    return attack;
  }
  if (attackGraph[kind] == 0) LoadKindPictures(kind);
  StartKind(attack, x, width, player);
  if (attack->kind < 0 || attack->kind >= kAttackKinds) attack->age = -1;
  return attack;
}
