/*
 * Feeds hand-built SDL events to an EventTranslator and checks the engine events that come back.
 * The pointer test unwraps each result at once, while the window test also allows a change to
 * yield nothing.
 */
#include "engine/render/window/event_translator.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace pan {
namespace {

TEST(EventTranslatorTest, PointersArriveInPixelsAndFingersKeepTheirNumbers) {
  EventTranslator translator;
  // 100 by 50 window units cover 200 by 100 pixels, so the mouse at (10, 20) lands on (20, 40),
  // and a finger at the fractions (0.5, 0.25) on (100, 25).
  translator.SetWindowSize({100, 50}, {200, 100});
  const auto pointer = [&](const SDL_Event& event) {
    return std::get<PointerEvent>(translator.Translate(event).value());
  };
  const auto touch = [&](Uint32 type, SDL_FingerID id) {
    return pointer({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f, .windowID = 1}});
  };
  EXPECT_EQ(pointer({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}}).pixel, Vec2(20, 40));
  EXPECT_EQ(touch(SDL_FINGERDOWN, 900).pixel, Vec2(100, 25));
  // Finger 900 holds number 1 until it lifts; 901 then gets the freed 1, while finger 0 keeps its
  // 2.
  EXPECT_EQ(touch(SDL_FINGERDOWN, 0).finger, 2);
  EXPECT_EQ(touch(SDL_FINGERUP, 900).finger, 1);
  EXPECT_EQ(touch(SDL_FINGERMOTION, 0).finger, 2);
  EXPECT_EQ(touch(SDL_FINGERDOWN, 901).finger, 1);
}

TEST(EventTranslatorTest, MinimisingPausesAndResumesOnce) {
  EventTranslator translator;
  std::vector<bool> pauses;
  for (const Uint8 change : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST,
                             SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
    const auto event = translator.Translate({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    if (event) pauses.push_back(std::get<PauseEvent>(*event).paused);
  }
  EXPECT_EQ(pauses, (std::vector{true, false}));
}

}  // namespace
}  // namespace pan
