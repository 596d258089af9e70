#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/hand_beside.h"
#include "lab/gallery.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/customers/seat_controller.h"
#include "progression/widgets/tap_guide.h"
#include "stations/base/kitchen_piece.h"
#include "tutorial/steps/step_panel.h"
#include "tutorial/tips/tip_panel.h"

namespace pan::lab {
namespace {

// The last is a tall window, as a player may have one, with room above and below the kitchen.
const Vec2 kShapes[] = {{1280, 720}, {1024, 768}, {1680, 720}, {500, 700}, {960, 1344}};

/// The share of `rect` that the glove as drawn hides, turned as it is.
float DrawnShare(const Rect& rect, const Node& glove) {
  return rect.IsEmpty() ? 0 : HandBeside::HiddenArea(glove, rect) / (rect.Size().x * rect.Size().y);
}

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

/// The orders that customers wait on.
std::vector<Rect> WaitingOrders() {
  std::vector<Rect> orders;
  if (!CustomerFactory::instance) return orders;
  for (const auto& customer : CustomerFactory::instance->activeCustomers) {
    if (!customer->isWaiting || !customer->seatTarget) continue;
    if (const Ref<Node> order = customer->seatTarget->node.Find("Bubble/Balloon")) {
      orders.push_back(StepPanel::AreaOf(*order));
    }
  }
  return orders;
}

/// The customers who wait, as drawn.
std::vector<Rect> WaitingCustomers() {
  std::vector<Rect> shown;
  if (!CustomerFactory::instance) return shown;
  for (const auto& customer : CustomerFactory::instance->activeCustomers) {
    if (customer->isWaiting && customer->seatTarget) shown.push_back(StepPanel::AreaOf(customer->node));
  }
  return shown;
}

// The menus' guides and the tips point at their button from beside it, whole on the screen, as the lessons do, and
// the hand keeps off the other pieces of the kitchen, which the words may name too.
TEST(GuideHandsTest, EveryGuideAndTipLeavesWhatItPointsAtInSight) {
  // The fingertip and its ring reach in over the edge.
  constexpr float kMostUnderTheHand = 0.2F;
  // A corner of another piece may lie under the glove's bounds, which are wider than the glove.
  constexpr float kMostOfAnotherUnderTheHand = 0.15F;
  int hands = 0;
  for (const Vec2 shape : kShapes) {
    for (const auto& [name, picture] : Catalogue<GalleryPicture>::All()) {
      if (!name.starts_with("tutorial/tip-") && !name.starts_with("tutorial/menu-")) continue;
      Driver driver({.size = shape});
      picture.arrange(driver);
      driver.Step(30);
      const std::string where = fmt::format("{} at {}x{}", name, shape.x, shape.y);
      for (const Pointing& pointing : OpenHands()) {
        if (!pointing.hand || !pointing.hand->IsActive()) continue;
        ++hands;
        const Rect glove = pointing.hand->Find("Glove")->WorldRect();
        EXPECT_EQ(glove.Intersection(Screen::Bounds()), glove) << where << ": the hand leaves the screen";
        EXPECT_LT(CoveredShare(pointing.at, glove), kMostUnderTheHand) << where << ": the hand hides what it points at";
        std::vector<std::pair<std::string, Rect>> others;
        for (const Ref<KitchenPiece>& piece : FindComponents<KitchenPiece>()) {
          if (piece->Describe().isUnlocked) others.emplace_back(piece->node.Path(), StepPanel::AreaOf(piece->node));
        }
        for (const auto& [what, other] : others) {
          if (other.Contains(pointing.at.Centre())) continue;
          EXPECT_LT(CoveredShare(other, glove), kMostOfAnotherUnderTheHand) << where << ": the hand hides " << what;
        }
      }
    }
  }
  EXPECT_GT(hands, 40);
}

// A tip's words stand clear of its light and of every order that a customer waits on ("Burned! Tap it twice" over a
// whole face and bubble): on the other half of the screen, over the customers' heads where a tall screen leaves room
// there, or beside the light on its own half.
TEST(GuideHandsTest, ATipsWordsKeepOffItsLightAndTheWaitingOrders) {
  int cards = 0;
  for (const Vec2 shape : kShapes) {
    for (const auto& [name, picture] : Catalogue<GalleryPicture>::All()) {
      if (!name.starts_with("tutorial/tip-") || name == "tutorial/tip-play") continue;
      Driver driver({.size = shape});
      picture.arrange(driver);
      driver.Step(30);
      for (const Ref<TipPanel>& tip : FindComponents<TipPanel>()) {
        if (!tip->card || !tip->mask || !tip->mask->IsActive()) continue;
        ++cards;
        const Rect words = tip->card->WorldRect();
        const std::string where = fmt::format("{} at {}x{}", name, shape.x, shape.y);
        EXPECT_TRUE(words.Intersection(tip->mask->WorldRect()).IsEmpty()) << where << ": the words over the light";
        for (const Rect& order : WaitingOrders()) {
          EXPECT_TRUE(words.Intersection(order).IsEmpty()) << where << ": the words over an order";
        }
        // Nor over a face, where a screen taller than the kitchen leaves room above the customers.
        if (shape.y / shape.x < 1) continue;
        for (const Rect& customer : WaitingCustomers()) {
          EXPECT_TRUE(words.Intersection(customer).IsEmpty()) << where << ": the words over a customer";
        }
      }
    }
  }
  EXPECT_GT(cards, 20);
}

// The cook's word to a player who hesitates leaves play running: while it stays, customers come and wait, and none of
// their orders lies under it.
TEST(GuideHandsTest, AHintThatLeavesPlayRunningKeepsOffEveryWaitingOrder) {
  constexpr int kLooks = 12;
  for (const Vec2 shape : kShapes) {
    Driver driver({.size = shape});
    Catalogue<GalleryPicture>::All().at("tutorial/ready-cooking").arrange(driver);
    const Ref<Node> hint = FindNode("HintCanvas/Hint");
    ASSERT_TRUE(hint) << shape.x << "x" << shape.y;
    int orders = 0;
    for (int look = 0; look < kLooks; ++look) {
      driver.Wait(1);
      for (const Rect& order : WaitingOrders()) {
        ++orders;
        for (const char* part : {"Guide/Chef", "Guide/Bubble", "Ok"}) {
          const Rect over = hint->At(part).WorldRect().Intersection(order);
          EXPECT_TRUE(over.IsEmpty()) << shape.x << "x" << shape.y << ": " << part << " over an order, " << look + 1
                                      << " s on, by " << over.Size().x << " x " << over.Size().y;
        }
      }
    }
    EXPECT_GT(orders, 0) << shape.x << "x" << shape.y;
  }
}

// The level's own hand, shown to a player who keeps still, points at the next useful tap from beside it: it hides no
// more than a corner of it, of the kitchen's other pieces or of a waiting order. Followed through an order, with the
// customers coming and going around it.
TEST(GuideHandsTest, TheIdleHandLeavesItsTargetTheOtherPiecesAndTheOrdersInSight) {
  constexpr float kMostUnderTheHand = 0.2F;
  constexpr float kMostOfAnotherUnderTheHand = 0.15F;
  constexpr int kHints = 3;
  for (const Vec2 shape : kShapes) {
    Driver driver({.size = shape});
    Catalogue<GalleryPicture>::All().at("tutorial/hint-hand").arrange(driver);
    for (int hint = 0; hint < kHints; ++hint) {
      if (hint > 0) driver.Until("Hint/Hand", 15);
      driver.Wait(0.5);
      const Ref<Node> hand = FindNode("Hint/Hand");
      ASSERT_TRUE(hand && hand->IsActive()) << shape.x << "x" << shape.y;
      const Node& glove = *hand->Find("Glove");
      const std::string where = fmt::format("hint {} at {}x{}", hint + 1, shape.x, shape.y);
      // The fingertip rests just inside the edge of what it points at.
      bool pointed = false;
      for (const Ref<KitchenPiece>& piece : FindComponents<KitchenPiece>()) {
        if (!piece->Describe().isUnlocked) continue;
        const Rect area = StepPanel::AreaOf(piece->node);
        const bool target =
            piece->node.WorldRect().Contains(hand->WorldPosition()) || area.Contains(hand->WorldPosition());
        pointed = pointed || target;
        EXPECT_LT(DrawnShare(area, glove), target ? kMostUnderTheHand : kMostOfAnotherUnderTheHand)
            << where << ": the hand hides " << piece->node.Path();
      }
      EXPECT_TRUE(pointed) << where << " points at no piece";
      for (const Rect& order : WaitingOrders()) {
        EXPECT_LT(DrawnShare(order, glove), kMostOfAnotherUnderTheHand) << where << ": the hand hides an order";
      }
      driver.TapAt(hand->WorldPosition());
      driver.Wait(1);
    }
  }
}

}  // namespace
}  // namespace pan::lab
