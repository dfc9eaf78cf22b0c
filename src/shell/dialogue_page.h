// A page of a dialogue script, as the in-stage dialogue and the story scene read and draw it: the header
// with its two portraits and mode, the rows of text, and the message window they stand in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The header's mode: who speaks, which decides the portraits that are lit.
enum : int32_t {
  kPageLeftSpeaks = 0,
  kPageRightSpeaks = 1,
  kPageBothLit = 2,     // the story lights both; in a stage both are dimmed
  kPageLevelUp = 9999,  // the story runs the level-up screen; in a stage an ordinary page
};

constexpr int32_t kPortraitCount = 16;
// A row holds at most this many bytes; a double-byte character that would not fit begins the next row.
constexpr int32_t kDialogueRowBytes = 59;
// Row k stands at y 300 + 30k. The window holds the rest of the header line (row 0) and four lines below
// it; a fifth line is drawn under the window at y 450. Row 6 would stand at y 480, below the screen's
// last line, so that it and every later row draw nothing: they are read past and not kept.
constexpr int32_t kDialogueShownRows = 6;

constexpr int32_t kStageWindowOpacity = 100;
constexpr int32_t kStoryWindowOpacity = 180;

struct DialoguePage {
  int32_t left = 0;   // portrait ids 1 to 16; anything else shows no portrait
  int32_t right = 0;  // drawn mirrored
  int32_t mode = kPageLeftSpeaks;
  int32_t rowCount = 0;                              // rows kept, at most kDialogueShownRows
  std::array<std::string, kDialogueShownRows> rows;  // Shift-JIS bytes
};

// Reads the header "<#L #R #M>" at the file's position. Values the header does not hold stay 0.
void ReadDialogueHeader(int file, DialoguePage* page);
// Reads the page's rows after its header, up to the next page's "<" (left unread) or the end of the file.
void ReadDialogueRows(int file, DialoguePage* page);
// The header and the rows of the page at the file's position.
void ReadDialoguePage(int file, DialoguePage* page);

// The two portraits, each at full brightness when lit, else dimmed to half.
void DrawDialoguePortraits(const DialoguePage& page, bool leftLit, bool rightLit);
// The message window, dimmed and blended at the given opacity (0-255), with the page's rows in white.
// Leaves the tint at full brightness and blending off.
void DrawDialogueWindow(const DialoguePage& page, int32_t windowOpacity);
