#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/painter.h"
#include "engine/render/draw/texture.h"

namespace pan {

class Drawable;
class Node;
struct StackedNode;

/// Turns the scenes into frames. It needs no display, and does no work until a frame is asked for.
class Renderer : public Service<Renderer> {
 public:
  /// The next frame of a moving picture at the screen's size, for `Window::Present` or `Composite`.
  DrawList NextFrame();

  /// What the screen shows now.
  Bitmap Screenshot();

  /// `root` and what is below it alone, upright on a transparent ground. It takes in the root's rectangle or, when
  /// that has no size, everything drawn below it.
  Bitmap Capture(Node& root, float pixelsPerUnit = 1);

  const TextureCache& Textures() const { return textures; }

 private:
  struct View {
    PixelSize size;
    Transform worldToPixels;
    float pixelsPerUnit = 1;
    Color background;
    /// A still treats everything as at rest, so it is sharp and does not depend on earlier frames.
    bool still = true;
  };

  static View ScreenView(bool still);
  DrawList Draw(const std::vector<StackedNode>& stack, const View& view);
  /// Sets how `drawable` moves, and in a paced window holds it where it was drawn while it has not gone far from there.
  void Track(Drawable& drawable, Painter::State& state) const;

  TextureCache textures;
  int64_t frame = 0;
  size_t lastItemCount = 0;
};

}  // namespace pan
