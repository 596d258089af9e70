/*
 * Makes pictures as shared handles to a source, either an SVG looked up by name in the shipped
 * library or a bitmap wrapped in `BitmapSource`. A picture without a source is none, and the
 * getters then return empty values. Equality compares the source pointers, so two pictures made
 * from equal bitmaps differ.
 */
#include "engine/render/picture.h"

#include "engine/base/error.h"
#include "engine/render/cairo_canvas.h"
#include "engine/render/picture_source.h"
#include "engine/render/svg/svg_library.h"

namespace pan {
namespace {

class BitmapSource final : public PictureSource {
 public:
  explicit BitmapSource(Bitmap pixels) : bitmap(std::move(pixels)) {
    box = Rect::Around({}, {bitmap.Width(), bitmap.Height()});
  }

  /// Halves its own size as often as needed, since drawing only filters well down to a half.
  PixelSize Resolution(PixelSize wanted) const override {
    PixelSize size{bitmap.Width(), bitmap.Height()};
    // For 200 by 150 wanted, 1000 by 600 becomes 500 by 300, then 250 by 150, and stops because
    // 250 is less than 400.
    while (size.width >= 2 * wanted.width && size.height >= 2 * wanted.height) {
      size = {size.width / 2, size.height / 2};
    }
    return size;
  }

  void Paint(Bitmap& target) const override {
    const auto canvas = CanvasOver(target);
    cairo_scale(canvas.get(), 1.0 * target.Width() / bitmap.Width(), 1.0 * target.Height() / bitmap.Height());
    // Cairo keeps its own reference to the surface, so the temporary handle may go at once.
    cairo_set_source_surface(canvas.get(), SurfaceOver(bitmap).get(), 0, 0);
    // Repeats the border pixels outwards, or filtering would blend the edges with transparency. It
    // acts on the current source, so it must follow the line that sets it.
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_paint(canvas.get());
  }

 private:
  Bitmap bitmap;
};

}  // namespace

Picture::Picture(std::string_view name) {
  if (!name.empty()) source = SvgLibrary::Shipped().Get(name);
}

Picture::Picture(Bitmap bitmap) {
  if (!bitmap.IsEmpty()) source = std::make_shared<BitmapSource>(std::move(bitmap));
}

bool Picture::Exists(std::string_view name) { return !name.empty() && SvgLibrary::Shipped().Find(name); }

const std::string& Picture::Name() const {
  // Static, because the name is returned by reference.
  static const std::string kNone;
  return source ? source->name : kNone;
}

Rect Picture::Box() const { return source ? source->box : Rect{}; }
std::optional<Insets> Picture::Slice() const { return source ? source->slice : std::nullopt; }

std::vector<std::string> ListPictures() { return SvgLibrary::Shipped().List(); }
std::vector<std::string> CheckPictures() { return SvgLibrary::Shipped().Check(); }

}  // namespace pan
