#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/panels/ui_view.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/cover.h"
#include "lab/gallery.h"

namespace pan::lab {
namespace {

/// The dims shown inside open panels, under a question or a page that the panel asks or shows within itself; the
/// panels' own dims left out.
std::vector<Ref<Node>> InnerDims() {
  std::vector<Ref<Node>> dims;
  const auto walk = [&](const auto& self, const Node& node, bool isPanel) -> void {
    for (const Ref<Node>& child : node.Children()) {
      if (!child->IsActive()) continue;
      if (!isPanel && child->Get<Fill>() && child->Get<Cover>()) dims.push_back(child);
      self(self, *child, false);
    }
  };
  for (const Ref<UIView>& view : FindComponents<UIView>()) walk(walk, view->node, true);
  return dims;
}

float Brightness(Color color) { return color.r + color.g + color.b; }

// A question that a panel asks inside itself ("Leave this winter deal?") dims the whole screen, as the panel's own dim
// and every other popup's does, and not the panel alone.
TEST(InnerDimTest, AQuestionAskedInsideAPanelDimsTheWholeScreen) {
  const char* const pictures[] = {"shop/winter-leave", "shop/flash-sale-leave"};
  const Vec2 screens[] = {{1280, 720}, {1024, 768}, {1680, 720}, {500, 700}};
  for (const Vec2 pixels : screens) {
    for (const char* name : pictures) {
      Driver driver({.size = pixels});
      Catalogue<GalleryPicture>::All().at(name).arrange(driver);
      driver.Step(30);
      const std::vector<Ref<Node>> dims = InnerDims();
      const std::string where = fmt::format("{} at {}x{}", name, pixels.x, pixels.y);
      ASSERT_EQ(dims.size(), 1U) << where;
      const Bitmap dimmed = Renderer::Get().Screenshot();
      const float alpha = std::exchange(dims.front()->alpha, 0.0F);
      const Bitmap bare = Renderer::Get().Screenshot();
      dims.front()->alpha = alpha;
      // The corners and the middles of the edges.
      for (const float x : {0.0F, 0.5F, 1.0F}) {
        for (const float y : {0.0F, 0.5F, 1.0F}) {
          if (x == 0.5F && y == 0.5F) continue;
          const int px = std::min(static_cast<int>(x * pixels.x), static_cast<int>(pixels.x) - 1);
          const int py = std::min(static_cast<int>(y * pixels.y), static_cast<int>(pixels.y) - 1);
          EXPECT_LT(Brightness(dimmed.At(px, py)), Brightness(bare.At(px, py)) * 0.8F)
              << where << ": no dim at " << px << ", " << py;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pan::lab
