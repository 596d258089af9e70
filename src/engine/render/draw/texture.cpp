/*
 * Hands out textures at once and paints them together when the frame ends. `Get` finds or makes an
 * entry and queues a job for each new texture; `FinishFrame` paints the queue, evicts, and only
 * then advances the frame number, by which eviction tells what is still in use.
 */
#include "engine/render/draw/texture.h"

#include <span>

#include "engine/base/error.h"
#include "engine/render/draw/parallel.h"

namespace pan {
namespace {

constexpr float kGreySteps = 4;
constexpr int kPaintThreads = 4;

void TurnGrey(Bitmap& bitmap, float amount) {
  for (uint32_t& pixel : std::span(bitmap.Row(0), bitmap.ByteCount() / sizeof(uint32_t))) {
    // Greying is linear, so it works on premultiplied channels as they are.
    if (pixel != 0) pixel = (pixel & 0xff000000) | (ToPixel(Greyed(Color::Rgb(pixel), amount)) & 0xffffff);
  }
}

Texture::Run Survey(const uint32_t* row, int width) {
  const auto isOpaque = [&](int x) { return row[x] >> 24 == 0xff; };
  // A row of clear, half, solid, solid, half, clear gives 1, 2, 4, 5 for start, opaqueStart,
  // opaqueEnd, end. A clear row gives zeros, and only the first solid stretch counts.
  Texture::Run run{.end = width};
  while (run.end > 0 && row[run.end - 1] == 0) --run.end;
  while (run.start < run.end && row[run.start] == 0) ++run.start;
  run.opaqueStart = run.start;
  while (run.opaqueStart < run.end && !isOpaque(run.opaqueStart)) ++run.opaqueStart;
  run.opaqueEnd = run.opaqueStart;
  while (run.opaqueEnd < run.end && isOpaque(run.opaqueEnd)) ++run.opaqueEnd;
  return run;
}

}  // namespace

Color Greyed(Color color, float amount) {
  const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return Lerp(color, {brightness, brightness, brightness, color.a}, amount);
}

std::shared_ptr<const Texture> TextureCache::Get(const PictureSource& source, PixelSize size, float grey) {
  size = {std::max(size.width, Texture::kLeastSide), std::max(size.height, Texture::kLeastSide)};
  // A grey of 0.4 becomes step 2 and is painted as 0.5, so a fade makes at most five rasters of
  // one size.
  const int greyStep = static_cast<int>(std::lround(Clamp01(grey) * kGreySteps));
  Entry& entry = entries[{&source, size.width, size.height, greyStep}];
  // True for an entry just made, and for one whose source has died and left its address, part of
  // the key, to another.
  if (entry.source.expired()) {
    entry.texture = std::make_shared<Texture>(Bitmap(size.width, size.height), std::vector<Texture::Run>(size.height));
    entry.source = source.weak_from_this();
    pending.push_back({source.shared_from_this(), entry.texture, greyStep / kGreySteps});
  }
  entry.lastFrame = frame;
  return entry.texture;
}

void TextureCache::FinishFrame(size_t budgetBytes) {
  PaintPending();
  Evict(budgetBytes);
  ++frame;
}

void TextureCache::PaintPending() {
  std::ranges::sort(pending, std::greater(), [](const Job& job) { return job.texture->bitmap.ByteCount(); });
  // One source may be painted at two sizes at once, so `Paint` must bear concurrent calls; each
  // job writes only to its own texture.
  ParallelFor(static_cast<int>(pending.size()), kPaintThreads, [&](int index) {
    const Job& job = pending[index];
    Bitmap& bitmap = job.texture->bitmap;
    Guarded([&] { job.source->Paint(bitmap); });
    if (job.grey > 0) TurnGrey(bitmap, job.grey);
    for (int y = 0; y < bitmap.Height(); ++y) job.texture->rows[y] = Survey(bitmap.Row(y), bitmap.Width());
  });
  paintCount += static_cast<int>(pending.size());
  pending.clear();
}

void TextureCache::Evict(size_t budgetBytes) {
  std::erase_if(entries, [](const auto& item) { return item.second.source.expired(); });
  bytes = 0;
  for (const auto& [key, entry] : entries) bytes += entry.texture->bitmap.ByteCount();
  if (bytes <= budgetBytes) return;

  std::vector<std::pair<uint64_t, Key>> idle;
  for (const auto& [key, entry] : entries) {
    // What this frame used stays, even if the total then exceeds the budget. The rest sorts by
    // frame, oldest first.
    if (entry.lastFrame != frame) idle.emplace_back(entry.lastFrame, key);
  }
  std::ranges::sort(idle);
  for (const auto& [lastFrame, key] : idle) {
    if (bytes <= budgetBytes) break;
    bytes -= entries.extract(key).mapped().texture->bitmap.ByteCount();
  }
}

}  // namespace pan
