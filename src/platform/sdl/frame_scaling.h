// Putting the 640 x 480 frame into a window of any size: as large as fits with its aspect ratio kept,
// centred between black bars, and sharp. A whole multiple of the frame is drawn with nearest-neighbour
// sampling, every pixel an exact square; any other size is first enlarged by the largest whole
// multiple that fits (nearest-neighbour) and then scaled smoothly the rest of the way, so that strokes
// keep an even width instead of some being one window pixel wider than others.
#pragma once

#include <SDL.h>

// Where the frame goes in a window of w x h pixels.
SDL_Rect Letterbox(int w, int h);

// With a graphics processor: draws the frame's texture into the renderer's window. False when SDL fails.
bool DrawFrameScaled(SDL_Renderer* renderer, SDL_Texture* frame);

// Without one: copies the frame into the window's own surface. False when SDL fails.
bool CopyFrameScaled(SDL_Surface* frame, SDL_Surface* window);

// Lets go of the enlarged copies kept between frames; before their renderer goes.
void ReleaseScaledCopies();
