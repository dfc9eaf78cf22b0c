// Whole files in memory, read in chunks with the size held to a limit.
#include "file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool ReadWholeFile(const char* path, size_t maxBytes, std::vector<unsigned char>* bytes, bool* tooLarge) {
  if (tooLarge != nullptr) *tooLarge = false;
  if (path == nullptr) return false;
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    if (tooLarge != nullptr) *tooLarge = true;
    close(fd);
    return false;
  }
  bytes->clear();
  bytes->reserve(static_cast<size_t>(info.st_size));
  unsigned char chunk[65536];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      close(fd);
      return false;
    }
    if (got == 0) break;
    // A file that grows past the limit while it is read is too large as well.
    if (bytes->size() + static_cast<size_t>(got) > maxBytes) {
      if (tooLarge != nullptr) *tooLarge = true;
      close(fd);
      return false;
    }
    bytes->insert(bytes->end(), chunk, chunk + got);
  }
  close(fd);
  return true;
}
