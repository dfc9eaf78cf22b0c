// Conversion between the Shift-JIS (CP932) bytes of the content text files and the program's UTF-8.
#pragma once

#include <cstddef>
#include <string>

// Each byte that starts no valid Shift-JIS character (and a lead byte cut off at the end) becomes "?";
// conversion goes on after it.
std::string ConvertShiftJisToUtf8(const char* bytes, size_t length);

// Each character that Shift-JIS cannot hold, and each byte that starts no valid UTF-8 character,
// becomes "?".
std::string ConvertUtf8ToShiftJis(const char* text, size_t length);
