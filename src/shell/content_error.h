// How a malformed content file is reported: once, with the file, the place and what was expected; then
// the program ends with a non-zero status.
#pragma once

[[noreturn]] void ReportContentError(const char* file, int line, const char* what);
