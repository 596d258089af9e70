#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/picture_source.h"

namespace pan {

/// A picture rasterised at one size.
struct Texture {
  /// Filtering reads texels in squares of four.
  static constexpr int kLeastSide = 2;

  /// What one row holds, so that drawing can skip the empty ends and copy the solid middle.
  struct Run {
    int start = 0;
    int opaqueStart = 0;
    int opaqueEnd = 0;
    int end = 0;
  };

  Bitmap bitmap;
  std::vector<Run> rows;
};

/// Keeps the rasters of recent frames, and drops the least recently used once they outgrow a budget.
class TextureCache {
 public:
  /// The texture has its size at once, and its pixels after `FinishFrame`. `grey` goes from 0 to 1.
  std::shared_ptr<const Texture> Get(const PictureSource& source, PixelSize size, float grey);

  /// Paints the frame's new textures, several at a time, and evicts. What the frame uses is never evicted.
  void FinishFrame(size_t budgetBytes);

  size_t ByteCount() const { return bytes; }
  /// How many textures have been painted so far.
  int PaintCount() const { return paintCount; }

 private:
  using Key = std::tuple<const PictureSource*, int, int, int>;
  struct Entry {
    std::weak_ptr<const PictureSource> source;
    std::shared_ptr<Texture> texture;
    uint64_t lastFrame = 0;
  };
  struct Job {
    std::shared_ptr<const PictureSource> source;
    std::shared_ptr<Texture> texture;
    float grey = 0;
  };

  void PaintPending();
  void Evict(size_t budgetBytes);

  std::map<Key, Entry> entries;
  std::vector<Job> pending;
  uint64_t frame = 0;
  size_t bytes = 0;
  int paintCount = 0;
};

/// `color` moved towards the grey of the same brightness.
Color Greyed(Color color, float amount);

}  // namespace pan
