#pragma once

#include <memory>

#include "engine/render/draw/draw_list.h"

struct SDL_Window;

namespace pan {

/// Puts frames into a window.
class Presenter {
 public:
  /// Null when the window cannot be given an accelerated renderer that blends premultiplied colour.
  static std::unique_ptr<Presenter> OnGraphicsCard(SDL_Window* window);
  static std::unique_ptr<Presenter> OnProcessor(SDL_Window* window);

  virtual ~Presenter() = default;

  virtual PixelSize Size() const = 0;
  /// `whole` when the window may have lost what it showed, so that what did not change must be shown again too;
  /// `unhurried` when the frame may take longer to draw in return for less of the processor.
  virtual void Present(const DrawList& list, bool whole, bool unhurried) = 0;
};

}  // namespace pan
