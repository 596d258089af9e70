/*
 * Builds kit widgets from scene markup and checks them by what a player would meet: taps go in as
 * pointer events, and layout is read back from world rectangles. Input and changes to the tree are
 * followed by steps or a run before the result is checked.
 */
#include "engine/animation/animator.h"
#include "engine/data/localization.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/stage.h"

namespace pan {
namespace {

class KitTest : public StageTest {
 protected:
  // Aims at the node's centre, converted from world units to pixels, and steps after each phase so
  // that press and release arrive in separate frames.
  void Tap(const Node& node) {
    const Vec2 pixel = Screen::ToPixels().Apply(node.WorldRect().Centre());
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
      application.Push(PointerEvent{.phase = phase, .pixel = pixel});
      Step();
    }
  }
};

TEST_F(KitTest, APopupOpensWhileTimeStandsStillAndTakesNoTapsOnceClosing) {
  // With game time stopped, the popup can finish opening only if its animation does not depend on
  // the time scale.
  Time::SetScale(0);
  Node& root = Show(R"(<Popup name="Popup"><GreenButton name="Buy" text="@common_buy"/></Popup>
                       <GreenButton name="Behind" layer="10" x="-750" text="@common_play"/>)");
  int bought = 0;
  int leaked = 0;
  root.At("Buy").Require<Button>().onClick.Connect([&] { ++bought; });
  root.At("Behind").Require<Button>().onClick.Connect([&] { ++leaked; });
  Run(0.5);
  // The two widths agree only when the body is drawn at full scale, so the opening has ended.
  EXPECT_NEAR(root.At("Body").WorldRect().Size().x, root.At("Body").Size().x, 0.01);

  Tap(root.At("Behind"));
  Tap(root.At("Buy"));
  EXPECT_EQ(leaked, 0);
  EXPECT_EQ(bought, 1);

  Animator& animator = root.At("Popup").Require<Animator>();
  animator.Play("Disappear");
  // No run comes between Disappear and this tap, so the popup must refuse it from the start of its
  // closing.
  Tap(root.At("Buy"));
  EXPECT_EQ(bought, 1);

  animator.Play("Appear");
  Run(0.5);
  Tap(root.At("Buy"));
  EXPECT_EQ(bought, 2);
}

TEST_F(KitTest, AButtonKeepsItsContentInsideInEveryLanguage) {
  Node& root = Show(R"(<GreenButton name="Buy" text="@common_upgrade" icon="kit/icons:gold" price="12,500"/>)");
  // Measured once, before the languages change, as the fixed frame for them all.
  const Rect button = root.At("Buy").WorldRect();
  for (const Language& language : kLanguages) {
    Localization::Get().SetLanguage(language.code);
    Step();
    EXPECT_GT(root.At("Text").WorldRect().min.x, button.min.x) << language.name;
    EXPECT_LT(root.At("Price").WorldRect().max.x, button.max.x) << language.name;
  }
}

TEST_F(KitTest, AListsBarFollowsItAndHidesWhenAllFits) {
  Node& root = Show(R"(<ScrollList><Repeat count="8"><Card size="600 200"/></Repeat></ScrollList>)");
  ScrollView& view = root.At("View").Require<ScrollView>();
  const Node& bar = root.At("Bar");
  Step();
  EXPECT_NEAR(bar.At("Thumb").WorldRect().max.y, bar.WorldRect().max.y, 0.01);
  // 0 is the bottom of the list, where the thumb's lower edge meets the bar's.
  view.SetNormalizedY(0);
  Step();
  EXPECT_NEAR(bar.At("Thumb").WorldRect().min.y, bar.WorldRect().min.y, 0.01);

  view.Content().DestroyChildren();
  Step(2);
  EXPECT_EQ(bar.alpha, 0);
}

}  // namespace
}  // namespace pan
