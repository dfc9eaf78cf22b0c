// The 640 x 480 frame that the renderer draws into and the backends show, and the pixel and bitmap-row
// writes that the text drawing ends in (clipping, tint and blend applied there).
#pragma once

#include <cstdint>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The frame's pixels, row by row, each 0x00RRGGBB, as drawn so far: rows that ClearScreen cleared and no
// draw has reached since are black. Writing through the pointer is allowed until the next ClearScreen.
uint32_t* FramePixels();

// Puts one pixel of colour 0x00RRGGBB at (x, y) with the current tint and blend; outside the frame
// it is dropped. coverage (0..255) is the picture's own alpha for pixels with an alpha channel.
void PlotPixel(int x, int y, uint32_t color, int coverage = 255);

// Puts the pixels of one row of a one-bit bitmap (width bits, the first pixel in the top bit of the first
// byte) with their left end at (x, y), each as PlotPixel would put it in colour 0x00RRGGBB; unset bits
// leave the frame as it is.
void PlotBitmapRow(int64_t x, int y, const uint8_t* bits, int width, uint32_t color);

// Back to the start state: black frame, tint (255, 255, 255), no blending. Called by InitializePlatform.
void ResetRenderer();

// Forgets every loaded picture (ShutdownPlatform).
void ReleaseAllImages();
