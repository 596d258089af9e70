/*
 * Holds pictures as premultiplied pixels and converts them from PNG or JPEG bytes, to PNG and to
 * single colours. Files carry straight alpha, so decoding multiplies the colour by alpha through
 * `ToPixel`, while encoding and `At` divide it out again. Bytes that can't be decoded give no
 * bitmap, but misuse and failed output throw.
 */
#include "engine/render/bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <fstream>

#include "engine/base/error.h"
#include "engine/render/owned.h"

namespace pan {
namespace {

// Caps a decoded picture at 64 MiB of pixels, and lies below `kMaxSide`, so `FromPixbuf` never
// asks for too large a bitmap.
constexpr int kMaxDecodedSide = 4096;

uint32_t ToByte(float channel) { return static_cast<uint32_t>(Clamp01(channel) * 255 + 0.5f); }

/// Only these two decoders ever see bytes from outside.
const char* FormatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return "png";
  if (bytes.starts_with("\xff\xd8")) return "jpeg";
  return nullptr;
}

// Runs once the header has told the size, before the pixels are decoded. A size of zero tells the
// decoder that no pixels are wanted.
void RefuseIfHuge(GdkPixbufLoader* loader, int width, int height, void*) {
  if (std::max(width, height) > kMaxDecodedSide) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Bitmap FromPixbuf(const GdkPixbuf* pixbuf) {
  Bitmap bitmap(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  for (int y = 0; y < bitmap.Height(); ++y) {
    // Rows may end in padding, so each starts from the row stride rather than where the last one
    // stopped.
    const uint8_t* from = gdk_pixbuf_read_pixels(pixbuf) + static_cast<size_t>(y) * gdk_pixbuf_get_rowstride(pixbuf);
    for (int x = 0; x < bitmap.Width(); ++x, from += channels) {
      const float alpha = channels == 4 ? from[3] / 255.f : 1;
      bitmap.Row(y)[x] = ToPixel(Color::Rgb(from[0] << 16 | from[1] << 8 | from[2], alpha));
    }
  }
  return bitmap;
}

/// Red, green, blue and alpha bytes, not premultiplied.
std::vector<uint8_t> StraightBytes(const std::vector<uint32_t>& pixels) {
  std::vector<uint8_t> bytes(pixels.size() * 4);
  uint8_t* to = bytes.data();
  for (const uint32_t pixel : pixels) {
    const uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      // Dividing by alpha is rounded to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128
      // = 128. Alpha 0 would divide by zero, and the cap holds a channel that exceeds its alpha.
      const uint32_t channel = pixel >> shift & 0xff;
      *to++ = alpha == 0 || alpha == 255 ? channel : std::min((channel * 255 + alpha / 2) / alpha, 255u);
    }
    *to++ = alpha;
  }
  return bytes;
}

}  // namespace

// Multiplies before rounding, so no channel exceeds the alpha byte. Red at alpha 0.5 gives 127.5,
// rounded to 128 in both: 0x80800000.
uint32_t ToPixel(Color color) {
  const float alpha = Clamp01(color.a);
  const auto premultiplied = [&](float channel) { return ToByte(Clamp01(channel) * alpha); };
  return ToByte(alpha) << 24 | premultiplied(color.r) << 16 | premultiplied(color.g) << 8 | premultiplied(color.b);
}

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
  if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide) {
    throw Error("a bitmap cannot be {} x {}", width, height);
  }
  pixels.resize(static_cast<size_t>(width) * height);
}

Bitmap::Bitmap(int width, int height, Color color) : Bitmap(width, height) {
  std::ranges::fill(pixels, ToPixel(color));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const char* format = FormatOf(bytes);
  if (!format) return std::nullopt;
  const Owned<GdkPixbufLoader, g_object_unref> loader(gdk_pixbuf_loader_new_with_type(format, nullptr));
  if (!loader) return std::nullopt;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(RefuseIfHuge), nullptr);
  const auto* data = reinterpret_cast<const guchar*>(bytes.data());
  const bool written = gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr);
  // Closing parses what is left and can report a partial file, so its result counts as well as the
  // write's.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!written || !closed || !pixbuf) return std::nullopt;
  return FromPixbuf(pixbuf);
}

std::string Bitmap::EncodePng() const {
  if (IsEmpty()) throw Error("an empty bitmap has no PNG");
  const std::vector<uint8_t> bytes = StraightBytes(pixels);
  // The pixbuf borrows `bytes` without copying, so the vector must outlive it.
  const Owned<GdkPixbuf, g_object_unref> pixbuf(
      gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, true, 8, width, height, width * 4, nullptr, nullptr));
  char* buffer = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "png", nullptr, "compression", "2", nullptr)) {
    throw Error("cannot encode a PNG of {} x {}", width, height);
  }
  const Owned<char, g_free> owner(buffer);
  // Copied by length, since PNG data contains zero bytes, before `owner` frees the buffer.
  return {buffer, size};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  out << EncodePng();
  // Closing flushes, so a write that fails only then is still seen below.
  out.close();
  if (!out) throw Error("cannot write {}", file.string());
}

Color Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) throw Error("no pixel {}, {} in {} x {}", x, y, width, height);
  const uint32_t pixel = Row(y)[x];
  const float alpha = (pixel >> 24) / 255.f;
  // Nothing is left of the colour at alpha 0, and dividing would fail.
  if (alpha == 0) return {0, 0, 0, 0};
  const Color premultiplied = Color::Rgb(pixel);
  return {premultiplied.r / alpha, premultiplied.g / alpha, premultiplied.b / alpha, alpha};
}

}  // namespace pan
