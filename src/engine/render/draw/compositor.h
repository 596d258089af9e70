#pragma once

#include <map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw/draw_list.h"

namespace pan {

/// Draws `list` with the processor alone. `target` is given the list's size, and keeps its memory if it has it already.
void Composite(const DrawList& list, Bitmap& target);

/// Pixels from `left` and `top` up to, but not including, `right` and `bottom`.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  int Area() const { return IsEmpty() ? 0 : (right - left) * (bottom - top); }
  bool operator==(const PixelBox&) const = default;
};

/// Keeps the last frame, and of each new one draws only where its list differs from the last: where an item
/// appeared, vanished, moved, changed or came to lie in a new order among the others. The pixels are those that
/// `Composite` gives.
class Compositor {
 public:
  static constexpr int kMostThreads = 6;

  /// The frame is drawn whole the next time.
  void Forget();

  /// Returns where the frame changed, without overlaps; empty when nothing did. A large change is shared among up to
  /// `threads` threads, which ends it sooner at some cost to the processor: fewer suit a frame that has time.
  const std::vector<PixelBox>& Draw(DrawList list, int threads = kMostThreads);

  const Bitmap& Frame() const { return frame; }
  /// How many of the list's first items are kept drawn in the backdrop; none at first.
  size_t BackdropItems() const { return backdropItems; }

 private:
  static constexpr int kLeastPatience = 20;
  static constexpr int kMostPatience = 640;

  void DropBackdrop();
  /// Carries what was counted for the last list's items over to the new one's: `depthNow` gives, for each index of
  /// the last list, the index in the new one at that depth.
  void FollowDepths(const std::vector<size_t>& depthNow);
  void WatchForBackdrop(const DrawList& list, const std::vector<std::pair<size_t, int>>& redrawn);

  DrawList last;
  bool known = false;
  Bitmap frame;
  std::vector<PixelBox> changed;
  /// The first `backdropItems` items of the last list, drawn over the background; none when that is 0.
  Bitmap backdrop;
  size_t backdropItems = 0;
  /// Over how many changed frames the changes are counted before a backdrop is chosen.
  int patience = kLeastPatience;
  int steadyFrames = 0;
  /// Changed frames since the backdrop was drawn.
  int backdropAge = 0;
  /// The area drawn again for each item's index over the frames counted, as the indices stand in the last list.
  std::map<size_t, int64_t> damageByItem;
  /// Of that, what lay below the backdrop.
  int64_t damageUnderBackdrop = 0;
};

}  // namespace pan
