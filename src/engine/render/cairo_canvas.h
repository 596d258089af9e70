#pragma once

#include <cairo.h>

#include "engine/render/bitmap.h"
#include "engine/render/owned.h"

namespace pan {

/// Cairo's view of a bitmap's pixels, which have the same layout in both.
inline Owned<cairo_surface_t, cairo_surface_destroy> SurfaceOver(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.Row(0)));
  const int stride = bitmap.Width() * static_cast<int>(sizeof(uint32_t));
  return Owned<cairo_surface_t, cairo_surface_destroy>(
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(), stride));
}

/// A Cairo context that draws into `target`.
inline Owned<cairo_t, cairo_destroy> CanvasOver(Bitmap& target) {
  return Owned<cairo_t, cairo_destroy>(cairo_create(SurfaceOver(target).get()));
}

}  // namespace pan
