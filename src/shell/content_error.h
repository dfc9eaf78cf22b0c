// How a malformed content file is reported: once, with the file, the place and what was expected; then
// the program ends with a non-zero status. And the line a report names.
#pragma once

[[noreturn]] void ReportContentError(const char* file, int line, const char* what);

// The line on which the next token of a content file begins: the separators before it are passed over
// first, so that a report names the line of the token that is wrong.
int NextTokenLine(int file);
