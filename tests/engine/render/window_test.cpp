/*
 * Opens real windows on a virtual display and compares what appears there, and what input comes
 * back, with what the engine expects. The tests send commands to the display and then alternate
 * Poll and Present, because windows and input answer only after some frames. Each wait is bounded
 * by a number of frames, so a missing answer ends in a failure and not in a hang.
 */
#include "engine/render/window.h"

#include <sanitizer/lsan_interface.h>

#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "support/stage.h"
#include "support/virtual_display.h"

namespace pan {
namespace {

constexpr PixelSize kSize{640, 360};
constexpr int kPatienceFrames = 300;

class WindowTest : public StageTest {
 protected:
  // The screen gets the size of the display, so a screenshot and a grab can be compared pixel by
  // pixel.
  WindowTest() { Screen::Get().Resize({kSize.width, kSize.height}); }

  /// The events up to and including the first of that kind.
  template <class Event>
  static std::vector<InputEvent> PollUntil(Window& window) {
    std::vector<InputEvent> events;
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
      for (InputEvent& event : window.Poll()) {
        // The event is stored before its kind is tested, so the match is the last element
        // returned. Later events of the same batch are dropped.
        if (std::holds_alternative<Event>(events.emplace_back(std::move(event)))) return events;
      }
      window.Present(Renderer::Get().NextFrame());
    }
    throw Error("no {} came", TypeName(typeid(Event)));
  }

  VirtualDisplay display{kSize.width, kSize.height};
};

// Walks over the size of a and reads b at the same places, so b must be at least as large.
int CountDifferences(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) count += Difference(a.At(x, y), b.At(x, y)) > 0.03f;
  }
  return count;
}

TEST_F(WindowTest, ShowsWhatAScreenshotShowsHoweverItDraws) {
  Show(R"(<Image picture="kit/frames:popup" size="1500 900"/>
    <Image picture="kit/icons:gold" x="-400" scale="3" rotation="20" tint="#80ff80" alpha="0.7"/>
    <Image picture="kit/icons:gold" x="400" scale="3" grey="1" fill="0.7" fillMode="radial"/>
    <Node size="300 600" mask="true"><Label style="title" fontSize="200" text="Masked"/></Node>
    <Fill size="1920 200" color="#0000ff60"/>)");
  const Bitmap expected = Renderer::Get().Screenshot();
  // Allows 50 of the 230400 pixels to differ, as the two ways of drawing may round edges
  // differently.
  constexpr int kEdgePixels = 50;
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver is unloaded with memory still allocated, so no suppression can name it.
  const __lsan::ScopedDisabler leaksAllowed;
#endif
  for (const auto drawing : {Window::Drawing::Processor, Window::Drawing::GraphicsCard}) {
    // The window lives for one turn of the loop, so the first is closed before the next way of
    // drawing is tried.
    Window window({.title = "Test", .size = kSize, .icon = Picture("kit/app-icon"), .drawing = drawing});
    int frames = 0;
    do {
      window.Poll();
      // A presented frame may reach the display late, so the loop presents and grabs until the
      // picture matches or the frames run out.
      window.Present(Renderer::Get().NextFrame());
    } while (CountDifferences(display.Grab(), expected) > kEdgePixels && ++frames < kPatienceFrames);
    EXPECT_LE(CountDifferences(display.Grab(), expected), kEdgePixels) << static_cast<int>(drawing);
  }
}

TEST_F(WindowTest, ReportsClicksKeysWheelAndResizing) {
  Window window({.title = "Test", .size = kSize});
  // Button 3 is the right one and button 4 is the wheel turned up. The wheel comes last so that
  // waiting for it also collects all the input sent before.
  display.Do("mousemove 100 50 click 3 click 1 key Escape click 4");
  std::vector<std::string> seen;
  const std::vector<InputEvent> events = PollUntil<WheelEvent>(window);
  for (const InputEvent& event : events) {
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->key == Key::Back) {
      seen.push_back(key->down ? "back down" : "back up");
    }
    // Moves are left out, since the test is about presses and releases only.
    if (const auto* pointer = std::get_if<PointerEvent>(&event);
        pointer && pointer->phase != PointerEvent::Phase::Move) {
      const bool down = pointer->phase == PointerEvent::Phase::Down;
      seen.push_back(fmt::format("{} {} {}", down ? "down" : "up", pointer->pixel.x, pointer->pixel.y));
    }
  }
  // The right click must leave no trace: only the left button's press and release are listed.
  // Escape arrives as the Back key.
  EXPECT_THAT(seen, testing::ElementsAre("down 100 50", "up 100 50", "back down", "back up"));
  EXPECT_EQ(std::get<WheelEvent>(events.back()).turn, Vec2(0, 1));

  display.Do("search --name Test windowsize 500 300");
  PollUntil<ResizeEvent>(window);
  EXPECT_EQ(window.Size(), (PixelSize{500, 300}));
}

// Narrower than that, a window's smallest words would be too small to read; a window manager holds it there.
TEST_F(WindowTest, IsNeverSmallerThanItsWordsCanBeRead) {
  // Larger than the fixture's, so that the least size is the window's own and not the screen's.
  const VirtualDisplay large{1600, 900};
  // The display and the manager are declared before the window, so both are there when it opens
  // and are destroyed after it.
  const WindowManager manager;
  Window window({.title = "Least", .size = {1280, 720}});
  // Each request is too small in one direction only. 500 by 700 must become 960 by 700, and 1200
  // by 300 must become 1200 by 540, so the other side is left as asked.
  for (const auto& [asked, given] :
       {std::pair{PixelSize{500, 700}, PixelSize{960, 700}}, std::pair{PixelSize{1200, 300}, PixelSize{1200, 540}}}) {
    large.Do(fmt::format("search --name Least windowsize {} {}", asked.width, asked.height));
    // Stops as soon as the size is right; if it never is, the check below reports the request that
    // failed.
    for (int frame = 0; frame < kPatienceFrames && window.Size() != given; ++frame) {
      window.Poll();
      window.Present(Renderer::Get().NextFrame());
    }
    EXPECT_EQ(window.Size(), given) << asked.width << "x" << asked.height;
  }
}

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
  // With Wayland a window could open even without DISPLAY, so the expected error would not come.
  if (getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "this desktop is reached without DISPLAY";
  // DISPLAY tells X11 programs where their display is; removing it hides even one that is still
  // running.
  unsetenv("DISPLAY");
  EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace pan
