/*
 * Shows a frame's draw list in an SDL window in one of two ways. The processor path has the
 * compositor paint a bitmap in memory, then converts the changed boxes into the window's surface
 * and tells SDL to show just those. The graphics card path uploads a texture the first time it is
 * drawn, cuts shapes into triangles and draws the whole list again each frame. Both keep state
 * between frames: the surface and size last shown, or the textures already uploaded.
 */
#include "engine/render/window/presenter.h"

#include <SDL.h>

#include "engine/render/draw/compositor.h"
#include "engine/render/draw/texture.h"
#include "engine/render/owned.h"

namespace pan {
namespace {

constexpr int kBytesPerPixel = sizeof(uint32_t);

class ProcessorPresenter final : public Presenter {
 public:
  explicit ProcessorPresenter(SDL_Window* window) : window(window) {}

  PixelSize Size() const override {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
  }

  void Present(const DrawList& list, bool whole, bool unhurried) override {
    // Asked for anew on each call, since SDL invalidates the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const std::vector<PixelBox>& changed = compositor.Draw(list, unhurried ? 1 : Compositor::kMostThreads);
    const Bitmap& frame = compositor.Frame();
    // Frame and surface can differ in size, so only the part that both have is copied.
    const PixelBox all{0, 0, std::min(frame.Width(), surface->w), std::min(frame.Height(), surface->h)};
    // A new surface starts with nothing on it.
    whole |= std::exchange(shownOn, surface) != surface ||
             std::exchange(shownSize, {all.right, all.bottom}) != PixelSize{all.right, all.bottom};
    const std::vector<PixelBox> boxes = whole ? std::vector{all} : changed;
    rects.clear();
    for (const PixelBox& box : boxes) {
      const PixelBox part{box.left, box.top, std::min(box.right, all.right), std::min(box.bottom, all.bottom)};
      if (part.IsEmpty()) continue;
      const int bytes = SDL_BYTESPERPIXEL(surface->format->format);
      // Both pointers are moved to the box's top left corner, while each pitch stays that of a
      // full row, so the conversion steps over the pixels beside the box.
      SDL_ConvertPixels(part.right - part.left, part.bottom - part.top, SDL_PIXELFORMAT_RGB888,
                        frame.Row(part.top) + part.left, frame.Width() * kBytesPerPixel, surface->format->format,
                        static_cast<uint8_t*>(surface->pixels) + part.top * surface->pitch + part.left * bytes,
                        surface->pitch);
      rects.push_back({part.left, part.top, part.right - part.left, part.bottom - part.top});
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  }

 private:
  SDL_Window* window;
  Compositor compositor;
  // Only compared with the current surface, never read through, as SDL may have freed it by then.
  SDL_Surface* shownOn = nullptr;
  PixelSize shownSize;
  std::vector<SDL_Rect> rects;
};

// The result is source + destination * (1 - source alpha), for colour and alpha alike. White at
// half cover is stored as 0.5, so over white it gives 0.5 + 1 * 0.5 = 1.
SDL_BlendMode PremultipliedOver() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Color color) {
  const uint32_t pixel = ToPixel(color);
  // The pixel is laid out as ARGB: 0x80402010 gives alpha 0x80, red 0x40, green 0x20 and blue
  // 0x10.
  const auto byte = [&](int shift) { return static_cast<uint8_t>(pixel >> shift); };
  return {byte(16), byte(8), byte(0), byte(24)};
}

class GraphicsCardPresenter final : public Presenter {
 public:
  explicit GraphicsCardPresenter(Owned<SDL_Renderer, SDL_DestroyRenderer> renderer) : renderer(std::move(renderer)) {}

  PixelSize Size() const override {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
  }

  /// The back buffer holds nothing once presented, so every frame is drawn whole.
  void Present(const DrawList& list, bool, bool) override {
    // Uploads are keyed by address, which a new texture can reuse once the old one is gone.
    // Clearing out expired entries before drawing keeps such a texture from being given the old
    // one's copy.
    std::erase_if(uploads, [](const auto& upload) { return upload.second.original.expired(); });
    const SDL_Color background = ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer.get());
    for (const DrawItem& item : list.items) Draw(item);
    SDL_RenderPresent(renderer.get());
  }

 private:
  struct Upload {
    // Weak, so that the cache does not keep a texture alive after its last user.
    std::weak_ptr<const Texture> original;
    Owned<SDL_Texture, SDL_DestroyTexture> copy;
  };

  void Draw(const DrawItem& item) {
    SDL_Texture* texture = item.texture ? Uploaded(item.texture) : nullptr;
    if (item.texture && !texture) return;
    // Without a texture, a size of 1 by 1 keeps the division below from being by zero.
    const Vec2 texels = item.texture ? Vec2{item.texture->bitmap.Width(), item.texture->bitmap.Height()} : Vec2{1, 1};
    const auto vertex = [&, tint = ToSdl(item.tint)](int index) {
      const Vec2 corner = item.shape.begin()[index];
      const Vec2 texel = item.pixelToTexel.Apply(corner);
      // Texels become fractions of the texture: 32 of 128 across gives 0.25. Clamping holds
      // corners that fall just outside to its edge.
      return SDL_Vertex{{corner.x, corner.y}, tint, {Clamp01(texel.x / texels.x), Clamp01(texel.y / texels.y)}};
    };
    triangles.clear();
    // A fan around corner 0: four corners give the triangles 0 1 2 and 0 2 3. Fewer than three
    // corners give none.
    for (int i = 2; i < item.shape.Count(); ++i)
      triangles.insert(triangles.end(), {vertex(0), vertex(i - 1), vertex(i)});
    SDL_RenderGeometry(renderer.get(), texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
  }

  SDL_Texture* Uploaded(const std::shared_ptr<const Texture>& texture) {
    const auto [entry, isNew] = uploads.try_emplace(texture.get(), texture);
    auto& copy = entry->second.copy;
    // An upload that failed leaves an empty copy behind, so it is not tried again while the
    // texture lives.
    if (!isNew) return copy.get();
    const Bitmap& bitmap = texture->bitmap;
    copy.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.Width(),
                                 bitmap.Height()));
    if (!copy) return nullptr;
    SDL_UpdateTexture(copy.get(), nullptr, bitmap.Row(0), bitmap.Width() * kBytesPerPixel);
    SDL_SetTextureBlendMode(copy.get(), PremultipliedOver());
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    return copy.get();
  }

  // Declared before `uploads` so that it is destroyed after them: destroying a renderer frees its
  // textures too, and theirs must be freed first.
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::unordered_map<const Texture*, Upload> uploads;
  std::vector<SDL_Vertex> triangles;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::OnGraphicsCard(SDL_Window* window) {
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Sets the blending for shapes without a texture, and at the same time finds out whether this
  // renderer supports the mode at all.
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedOver()) != 0) return nullptr;
  return std::make_unique<GraphicsCardPresenter>(std::move(renderer));
}

// The hint has to be set before SDL first makes the window's surface, which happens in the first
// Present.
std::unique_ptr<Presenter> Presenter::OnProcessor(SDL_Window* window) {
  // X11 takes plain pixels; left to itself, SDL would pass them through an emulated graphics card.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<ProcessorPresenter>(window);
}

}  // namespace pan
