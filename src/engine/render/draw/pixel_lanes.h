/// Arithmetic on four premultiplied pixels at once, in the compiler's portable vector types.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>

namespace pan::lanes {

constexpr int kCount = 4;

using Pixels = uint32_t __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));
/// Two channels of each pixel, with room to multiply them by a weight from 0 to 256.
using Wide = uint16_t __attribute__((vector_size(16)));

/// Blue with red, and green with alpha.
struct Channels {
  Wide even;
  Wide odd;
};

/// The first `count` pixels, from one to four; the other lanes hold copies.
inline Pixels Load(const uint32_t* from, int count) {
  if (count < kCount) return Pixels{from[0], from[count > 1], from[count - 1], from[0]};
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}

inline void Store(uint32_t* to, Pixels pixels, int count) {
  if (count == kCount) {
    std::memcpy(to, &pixels, sizeof pixels);
    return;
  }
  to[0] = pixels[0];
  if (count > 1) to[1] = pixels[1];
  if (count > 2) to[2] = pixels[2];
}

/// The pixels at four places, and their neighbours to the right.
inline std::pair<Pixels, Pixels> GatherPairs(const uint32_t* from, Pixels at) {
  const auto pair = [&](int lane) {
    uint64_t both;
    std::memcpy(&both, from + at[lane], sizeof both);
    return both;
  };
  const auto first = Pixels(Halves{pair(0), pair(1)});
  const auto second = Pixels(Halves{pair(2), pair(3)});
  return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

inline bool IsClear(Pixels pixels) { return (Halves(pixels)[0] | Halves(pixels)[1]) == 0; }

inline Channels Unpack(Pixels pixels) { return {Wide(pixels) & 0xff, Wide(pixels) >> 8}; }
inline Pixels Pack(Channels channels) { return Pixels(channels.even | channels.odd << 8); }

/// One weight a pixel, for both of its channels.
inline Wide Spread(Pixels weights) { return Wide(weights | weights << 16); }
/// From 0..255 to 0..256, so that a full byte multiplies by exactly one.
inline Wide ToWeight(Wide bytes) { return bytes + (bytes >> 7); }

inline Channels Multiply(Channels channels, Channels weights) {
  return {(channels.even * weights.even + 127) >> 8, (channels.odd * weights.odd + 127) >> 8};
}

inline Channels Mix(Channels from, Channels to, Wide weight) {
  const Wide rest = 256 - weight;
  return {(from.even * rest + to.even * weight + 127) >> 8, (from.odd * rest + to.odd * weight + 127) >> 8};
}

inline Pixels Over(Pixels source, Pixels backdrop) {
  const Wide rest = ToWeight(Spread(~source >> 24));
  const Channels behind = Multiply(Unpack(backdrop), {rest, rest});
  const Channels front = Unpack(source);
  const auto saturate = [](Wide sum) { return sum - (sum >> 8); };
  return Pack({saturate(front.even + behind.even), saturate(front.odd + behind.odd)});
}

}  // namespace pan::lanes
