// The frame at the window's size: letterboxed, whole multiples with nearest-neighbour sampling, other
// sizes through the largest whole multiple that fits and a smooth scale from there.
#include "frame_scaling.h"

#include <cstdint>

#include "frame.h"

namespace {

// The enlarged frame of the last size that needed one, kept from frame to frame.
SDL_Texture* enlargedTexture = nullptr;  // with a graphics processor
SDL_Surface* enlargedSurface = nullptr;  // without one

// How many times the box holds the frame whole: at least once, so that a window smaller than the frame
// takes it at its own size and scales it down smoothly.
int WholeMultiple(const SDL_Rect& box) { return box.w < kScreenWidth ? 1 : box.w / kScreenWidth; }

bool IsWholeMultiple(const SDL_Rect& box) { return box.w % kScreenWidth == 0; }

// A render target of the frame times the multiple, smoothly scaled when drawn; nullptr where the
// renderer has no targets.
SDL_Texture* EnlargedTexture(SDL_Renderer* renderer, int multiple) {
  int w = 0;
  if (enlargedTexture) SDL_QueryTexture(enlargedTexture, nullptr, nullptr, &w, nullptr);
  if (w == kScreenWidth * multiple) return enlargedTexture;
  if (enlargedTexture) SDL_DestroyTexture(enlargedTexture);
  enlargedTexture = nullptr;
  if (!SDL_RenderTargetSupported(renderer)) return nullptr;
  enlargedTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                      kScreenWidth * multiple, kScreenHeight * multiple);
  if (enlargedTexture) SDL_SetTextureScaleMode(enlargedTexture, SDL_ScaleModeLinear);
  return enlargedTexture;
}

// A surface of the frame times the multiple in the window's format, which the smooth scale needs on
// both sides; nullptr where that format is not one of 32 bits, which the smooth scale cannot take.
SDL_Surface* EnlargedSurface(const SDL_PixelFormat* format, int multiple) {
  if (enlargedSurface && enlargedSurface->w == kScreenWidth * multiple &&
      enlargedSurface->format->format == format->format)
    return enlargedSurface;
  SDL_FreeSurface(enlargedSurface);
  enlargedSurface = nullptr;
  if (format->BytesPerPixel != 4) return nullptr;
  enlargedSurface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth * multiple, kScreenHeight * multiple,
                                                   format->BitsPerPixel, format->format);
  return enlargedSurface;
}

}  // namespace

SDL_Rect Letterbox(int w, int h) {
  SDL_Rect box;
  if (int64_t{w} * kScreenHeight <= int64_t{h} * kScreenWidth) {
    box.w = w;
    box.h = static_cast<int>(int64_t{w} * kScreenHeight / kScreenWidth);
  } else {
    box.h = h;
    box.w = static_cast<int>(int64_t{h} * kScreenWidth / kScreenHeight);
  }
  box.x = (w - box.w) / 2;
  box.y = (h - box.h) / 2;
  return box;
}

bool DrawFrameScaled(SDL_Renderer* renderer, SDL_Texture* frame) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
  const SDL_Rect box = Letterbox(w, h);
  SDL_Texture* shown = frame;  // the frame's own texture samples its nearest pixel
  if (!IsWholeMultiple(box)) {
    SDL_Texture* enlarged = EnlargedTexture(renderer, WholeMultiple(box));
    if (enlarged && SDL_SetRenderTarget(renderer, enlarged) == 0) {
      const bool drawn = SDL_RenderCopy(renderer, frame, nullptr, nullptr) == 0;
      if (SDL_SetRenderTarget(renderer, nullptr) != 0 || !drawn) return false;
      shown = enlarged;
    }
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  return SDL_RenderCopy(renderer, shown, nullptr, &box) == 0;
}

bool CopyFrameScaled(SDL_Surface* frame, SDL_Surface* window) {
  if (window->w == kScreenWidth && window->h == kScreenHeight)
    return SDL_BlitSurface(frame, nullptr, window, nullptr) == 0;
  SDL_Rect box = Letterbox(window->w, window->h);
  SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  SDL_Surface* enlarged =
      IsWholeMultiple(box) ? nullptr : EnlargedSurface(window->format, WholeMultiple(box));
  // SDL's scaled blit samples the nearest pixel.
  if (!enlarged) return SDL_BlitScaled(frame, nullptr, window, &box) == 0;
  return SDL_BlitScaled(frame, nullptr, enlarged, nullptr) == 0 &&
         SDL_SoftStretchLinear(enlarged, nullptr, window, &box) == 0;
}

void ReleaseScaledCopies() {
  if (enlargedTexture) SDL_DestroyTexture(enlargedTexture);
  SDL_FreeSurface(enlargedSurface);
  enlargedTexture = nullptr;
  enlargedSurface = nullptr;
}
