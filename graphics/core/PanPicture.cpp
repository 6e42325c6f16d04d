/*
 * Tracks the pan picture by counting view moves: each replay notes the count it began at, so
 * Behind and UntilReplay compare counts, not positions.
 */
#include "graphics/core/PanPicture.h"

#include <algorithm>

void PanPicture::Begin() {
  if (Active)
    return;
  Active = true;
  Released = false;
}

void PanPicture::End() {
  Active = false;
  // A release counts only if the view moved after the last replay began.
  Released = Begun != Moves;
}

bool PanPicture::Resized(std::int64_t now) {
  if (Took <= AtOnce)
    return true;
  Moved();
  Resizing = true;
  ResizedAt = now;
  return false;
}

void PanPicture::ReplayBegun(std::int64_t now) {
  Begun = Moves;
  BeganAt = now;
  Released = false;
  Resizing = false;
}

void PanPicture::ReplayEnded(std::int64_t now) {
  Shown = Begun;
  EndedAt = now;
  Took = now - BeganAt;
}

std::int64_t PanPicture::UntilReplay(std::int64_t now) const {
  if (!Behind())
    return -1;
  if (Released)
    return 0;
  // For example, with Took 300 the next replay waits 600 ms after the last ended; with Took 20,
  // ReplayInterval's 100 ms rules.
  std::int64_t due = EndedAt + std::max(ReplayInterval, 2 * Took);
  if (Resizing)
    due = std::min(due, ResizedAt + Settle);
  return std::max<std::int64_t>(due - now, 0);
}
