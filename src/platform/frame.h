// The 640 x 480 frame that the renderer draws into and the backends show, and the pixel write that
// every drawing operation ends in (clipping, tint and blend applied there).
#pragma once

#include <cstdint>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The frame's pixels, row by row, each 0x00RRGGBB.
uint32_t* FramePixels();

// Puts one pixel of colour 0x00RRGGBB at (x, y) with the current tint and blend; outside the frame
// it is dropped. coverage (0..255) is the picture's own alpha for pixels with an alpha channel.
void PlotPixel(int x, int y, uint32_t color, int coverage = 255);

// Back to the start state: black frame, tint (255, 255, 255), no blending. Called by InitializePlatform.
void ResetRenderer();

// Forgets every loaded picture (ShutdownPlatform).
void ReleaseAllImages();
