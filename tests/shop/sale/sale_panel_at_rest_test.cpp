#include "core/time/time_stamp.h"
#include "engine/render/draw/compositor.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "shop/sale/pack_panel_controller.h"
#include "shop/sale/sale_schedule.h"
#include "support/home_test.h"

namespace pan {
namespace {

using SalePanelAtRestTest = HomeTest;

/// The pixels that a window left alone draws again in a second, on average over `seconds`: it builds a frame at every
/// step while the last one changed, and only on the beats of slow motion once one did not, as `RunInWindow` does.
int64_t PixelsDrawnPerSecond(lab::Driver& driver, double seconds) {
  constexpr float kRestingPace = 20;
  Time::SetPaced(true);
  Compositor compositor;
  DrawList last = Renderer::Get().NextFrame();
  compositor.Draw(last, 1);
  bool changing = true;
  int64_t drawn = 0;
  for (double clock = 0; clock < seconds;) {
    const double step = changing ? 1.0 / 60 : std::max(Time::UntilBeat(kRestingPace, Clock::Real), 1.0 / 600);
    driver.StepBy(step);
    clock += step;
    if (!changing && !Time::OnBeat(kRestingPace, Clock::Real)) continue;
    DrawList list = Renderer::Get().NextFrame();
    for (const PixelBox& box : compositor.Draw(list, 1)) drawn += box.Area();
    changing = list != last && !Renderer::Get().IsSettled();
    last = std::move(list);
  }
  Time::SetPaced(false);
  return static_cast<int64_t>(static_cast<double>(drawn) / seconds);
}

// The popup's rays turned over some quarter of a million pixels twenty times a second for as long as it stayed open.
// Left alone, they come to rest; the hamper goes on bobbing and its sparkles twinkling.
TEST_F(SalePanelAtRestTest, APopupLeftAloneDrawsLittleMoreThanTheMenuUnderIt) {
  ShowMapAfter({5, 10});
  driver->Wait(9);
  const int64_t menu = PixelsDrawnPerSecond(*driver, 5);
  const Template offer("SalePack1");
  prefs::SaleStamp(offer.Inspect<PackPanelController>().PackId()).Set(static_cast<float>(TimeStamp::UtcNow() - 3600));
  offer.Instantiate(*FindNode("CanvasCamera"));
  // The measure of a real window starts nine seconds after the last tap.
  driver->Wait(9);
  const int64_t popup = PixelsDrawnPerSecond(*driver, 5);
  // Two screens a second at the tests' 1280 x 720.
  EXPECT_LT(popup - menu, 2 * 1280 * 720) << "the menu alone draws " << menu << " a second";
}

}  // namespace
}  // namespace pan
