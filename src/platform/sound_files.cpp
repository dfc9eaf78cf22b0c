// The first bytes of the sound files the game plays.
#include "sound_files.h"

#include <cstdio>
#include <cstring>

bool LooksLikeSoundFile(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  unsigned char head[12] = {};
  const size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  // WAV takes all twelve bytes: "RIFF", a four-byte size, then "WAVE".
  if (got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) return true;
  if (got >= 4 && std::memcmp(head, "OggS", 4) == 0) return true;
  if (got >= 3 && std::memcmp(head, "ID3", 3) == 0) return true;
  // An untagged MP3 opens on a frame sync: eleven set bits, 0xFF and the next byte's top three.
  return got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}
