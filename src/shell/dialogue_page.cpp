// Reading a dialogue page from its script (header, then rows of at most 59 bytes up to the next "<") and
// drawing it: portraits, the message window and the rows.
#include "shell/dialogue_page.h"

#include "platform.h"
#include "shell/shared_resources.h"
#include "text_encoding.h"

namespace {

constexpr int kTransparent = 1;
constexpr int kDimmed = 128;
constexpr int kFull = 255;

constexpr int kLeftPortraitX = 30;
constexpr int kRightPortraitX = 330;
constexpr int kPortraitY = 100;

constexpr int kWindowLeft = 30, kWindowTop = 290, kWindowRight = 610, kWindowBottom = 450;
constexpr int kRowX = 40;
constexpr int kFirstRowY = 300;
constexpr int kRowStep = 30;

constexpr long kOneByteBack = -1;
constexpr int kFromHere = 1;

bool IsPortraitId(int32_t id) { return id >= 1 && id <= kPortraitCount; }

void SetGrey(int level) { SetTintColor(level, level, level); }

// Whether the next byte begins the next page; the byte itself is left unread either way.
bool NextPageBegins(int file) {
  const bool header = ReadFileByte(file) == '<';
  SeekFile(file, kOneByteBack, kFromHere);
  return header;
}

}  // namespace

void ReadDialogueHeader(int file, DialoguePage* page) {
  page->left = 0;
  page->right = 0;
  page->mode = kPageLeftSpeaks;
  ScanFile(file, "<#%d #%d #%d>", &page->left, &page->right, &page->mode);
}

// Every line is read, also past what the screen shows, so that the file is left at the next page.
void ReadDialogueRows(int file, DialoguePage* page) {
  page->rowCount = 0;
  for (std::string& row : page->rows) row.clear();
  // A header that ends the file has no byte after it to look at.
  if (IsFileAtEnd(file) || NextPageBegins(file)) return;
  char buffer[kDialogueRowBytes + 1];
  for (int32_t row = 0;; ++row) {
    ReadFileLine(buffer, sizeof buffer, file);
    if (row < kDialogueShownRows) {
      page->rows[row] = buffer;
      page->rowCount = row + 1;
    }
    if (IsFileAtEnd(file) || NextPageBegins(file)) return;
  }
}

void ReadDialoguePage(int file, DialoguePage* page) {
  ReadDialogueHeader(file, page);
  ReadDialogueRows(file, page);
}

void DrawDialoguePortraits(const DialoguePage& page, bool leftLit, bool rightLit) {
  SetGrey(leftLit ? kFull : kDimmed);
  if (IsPortraitId(page.left)) {
    DrawImage(kLeftPortraitX, kPortraitY + portraitOffsetY[page.left - 1], portraitGraph[page.left - 1],
              kTransparent);
  }
  SetGrey(rightLit ? kFull : kDimmed);
  if (IsPortraitId(page.right)) {
    DrawImageMirrored(kRightPortraitX, kPortraitY + portraitOffsetY[page.right - 1],
                      portraitGraph[page.right - 1], kTransparent);
  }
}

void DrawDialogueWindow(const DialoguePage& page, int32_t windowOpacity) {
  SetGrey(kDimmed);
  SelectBlendMode(kBlendAlpha, windowOpacity);
  DrawImageStretched(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, messageWindowGraph, kTransparent);
  SelectBlendMode(kBlendNone, 0);
  SetGrey(kFull);
  const uint32_t white = PackColor(255, 255, 255);
  for (int32_t k = 0; k < page.rowCount && k < kDialogueShownRows; ++k) {
    const std::string& row = page.rows[k];
    DrawTextAt(kRowX, kFirstRowY + kRowStep * k, ConvertShiftJisToUtf8(row.data(), row.size()).c_str(), white,
               0);
  }
}
