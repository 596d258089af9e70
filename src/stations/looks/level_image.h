#pragma once

#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace pan {

/// A picture for each level, counted from 1.
class LevelPictures {
 public:
  /// "cafe/stations:pan" stands for "pan-1" to "pan-3", unless a picture has exactly that name and so serves at every
  /// level. Several names are one for each level.
  static LevelPictures Parse(std::string_view text);

  /// The nearest that there is, whatever a save may claim.
  Picture At(int level) const;

 private:
  std::vector<Picture> pictures;
};

/// An image that changes with an upgrade.
class LevelImage final : public Image {
 public:
  void Show(int level) { picture = sprites.At(level); }

  LevelPictures sprites;
  FIELDS(sprites)

 private:
  void OnLoaded() override { Show(1); }
};

/// Gives `node` the look of that level: each `LevelImage` on it or below it, and the skin of that number if its
/// animator has one.
void ShowLevel(Node& node, int level);

}  // namespace pan
