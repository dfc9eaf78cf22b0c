// The stage's object list: the placement file (enemies and items) and the event file (the objects that
// carry the stage's numbered events), both kept sorted by x.
#include "stage/object_list.h"

#include <algorithm>
#include <cstdio>

#include "platform.h"
#include "shell/content_error.h"
#include "stage/enemies.h"
#include "stage/stage_data.h"

namespace {

// Placement files write item kinds above 1000; these are the stored kinds of the items the game has.
constexpr int32_t kItemKinds[] = {0, -1, -2, -101, -102, -201, -209, -210, -211};

// A position far beyond any map (the widest is 3,200,000 pixels) is no placement: the moves add sizes and
// speeds to it in int32 and in float, and a float holds whole pixels exactly only below 2^24.
constexpr int32_t kMaxPosition = 10000000;

bool IsPositionInRange(int32_t v) { return v >= -kMaxPosition && v <= kMaxPosition; }

bool IsKnownKind(int32_t kind) {
  if (kind >= 1) return IsEnemyKind(kind);
  return std::find(std::begin(kItemKinds), std::end(kItemKinds), kind) != std::end(kItemKinds);
}

// Closes the file, then reports it as malformed at the given line; does not return.
[[noreturn]] void RejectFile(int file, const char* path, int line, const char* what) {
  CloseReadFile(file);
  ReportContentError(path, line, what);
}

// The line of the token that ends just before the separators before the current position. Only asked
// when a fault is found: the line is counted from the start of the file.
int LineOfLastToken(int file) {
  int line = QueryFileLine(file);
  // Each turn looks at the byte before the position and steps back onto it while it is a separator; a
  // token lies before them, and the bound keeps a file of nothing but separators from holding us here.
  for (long step = 0; step < 64L * 1024 * 1024; ++step) {
    SeekFile(file, -1, 1);
    const int byte = ReadFileByte(file);
    if (byte != ' ' && byte != '\r' && byte != '\n') break;
    if (byte == '\n') line -= 1;
    SeekFile(file, -1, 1);
  }
  return line;
}

void SortObjects(StageData* stage) {
  std::stable_sort(stage->objects.begin(), stage->objects.end(), ObjectEntryLess);
}

// The first number of the event file: how many events follow.
int32_t ReadEventCount(int file, const char* path, int32_t maxEvents) {
  const int line = NextTokenLine(file);
  int32_t count = 0;
  if (ScanFile(file, "%d ", &count) != 1) RejectFile(file, path, line, "expected the number of events");
  if (count < 0 || count > maxEvents) {
    char what[160];
    std::snprintf(what, sizeof what, "%d events: this stage has dialogue for 0 to %d events", count,
                  maxEvents);
    RejectFile(file, path, line, what);
  }
  return count;
}

// Event k of count: its type, then its fields. Type 0 is an enemy of kind 501 + b that carries the
// event, type 1 a marker that fires it when touched, type 2 a trigger that fires it at once.
StageObjectEntry ReadEvent(int file, const char* path, int32_t k, int32_t count) {
  char what[160];
  const int line = NextTokenLine(file);
  int32_t type = 0;
  if (ScanFile(file, "%d ", &type) != 1) {
    std::snprintf(what, sizeof what, "expected the type of event %d of %d", k, count);
    RejectFile(file, path, line, what);
  }
  int32_t x = 0, y = 0, b = 0;
  int fields = 0;
  int read = 0;
  switch (type) {
    case 0:
      fields = 3;
      read = ScanFile(file, "x%d y%d b%d", &x, &y, &b);
      break;
    case 1:
      fields = 2;
      read = ScanFile(file, "x%d y%d", &x, &y);
      break;
    case 2:
      fields = 1;
      read = ScanFile(file, "x%d", &x);
      break;
    default:
      // The game's own rule for an event it does not know: it ends, silently.
      CloseReadFile(file);
      ExitProgram(0);
  }
  if (read != fields) {
    const char* const shown = type == 0 ? "xN yN bN" : type == 1 ? "xN yN" : "xN";
    std::snprintf(what, sizeof what, "event %d (type %d): expected the fields %s", k, type, shown);
    RejectFile(file, path, line, what);
  }
  // Kinds from 501 up are the bosses and the enemies that carry an event.
  if (type == 0 && (b < -500 || b > 499 || !IsEnemyKind(501 + b))) {
    std::snprintf(what, sizeof what, "event %d: b%d gives no enemy kind of the kinds table (501 + b)", k, b);
    RejectFile(file, path, line, what);
  }
  if (!IsPositionInRange(x) || !IsPositionInRange(y)) {
    std::snprintf(what, sizeof what, "event %d: position x%d y%d: expected x and y in %d..%d", k, x, y,
                  -kMaxPosition, kMaxPosition);
    RejectFile(file, path, line, what);
  }
  switch (type) {
    case 0:
      return {x, y, 501 + b, k};
    case 1:
      return {x, y, -209, k};
    default:
      return {x, 100, -210, k};
  }
}

}  // namespace

bool ObjectEntryLess(const StageObjectEntry& a, const StageObjectEntry& b) { return a.x < b.x; }

int32_t ReadObjectPlacements(const char* path, StageData* stage) {
  stage->objectFile = OpenReadFile(path, 0);
  if (stage->objectFile == 0) ReportContentError(path, 0, "the placement file cannot be opened");
  int32_t n = 0;
  for (;;) {
    int32_t x = 0, y = 0, written = 0;
    const int read = ScanFile(stage->objectFile, "%d %d %d ", &x, &y, &written);
    if (read == -1) break;  // the file ended before a triple began
    if (read != 3) {
      // Cut short by the end of the file, or stopped at a token that is not an integer.
      const int line = IsFileAtEnd(stage->objectFile) ? LineOfLastToken(stage->objectFile)
                                                      : QueryFileLine(stage->objectFile);
      RejectFile(stage->objectFile, path, line, "expected a placement of three integers: x y kind");
    }
    // Items are written as 1000 plus their type.
    const int32_t kind = written > 1000 ? 1000 - written : written;
    if (!IsKnownKind(kind)) {
      char what[200];
      std::snprintf(what, sizeof what,
                    "unknown kind %d: expected an enemy kind of the kinds table or an item kind "
                    "0, 1001, 1002, 1101, 1102, 1201, 1209, 1210 or 1211",
                    written);
      RejectFile(stage->objectFile, path, LineOfLastToken(stage->objectFile), what);
    }
    if (!IsPositionInRange(x) || !IsPositionInRange(y)) {
      char what[200];
      std::snprintf(what, sizeof what, "position %d %d: expected x and y in %d..%d", x, y, -kMaxPosition,
                    kMaxPosition);
      RejectFile(stage->objectFile, path, LineOfLastToken(stage->objectFile), what);
    }
    stage->objects.push_back({x, y, kind, 0});
    n += 1;
  }
  stage->objectCount = n;
  SortObjects(stage);
  CloseReadFile(stage->objectFile);
  stage->objectFile = 0;
  return 1;
}

int32_t ReadEventFileUpTo(const char* path, StageData* stage, int32_t maxEvents) {
  const int file = OpenReadFile(path, 0);
  if (file == 0) ReportContentError(path, 0, "the event file cannot be opened");
  const int32_t count = ReadEventCount(file, path, maxEvents);
  stage->eventCount = count;
  stage->objectCount += count;
  for (int32_t k = 1; k <= count; ++k) {
    stage->eventFlag[k - 1] = 0;
    stage->objects.push_back(ReadEvent(file, path, k, count));
  }
  SortObjects(stage);
  CloseReadFile(file);
  return 1;
}

int32_t ReadEventFile(const char* path, StageData* stage) {
  // On a timed stage the entry after the last event holds the time-up dialogue.
  return ReadEventFileUpTo(path, stage, kMaxEvents - (stage->timed ? 1 : 0));
}
