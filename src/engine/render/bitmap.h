#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace pan {

/// Pixels in memory, row after row from the top, each 0xAARRGGBB with the colour premultiplied by the alpha.
class Bitmap {
 public:
  static constexpr int kMaxSide = 16384;

  Bitmap() = default;
  /// Transparent. Throws when a side is negative or above `kMaxSide`.
  Bitmap(int width, int height);
  Bitmap(int width, int height, Color color);

  /// The picture in the bytes of a PNG or JPEG file; nothing when they are neither, are damaged or are absurdly large.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }
  size_t ByteCount() const { return pixels.size() * sizeof(uint32_t); }

  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
  /// Throws outside the bitmap.
  Color At(int x, int y) const;

  bool operator==(const Bitmap&) const = default;

 private:
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

/// `color` in the form of a bitmap's pixel.
uint32_t ToPixel(Color color);

}  // namespace pan
