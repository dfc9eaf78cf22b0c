// Reading a whole file into memory, for the picture decoders and the text-file reader.
#pragma once

#include <cstddef>
#include <vector>

// Replaces bytes with the file's contents. False for anything but a readable regular file of at most
// maxBytes bytes: a directory cannot be read and a pipe could keep the game waiting. When tooLarge is
// given, it tells a regular file over the limit (true) from every other failure.
bool ReadWholeFile(const char* path, size_t maxBytes, std::vector<unsigned char>* bytes,
                   bool* tooLarge = nullptr);
