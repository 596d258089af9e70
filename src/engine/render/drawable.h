#pragma once

#include "engine/render/draw/painter.h"
#include "engine/scene/component.h"

namespace pan {

/// A component that is seen. Those of one node are drawn in the order they were added, beneath the node's children.
class Drawable : public Component {
 protected:
  /// In the node's own space. It must change nothing that the game can notice: a headless run never calls it.
  virtual void Draw(const Painter& painter) const = 0;

  /// The node's rectangle, with the sides that it lacks taken from `natural`.
  Rect RectOr(Vec2 natural) const;
  /// Whether what it draws changes of itself only on the beats of a pace, as paced particles do.
  virtual bool ChangesOnlyOnBeats() const { return false; }

 private:
  friend class Renderer;

  /// Where the last frame had it, from which the renderer tells what is moving, and where and in what colour it was
  /// drawn, which may lag a little behind.
  struct Sighting {
    int64_t frame = -1;
    Transform transform;
    Vec2 size;
    Color tint;
    /// How it moved when it last moved, and in which frame.
    Painter::Motion motion = Painter::Motion::Still;
    int64_t movedFrame = -1;
    Transform drawnTransform;
    Color drawnTint;
    /// Of the items that it drew.
    size_t items = 0;
  };
  Sighting lastSeen;
};

}  // namespace pan
