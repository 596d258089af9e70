#pragma once

#include "engine/render/draw/draw_list.h"

namespace pan {

class TextureCache;

/// What a component draws with: it takes rectangles in the node's own units and adds them to the frame's list,
/// choosing the resolution of each picture. It is a small value; the `With` functions give altered copies.
class Painter {
 public:
  /// What stands still is rasterised at its exact size and set on whole pixels, so it is sharp and quick to draw.
  /// What moves glides between pixels, and what grows or turns makes do with a few fixed sizes.
  enum class Motion { Still, Moving, Scaling };

  struct State {
    Transform toPixels;
    Polygon clip;
    Color tint;
    float grey = 0;
    Motion motion = Motion::Still;
  };

  /// `pixelsPerUnit` is the scale of a node that is not itself scaled.
  Painter(DrawList& list, TextureCache& textures, float pixelsPerUnit, const State& state)
      : list(&list), textures(&textures), pixelsPerUnit(pixelsPerUnit), state(state) {}

  Painter WithMask(const Polygon& mask) const;
  Painter WithTint(Color tint) const;
  /// For something that the component itself moves, turns and scales within its node.
  Painter WithAnimated(const Transform& inner) const;

  void Fill(const Rect& rect) const;
  void Stretch(const PictureSource& picture, const Rect& rect) const;
  /// Keeps the size of the picture's borders, as far as `rect` has room for them.
  void NineSlice(const PictureSource& picture, const Rect& rect) const;
  /// Repeats the picture at its natural size from the top left corner.
  void Tile(const PictureSource& picture, const Rect& rect) const;

 private:
  /// A rectangle measured in pixels from its top left corner, and the way from there to the frame.
  struct Plate {
    Transform toPixels;
    Vec2 size;
  };

  Vec2 Scale() const;
  bool IsVisible(const Rect& rect) const;
  Plate PlateOf(const Rect& rect) const;
  std::shared_ptr<const Texture> Rasterise(const PictureSource& picture, Vec2 size) const;
  void AddPatch(const Plate& plate, const Rect& area, std::shared_ptr<const Texture> texture, const Rect& texels) const;
  void Add(DrawItem item) const;

  DrawList* list;
  TextureCache* textures;
  float pixelsPerUnit;
  State state;
};

}  // namespace pan
