// The scratch folder, the input file and the shared checks of the fuzz targets.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform.h"

namespace fuzz {

namespace {

std::filesystem::path scratch;

void RemoveScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

// An empty file that is always there, opened to learn which handle the next open gets.
constexpr char kProbe[] = "probe.txt";

}  // namespace

void EnterScratchDir() {
  // The input is written as a file on every run: a memory file system keeps that off the disk.
  std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  pattern += "/perukatora-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder: %s", pattern.c_str());
  scratch = pattern;
  std::filesystem::create_directory(scratch / "sozai");
  std::filesystem::current_path(scratch);
  WriteInput(kProbe, nullptr, 0);
  std::atexit(RemoveScratchDir);
}

void WriteInput(const char* path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) Fail("cannot write %s", path);
  if (size > 0 && std::fwrite(data, 1, size, file) != size) Fail("cannot write %s", path);
  if (std::fclose(file) != 0) Fail("cannot write %s", path);
}

void Fail(const char* format, ...) {
  // Written to stdout: the fuzz runs close stderr, where the game's message boxes go.
  std::fputs("fuzz target: ", stdout);
  va_list args;
  va_start(args, format);
  std::vfprintf(stdout, format, args);
  va_end(args);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  std::abort();
}

void ExpectReportOf(int exitCode, const std::string& file) {
  const std::vector<std::string>& boxes = HeadlessMessageBoxes();
  if (exitCode == kReturned || exitCode == 0) {
    if (!boxes.empty()) Fail("a message without an error end: %s", boxes[0].c_str());
    return;
  }
  if (exitCode != 1) Fail("the program ended with code %d", exitCode);
  if (boxes.size() != 1) Fail("%zu messages for one error", boxes.size());
  const std::string start = "error: " + file + ":";
  if (boxes[0].compare(0, start.size(), start) != 0) {
    Fail("a report that does not name %s: %s", file.c_str(), boxes[0].c_str());
  }
}

void ExpectNoOpenTextFiles() {
  const int handle = OpenReadFile(kProbe, 0);
  CloseReadFile(handle);
  if (handle != 1) Fail("a text file was left open (the next handle is %d)", handle);
}

}  // namespace fuzz
