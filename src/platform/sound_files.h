// Telling a sound file from anything else by its first bytes, for both backends' LoadSound.
#pragma once

// Whether the file can be read and begins as a WAV, Ogg or MP3 file does (with or without an ID3 tag).
bool LooksLikeSoundFile(const char* path);
