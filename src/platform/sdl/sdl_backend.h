// What the desktop backend's window, input and sound files share: start and stop of their parts and
// the events the window's message pump hands on.
#pragma once

#include <SDL.h>

// Input (sdl_input.cpp).
void OpenFirstController();
void CloseController();
void HandleControllerEvent(const SDL_Event& event);
void HandleKeyEvent(const SDL_Event& event);
void ReleaseAllKeys();

// Sound (sdl_sound.cpp). The device is opened by the first sound loaded; without one the game runs
// silent. CloseAudio forgets every sound.
void CloseAudio();
void PauseAudio(bool paused);

// System libraries (library_complaints.cpp): while SDL looks for a display or a sound device, the
// complaints of the libraries it tries are silenced; the game says in one line what it found.
void SilenceLibraryComplaints(bool silent);
