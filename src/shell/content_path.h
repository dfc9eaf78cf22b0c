// Where the game's content lives: every picture, sound and text file it reads lies in the folder sozai
// of the working directory.
#pragma once

#include <string>

// The path of a content file named from the content folder ("kusa.png", "se/clear1.mp3").
std::string ContentPath(const std::string& name);
