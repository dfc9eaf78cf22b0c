// Content paths: the one place that knows the content folder.
#include "shell/content_path.h"

std::string ContentPath(const std::string& name) { return "./sozai/" + name; }
