#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "lab/gallery.h"
#include "progression/widgets/tap_guide.h"
#include "tutorial/tips/tip_panel.h"

namespace pan::lab {
namespace {

/// The share of `rect` that `over` hides.
float CoveredShare(const Rect& rect, const Rect& over) {
  const Rect covered = rect.Intersection(over);
  if (covered.IsEmpty() || rect.IsEmpty()) return 0;
  return covered.Size().x * covered.Size().y / (rect.Size().x * rect.Size().y);
}

struct Pointing {
  Ref<Node> hand;
  /// What it points at: the menu guide's button, the tip's button or else its light.
  Rect at;
};

std::vector<Pointing> OpenHands() {
  std::vector<Pointing> found;
  for (const Ref<TapGuide>& guide : FindComponents<TapGuide>()) {
    const Ref<Node> spot = guide->node.Find("Spot");
    found.push_back({spot->Find("Hand"), spot->WorldRect()});
  }
  for (const Ref<TipPanel>& tip : FindComponents<TipPanel>()) {
    if (!tip->focusBtn) continue;
    const Rect spot = tip->focusBtn->WorldRect();
    found.push_back({tip->focusBtn->Find("Hand"), spot.IsEmpty() && tip->mask ? tip->mask->WorldRect() : spot});
  }
  return found;
}

// The menus' guides and the tips point at their button from beside it, whole on the screen, as the lessons do.
TEST(GuideHandsTest, EveryGuideAndTipLeavesWhatItPointsAtInSight) {
  // The fingertip and its ring reach in over the edge.
  constexpr float kMostUnderTheHand = 0.2F;
  int hands = 0;
  for (const auto& [name, picture] : Catalogue<GalleryPicture>::All()) {
    if (!name.starts_with("tutorial/tip-") && !name.starts_with("tutorial/menu-")) continue;
    Driver driver;
    picture.arrange(driver);
    driver.Step(30);
    for (const Pointing& pointing : OpenHands()) {
      if (!pointing.hand || !pointing.hand->IsActive()) continue;
      ++hands;
      const Rect glove = pointing.hand->Find("Glove")->WorldRect();
      EXPECT_EQ(glove.Intersection(Screen::Bounds()), glove) << name << ": the hand leaves the screen";
      EXPECT_LT(CoveredShare(pointing.at, glove), kMostUnderTheHand) << name << ": the hand hides what it points at";
    }
  }
  EXPECT_GT(hands, 10);
}

}  // namespace
}  // namespace pan::lab
