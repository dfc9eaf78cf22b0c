// The enemy kinds: their pictures and motion values in the per-slot tables, loaded the first time a kind
// is built, and the constructor that gives a new enemy its kind's hit points, damage and start values.
#include "platform.h"
#include "shell/content_path.h"
#include "stage/enemies.h"

int32_t enemyGraph[kEnemySlots] = {};
int32_t enemyWidth[kEnemySlots] = {};
int32_t enemyHeight[kEnemySlots] = {};
float enemyGravity[kEnemySlots] = {};
float enemyJumpSpeed[kEnemySlots] = {};
float enemyAccel[kEnemySlots] = {};
float enemyMaxSpeed[kEnemySlots] = {};
int32_t puffGraph = 0;

namespace {

enum Sheet : uint8_t { kNoSheet, kDogSheet, kCatSheet };

// One kind: its pictures go into the slots kind - 1, kind, ... in the order listed; a sheet kind fills
// the whole sheet's twelve slots instead.
struct KindRow {
  int32_t kind;
  float hp;
  float attackPower;
  uint8_t isBoss;
  Sheet sheet;
  const char* pictures[7];
};

// clang-format off
constexpr KindRow kKinds[] = {
    {1, 2.5f, 2.0f, 0, kNoSheet, {"mouse.PNG"}},
    {2, 3.0f, 1.0f, 0, kNoSheet, {"usagi.PNG"}},
    {3, 1.0f, 3.0f, 0, kNoSheet, {"hiyoko.PNG"}},
    {4, 7.0f, 5.0f, 0, kNoSheet, {"kitune1.PNG", "kitune2.PNG"}},
    {6, 2.0f, 4.0f, 0, kNoSheet, {"hebi.PNG"}},
    {7, 4.0f, 4.0f, 0, kNoSheet, {"pengin.PNG", "pengin2.PNG"}},
    {9, 8.0f, 8.0f, 0, kNoSheet, {"sirokuma.PNG"}},
    {10, 6.0f, 9999.0f, 0, kNoSheet, {"ookami1.PNG", "ookami2.PNG"}},
    {12, 8.0f, 3.0f, 0, kDogSheet, {}},
    {15, 6.0f, 4.0f, 0, kDogSheet, {}},
    {18, 4.5f, 5.0f, 0, kDogSheet, {}},
    {21, 3.0f, 6.0f, 0, kDogSheet, {}},
    {24, 12.0f, 1.0f, 0, kCatSheet, {}},
    {27, 10.0f, 2.0f, 0, kCatSheet, {}},
    {30, 8.0f, 3.0f, 0, kCatSheet, {}},
    {33, 6.0f, 4.0f, 0, kCatSheet, {}},
    {36, 99.0f, 20.0f, 0, kNoSheet, {"hito1.PNG"}},
    {37, 99.0f, 20.0f, 0, kNoSheet, {"hito2.PNG"}},
    {38, 99.0f, 20.0f, 0, kNoSheet, {"hito3.PNG"}},
    {39, 99.0f, 20.0f, 0, kNoSheet, {"hito4.PNG"}},
    {40, 99.0f, 20.0f, 0, kNoSheet, {"hito5.PNG"}},
    {41, 99.0f, 20.0f, 0, kNoSheet, {"hito6.PNG"}},
    {42, 99.0f, 20.0f, 0, kNoSheet, {"hito7.PNG"}},
    {43, 99.0f, 20.0f, 0, kNoSheet, {"hito8.PNG"}},
    {44, 99.0f, 20.0f, 0, kNoSheet, {"hito9.PNG"}},
    {45, 99.0f, 20.0f, 0, kNoSheet, {"hito10.PNG"}},
    {46, 99.0f, 20.0f, 0, kNoSheet, {"hito11.PNG"}},
    {47, 99.0f, 20.0f, 0, kNoSheet, {"hito12.PNG"}},
    {48, 99.0f, 20.0f, 0, kNoSheet, {"hito13.PNG"}},
    {49, 99.0f, 20.0f, 0, kNoSheet, {"hito14.PNG"}},
    {50, 99.0f, 30.0f, 0, kNoSheet, {"car1.PNG"}},
    {51, 99.0f, 30.0f, 0, kNoSheet, {"car2.PNG"}},
    {52, 99.0f, 30.0f, 0, kNoSheet, {"car3.PNG"}},
    {501, 1.0f, 2.0f, 0, kNoSheet, {"mouse.PNG"}},
    {502, 7.0f, 5.0f, 0, kNoSheet, {"kitune1.PNG", "kitune2.PNG"}},
    {504, 15.0f, 2.0f, 1, kNoSheet,
     {"kurou2.PNG", "kurou3.PNG", "kurou1L.PNG", "kurou1R.PNG"}},
    {508, 8.0f, 8.0f, 0, kNoSheet, {"sirokuma.PNG"}},
    {509, 22.0f, 2.5f, 1, kNoSheet, {"kanata1.PNG", "kanata2.PNG", "kanata3.PNG"}},
    {512, 23.0f, 2.5f, 1, kNoSheet, {"sakuya1.PNG", "sakuya2.PNG"}},
    {514, 33.0f, 2.5f, 1, kNoSheet, {"reilis1.PNG", "reilis2.PNG"}},
    {516, 3.0f, 1.0f, 1, kNoSheet,
     {"kaori1.PNG", "kaori2.PNG", "kaori3.PNG", "kaori4.PNG"}},
    {520, 40.0f, 2.5f, 1, kNoSheet,
     {"koyomi1.PNG", "koyomi2.PNG", "koyomi3.PNG", "koyomi4.PNG",
      "koyomi5.PNG", "koyomi6.PNG", "koyomi7.PNG"}},
};
// clang-format on

// The two sheets: twelve cells in one row, into the slots from firstSlot on.
struct SheetInfo {
  const char* name;
  int32_t firstSlot;
  int32_t cellW, cellH;
};
constexpr SheetInfo kDogs = {"inuset.png", kSlotFirstDog, 50, 38};
constexpr SheetInfo kCats = {"nekoset.png", kSlotFirstCat, 41, 26};
constexpr int kSheetCells = 12;

// Motion values of the slots first..last. A boss's later forms take no gravity of their own (0): the boss
// falls by the gravity of its first slot.
struct MotionRow {
  int32_t first, last;
  float gravity, jumpSpeed, accel, maxSpeed;
};

// clang-format off
constexpr MotionRow kMotion[] = {
    {0, 1, 3.0f, -30.0f, 2.0f, 15.0f},      // mouse, rabbit
    {500, 500, 3.0f, -30.0f, 2.0f, 15.0f},  // the event's mouse
    {2, 2, 0.0f, -30.0f, 1.0f, 3.0f},       // chick
    {3, 4, 4.0f, -30.0f, 2.0f, 15.0f},      // fox
    {501, 502, 4.0f, -30.0f, 2.0f, 15.0f},  // the event's fox
    {5, 5, 2.0f, -14.0f, 0.1f, 3.0f},       // snake
    {6, 6, 4.0f, -30.0f, 2.0f, 15.0f},      // penguin
    {7, 7, 3.0f, -30.0f, 1.0f, 20.0f},      // sliding penguin
    {8, 8, 3.0f, -14.0f, 0.1f, 3.0f},       // polar bear
    {507, 507, 3.0f, -14.0f, 0.1f, 3.0f},   // the event's polar bear
    {9, 9, 3.0f, -14.0f, 2.0f, 8.0f},       // wolf
    {10, 10, 3.0f, -14.0f, 1.0f, 8.0f},     // leaping wolf
    {11, 34, 3.0f, -14.0f, 0.1f, 10.0f},    // dogs and cats
    {35, 48, 3.0f, -10.0f, 1.0f, 10.0f},    // people
    {49, 51, 3.0f, -10.0f, 5.0f, 40.0f},    // cars
    {503, 503, 3.0f, -40.0f, 0.2f, 15.0f},  // kurou
    {504, 504, 0.0f, -40.0f, 0.2f, 15.0f},
    {505, 506, 0.0f, -30.0f, 0.2f, 15.0f},
    {508, 508, 3.0f, -40.0f, 0.2f, 15.0f},  // kanata
    {509, 510, 0.0f, -40.0f, 0.2f, 15.0f},
    {511, 512, 2.0f, -40.0f, 0.2f, 15.0f},  // sakuya
    {513, 514, 3.0f, -30.0f, 0.2f, 15.0f},  // reilis
    {515, 515, 3.0f, -20.0f, 0.2f, 15.0f},  // kaori
    {516, 518, 0.0f, -20.0f, 0.2f, 15.0f},
    {519, 519, 3.0f, -20.0f, 0.5f, 22.0f},  // koyomi
    {520, 525, 0.0f, -20.0f, 0.5f, 22.0f},
};
// clang-format on

const KindRow* FindKind(int32_t kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

void StoreMotion(int32_t slot) {
  for (const MotionRow& m : kMotion) {
    if (slot >= m.first && slot <= m.last) {
      enemyGravity[slot] = m.gravity;
      enemyJumpSpeed[slot] = m.jumpSpeed;
      enemyAccel[slot] = m.accel;
      enemyMaxSpeed[slot] = m.maxSpeed;
      return;
    }
  }
}

void LoadSheet(const SheetInfo& sheet) {
  LoadImageTiles(ContentPath(sheet.name).c_str(), kSheetCells, kSheetCells, 1, sheet.cellW, sheet.cellH,
                 &enemyGraph[sheet.firstSlot], 0);
  for (int32_t i = 0; i < kSheetCells; ++i) {
    const int32_t slot = sheet.firstSlot + i;
    enemyWidth[slot] = sheet.cellW;
    enemyHeight[slot] = sheet.cellH;
    StoreMotion(slot);
  }
}

// Loads the kind's pictures into its slots with their sizes and motion values. A size query on a failed
// picture writes nothing, so its slot keeps the size it had.
void LoadKind(const KindRow& row) {
  switch (row.sheet) {
    case kDogSheet:
      LoadSheet(kDogs);
      return;
    case kCatSheet:
      LoadSheet(kCats);
      return;
    case kNoSheet:
      break;
  }
  for (int32_t i = 0; i < 7 && row.pictures[i] != nullptr; ++i) {
    const int32_t slot = row.kind - 1 + i;
    enemyGraph[slot] = LoadImageFromFile(ContentPath(row.pictures[i]).c_str(), 0);
    StoreMotion(slot);
  }
  for (int32_t i = 0; i < 7 && row.pictures[i] != nullptr; ++i) {
    const int32_t slot = row.kind - 1 + i;
    QueryImageSize(enemyGraph[slot], &enemyWidth[slot], &enemyHeight[slot]);
  }
}

}  // namespace

bool IsEnemyKind(int32_t kind) { return FindKind(kind) != nullptr; }

Enemy* CreateEnemy(Enemy* enemy, int32_t x, int32_t y, int32_t kind) {
  *enemy = Enemy{};
  // 1.
  enemy->active = 0;
  // A kind beyond the tables gets the last slot, which no kind owns: no picture, no size, no motion.
  enemy->graphicId = (kind >= 1 && kind <= kEnemySlots) ? kind - 1 : kEnemySlots - 1;
  enemy->eventId = 0;
  enemy->isBoss = 0;
  // 2.
  const KindRow* row = FindKind(kind);
  if (row != nullptr && enemyGraph[kind - 1] == 0) LoadKind(*row);
  // 3.
  if (puffGraph == 0) puffGraph = LoadImageFromFile(ContentPath("tyuu.PNG").c_str(), 0);
  // 4.
  enemy->x = x;
  enemy->y = y;
  enemy->fx = static_cast<float>(x);
  enemy->fy = static_cast<float>(y);
  // 5.
  if (row != nullptr) {
    enemy->hp = enemy->maxHp = row->hp;
    enemy->attackPower = row->attackPower;
    // No throw before the bear's first claw.
    if (enemy->graphicId == kSlotBear || enemy->graphicId == kSlotEventBear) enemy->stateFrames = -300;
    if (row->isBoss == 1) {
      enemy->isBoss = 1;
      enemy->aiState = 0;
      enemy->stateFrames = 0;
    }
  }
  // 6. Every new enemy starts in the air, facing left.
  enemy->vx = enemy->vy = 0.0f;
  enemy->hitStun = 0;
  enemy->attackRequest = 0;
  enemy->actionTimer = 0;
  enemy->frameCounter = 0;
  enemy->airborne = 1;
  enemy->facingLeft = 1;
  return enemy;
}

void ResetEnemyTables() {
  for (int i = 0; i < kEnemySlots; ++i) {
    enemyGraph[i] = 0;
    enemyWidth[i] = 0;
    enemyHeight[i] = 0;
    enemyGravity[i] = 0.0f;
    enemyJumpSpeed[i] = 0.0f;
    enemyAccel[i] = 0.0f;
    enemyMaxSpeed[i] = 0.0f;
  }
  puffGraph = 0;
}
