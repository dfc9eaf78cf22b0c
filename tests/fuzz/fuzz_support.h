// What the fuzz targets share: a scratch working directory with a content folder, the input written as a
// file, running a reader that may end the program, and the promises every reader keeps whatever it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "headless.h"

namespace fuzz {

// Makes a fresh folder (in /dev/shm where there is one, else /tmp), with an empty sozai/ in it, the
// working directory; removed at exit.
void EnterScratchDir();

// Replaces the file's contents with the input.
void WriteInput(const char* path, const uint8_t* data, size_t size);

// Ends the run with a message on stdout; libFuzzer keeps the input as a finding.
[[noreturn]] void Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The exit code with which the reader ended the program, or kReturned when it came back.
constexpr int kReturned = -1;
template <typename Reader>
int RunReader(Reader&& reader) {
  HeadlessReset();
  try {
    reader();
  } catch (const HeadlessExit& exit) {
    return exit.code;
  }
  return kReturned;
}

// A reader that ended the program with code 1 reported exactly once, in an error box naming the file; one
// that came back or ended silently (code 0) reported nothing. No other end is allowed.
void ExpectReportOf(int exitCode, const std::string& file);

// Every text file that was opened has been closed again, also on the way out of a report.
void ExpectNoOpenTextFiles();

}  // namespace fuzz
