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
  /// What the screen shows where nothing is drawn. A scene should leave none of it in sight.
  static constexpr Color kBackground = Color::Rgb(0x2b1810);

  /// The next frame of a moving picture at the screen's size, for `Window::Present` or `Composite`.
  DrawList NextFrame();

  /// What the screen shows now.
  Bitmap Screenshot();

  /// `root` and what is below it alone, upright on a transparent ground. It takes in the root's rectangle or, when
  /// that has no size, everything drawn below it.
  Bitmap Capture(Node& root, float pixelsPerUnit = 1);

  const TextureCache& Textures() const { return textures; }

  /// Whether the last frame of a paced window changed only in ways that cannot go on before the next beat of slow
  /// motion: slow movers let go on the beat and paced particles. Anything that appeared, moved or faded further,
  /// changed size or changed what it draws may go on changing at every frame.
  bool IsSettled() const { return settled; }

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
  /// Returns whether it may go on changing before the next beat.
  bool Track(Drawable& drawable, Painter::State& state) const;
  /// Notes the items that `drawable` drew into `list` from `first` on, and returns whether they changed otherwise than
  /// by a move or fade of the drawable itself, which may go on at every frame.
  bool ChangedInside(Drawable& drawable, const DrawList& list, size_t first, bool drawnElsewhere) const;

  TextureCache textures;
  int64_t frame = 0;
  size_t lastItemCount = 0;
  bool settled = true;
  /// The application's step at the last frame, and how many steps it has taken since the one before.
  int64_t lastFrameStep = 0;
  int64_t stepsSinceLastFrame = 1;
};

}  // namespace pan
