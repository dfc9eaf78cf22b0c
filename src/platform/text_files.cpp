// The content text-file reader: a file is read whole into memory on opening, then read as Shift-JIS
// bytes by a small scanf (decimal integers and literal bytes), by rows, by bytes, with seeking.
// A handle that failed to open (0) or is unknown reads as an empty file; a file over the size limit is
// reported as too large and ends the program.
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "file_reading.h"
#include "platform.h"

namespace {

// Content files are a few kilobytes; anything near this is not one of them.
constexpr long long kMaxFileBytes = 64LL * 1024 * 1024;
constexpr int kEndOfFileByte = 0xFF;

struct OpenFile {
  std::vector<unsigned char> bytes;
  size_t position = 0;

  bool AtEnd() const { return position >= bytes.size(); }
  int Peek(size_t ahead = 0) const { return position + ahead < bytes.size() ? bytes[position + ahead] : -1; }
};

// Slot i holds the file of handle i + 1; a closed slot is reused by a later open.
std::vector<std::optional<OpenFile>> openFiles;

// A failed or unknown handle reads as this file, which is always empty.
OpenFile emptyFile;

OpenFile& FileOf(int handle) {
  if (handle >= 1 && static_cast<size_t>(handle) <= openFiles.size() && openFiles[handle - 1])
    return *openFiles[handle - 1];
  emptyFile.bytes.clear();
  emptyFile.position = 0;
  return emptyFile;
}

bool IsSeparator(int byte) { return byte == ' ' || byte == '\r' || byte == '\n'; }

// Lead bytes of a Shift-JIS double-byte character, and the bytes that may follow one.
bool IsLeadByte(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool IsTrailByte(int byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

void SkipSeparators(OpenFile& file) {
  while (IsSeparator(file.Peek())) ++file.position;
}

// Reads "%d" at the current position: an optional sign and decimal digits. Values beyond the range of int
// are held at its limit. Returns false, reading nothing, when no digit follows.
bool ScanInteger(OpenFile& file, int* value) {
  size_t at = file.position;
  bool negative = false;
  if (at < file.bytes.size() && (file.bytes[at] == '-' || file.bytes[at] == '+')) {
    negative = file.bytes[at] == '-';
    ++at;
  }
  const size_t digitsStart = at;
  long long magnitude = 0;
  while (at < file.bytes.size() && file.bytes[at] >= '0' && file.bytes[at] <= '9') {
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (file.bytes[at] - '0');
    ++at;
  }
  if (at == digitsStart) return false;
  const long long signedValue = negative ? -magnitude : magnitude;
  *value = static_cast<int>(signedValue < INT_MIN ? INT_MIN : signedValue > INT_MAX ? INT_MAX : signedValue);
  file.position = at;
  return true;
}

// A file over the limit is no content file the game can use; unlike a missing one, it is reported.
[[noreturn]] void ReportTooLarge(const char* path) {
  char text[1024];
  std::snprintf(text, sizeof text, "%s: the file is too large: a content file holds at most %lld bytes", path,
                kMaxFileBytes);
  ShowMessageBox("error", text);
  ExitProgram(1);
}

}  // namespace

int OpenReadFile(const char* path, int /*flag*/) {
  if (!path) return 0;
  OpenFile file;
  bool tooLarge = false;
  if (!ReadWholeFile(path, kMaxFileBytes, &file.bytes, &tooLarge)) {
    if (tooLarge) ReportTooLarge(path);
    return 0;
  }
  for (size_t slot = 0; slot < openFiles.size(); ++slot) {
    if (!openFiles[slot]) {
      openFiles[slot] = std::move(file);
      return static_cast<int>(slot + 1);
    }
  }
  if (openFiles.size() >= static_cast<size_t>(INT_MAX)) return 0;
  openFiles.emplace_back(std::move(file));
  return static_cast<int>(openFiles.size());
}

int CloseReadFile(int file) {
  if (file < 1 || static_cast<size_t>(file) > openFiles.size() || !openFiles[file - 1]) return -1;
  openFiles[file - 1].reset();
  while (!openFiles.empty() && !openFiles.back()) openFiles.pop_back();
  return 0;
}

// As fscanf with %d and literal bytes only. A space, CR or LF in the format matches any run of spaces,
// CRs and LFs in the file, also none (a tab is no separator); a literal byte must match, else the scan
// stops before it. Returns the conversions stored, or -1 when the file ended before the first one.
int ScanFile(int handle, const char* format, ...) {
  OpenFile& file = FileOf(handle);
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  int stored = 0;
  bool ended = false;  // the file ended where the format wanted more
  const char* at = format;
  while (*at) {
    if (IsSeparator(static_cast<unsigned char>(*at))) {
      while (IsSeparator(static_cast<unsigned char>(*at))) ++at;
      SkipSeparators(file);
      continue;
    }
    if (at[0] == '%' && at[1] == 'd') {
      SkipSeparators(file);
      if (file.AtEnd()) {
        ended = true;
        break;
      }
      int value;
      if (!ScanInteger(file, &value)) break;
      int* out = va_arg(args, int*);
      if (out) *out = value;
      ++stored;
      at += 2;
      continue;
    }
    // A literal byte ("%%" stands for "%"); any other conversion is not supported and ends the scan.
    if (at[0] == '%' && at[1] != '%') break;
    const int literal = static_cast<unsigned char>(at[0]);
    at += at[0] == '%' ? 2 : 1;
    if (file.AtEnd()) {
      ended = true;
      break;
    }
    if (file.Peek() != literal) break;
    ++file.position;
  }
  va_end(args);
  return ended && stored == 0 ? -1 : stored;
}

// Reads the rest of the current line, at most size - 1 bytes, without its CR LF. A double-byte
// character is never split: one that would not fit whole begins the next read. A line that fills the
// row exactly also consumes its CR LF, so that it does not leave an empty row behind.
int ReadFileLine(char* buffer, int size, int handle) {
  OpenFile& file = FileOf(handle);
  if (!buffer || size <= 0) return -1;
  if (file.AtEnd()) {
    buffer[0] = '\0';
    return -1;
  }
  const size_t capacity = static_cast<size_t>(size) - 1;
  size_t length = 0;
  for (;;) {
    if (file.Peek() == '\r' && file.Peek(1) == '\n') {
      file.position += 2;
      break;
    }
    if (file.AtEnd() || length == capacity) break;
    const int byte = file.Peek();
    // A lead byte followed by a byte that cannot end its character stands alone.
    const bool pair = IsLeadByte(byte) && IsTrailByte(file.Peek(1));
    if (pair) {
      if (length + 2 > capacity) break;
      buffer[length++] = static_cast<char>(byte);
      buffer[length++] = static_cast<char>(file.Peek(1));
      file.position += 2;
    } else {
      buffer[length++] = static_cast<char>(byte);
      file.position += 1;
    }
  }
  buffer[length] = '\0';
  return 0;
}

int ReadFileByte(int handle) {
  OpenFile& file = FileOf(handle);
  if (file.AtEnd()) return kEndOfFileByte;
  return file.bytes[file.position++];
}

// origin 0: from the start, 1: from the current position, 2: from the end. The position stays within
// the file.
int SeekFile(int handle, long offset, int origin) {
  OpenFile& file = FileOf(handle);
  long long base;
  switch (origin) {
    case 0:
      base = 0;
      break;
    case 1:
      base = static_cast<long long>(file.position);
      break;
    case 2:
      base = static_cast<long long>(file.bytes.size());
      break;
    default:
      return -1;
  }
  const long long size = static_cast<long long>(file.bytes.size());
  // Offsets beyond any file's size are held there first, so that the sum cannot overflow.
  const long long step = offset < -kMaxFileBytes  ? -kMaxFileBytes - 1
                         : offset > kMaxFileBytes ? kMaxFileBytes + 1
                                                  : static_cast<long long>(offset);
  long long target = base + step;
  if (target < 0) target = 0;
  if (target > size) target = size;
  file.position = static_cast<size_t>(target);
  return 0;
}

int IsFileAtEnd(int handle) { return FileOf(handle).AtEnd() ? 1 : 0; }

int QueryFileLine(int handle) {
  const OpenFile& file = FileOf(handle);
  int line = 1;
  const size_t end = file.position < file.bytes.size() ? file.position : file.bytes.size();
  for (size_t i = 0; i < end; ++i) line += file.bytes[i] == '\n';
  return line;
}
