// The sound volume scale: 0..255 mapped onto decibels, and from there onto SDL_mixer's 0..128.
#pragma once

#include <cmath>

// The scale spans 50 dB: 255 is full volume, every step below it takes 50/255 dB off, and 0 is
// silence. The game's 120 lands at about -26.5 dB (a quiet but clearly audible effect), 250 at
// about -1 dB.
constexpr int kMixerFullVolume = 128;  // MIX_MAX_VOLUME
constexpr double kVolumeRangeDecibels = 50.0;

inline double SoundVolumeDecibels(int volume) { return (volume - 255) / 255.0 * kVolumeRangeDecibels; }

// The mixer volume for a volume on the game's scale (clamped to 0..255). Every volume above 0 keeps
// at least the mixer's smallest step, so only 0 is silent and the scale never runs backwards.
inline int MixerVolume(int volume) {
  if (volume <= 0) return 0;
  if (volume >= 255) return kMixerFullVolume;
  const double gain = std::pow(10.0, SoundVolumeDecibels(volume) / 20.0);
  const int mixer = static_cast<int>(std::lround(gain * kMixerFullVolume));
  return mixer < 1 ? 1 : mixer;
}
