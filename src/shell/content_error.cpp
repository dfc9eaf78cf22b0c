// Reports a malformed content file in a message box titled "error" (also printed on stderr) and ends
// the program.
#include "shell/content_error.h"

#include <cstdio>

#include "platform.h"

void ReportContentError(const char* file, int line, const char* what) {
  char text[1024];
  if (line > 0) {
    std::snprintf(text, sizeof text, "%s:%d: %s", file, line, what);
  } else {
    std::snprintf(text, sizeof text, "%s: %s", file, what);
  }
  ShowMessageBox("error", text);
  ExitProgram(1);
}

int NextTokenLine(int file) {
  ScanFile(file, " ");
  return QueryFileLine(file);
}
