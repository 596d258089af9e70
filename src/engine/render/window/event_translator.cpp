/*
 * Turns SDL events into the engine's input events, with pointer positions in the window's pixels.
 * SetWindowSize has to come before Translate, because mouse positions are scaled by the ratio it
 * stores and finger positions by the pixel size. Between calls, the translator also remembers
 * which fingers are down and whether the window is minimised. Events of no interest give nullopt.
 */
#include "engine/render/window/event_translator.h"

#include <SDL.h>

#include "engine/render/owned.h"

namespace pan {
namespace {

using Phase = PointerEvent::Phase;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    case SDLK_b: return Key::B;
    case SDLK_c: return Key::C;
    case SDLK_p: return Key::P;
    case SDLK_t: return Key::T;
    default: return std::nullopt;
  }
}

std::optional<InputEvent> Keyboard(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // Pasting arrives as if the text had been typed. Releasing V gives nothing, since KeyOf does not
  // know that key.
  if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    // SDL hands over a copy of the clipboard text, which must be released with SDL_free.
    const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
    return TextEvent{pasted ? pasted.get() : ""};
  }
  if (const auto key = KeyOf(event.keysym.sym)) return KeyEvent{*key, down};
  return std::nullopt;
}

}  // namespace

void EventTranslator::SetWindowSize(Vec2 points, Vec2 inPixels) {
  pixels = inPixels;
  // A window without area keeps the former ratio, which avoids dividing by zero. With 1280 points
  // across 2560 pixels, the ratio is 2, and a click at 100 lands on pixel 200.
  if (points.x > 0 && points.y > 0) pixelsPerPoint = {pixels.x / points.x, pixels.y / points.y};
}

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, {event.button.x, event.button.y});
    case SDL_MOUSEMOTION: return Mouse(Phase::Move, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
      return WheelEvent{Vec2{event.wheel.mouseX, event.wheel.mouseY} * pixelsPerPoint,
                        {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return Finger(Phase::Down, event);
    case SDL_FINGERMOTION: return Finger(Phase::Move, event);
    case SDL_FINGERUP: return Finger(Phase::Up, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Keyboard(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT: return WindowChange(event.window.event);
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
  }
}

std::optional<InputEvent> EventTranslator::Mouse(Phase phase, Vec2 point) const {
  return PointerEvent{phase, point * pixelsPerPoint, PointerEvent::kMouse};
}

// A finger keeps its slot from Down to Up, and its pointer number is kMouse + 1 plus the slot's
// index. If fingers A and B hold slots 0 and 1 and A lifts, the next finger takes slot 0 again.
std::optional<InputEvent> EventTranslator::Finger(Phase phase, const SDL_Event& event) {
  // A touchpad's fingers steer the mouse, and are nowhere on the window.
  if (event.tfinger.windowID == 0) return std::nullopt;
  auto slot = std::ranges::find(fingers, std::optional<int64_t>(event.tfinger.fingerId));
  if (slot == fingers.end()) {
    // A finger whose Down was not seen has no slot, so its moves and its release are dropped.
    if (phase != Phase::Down) return std::nullopt;
    slot = std::ranges::find(fingers, std::optional<int64_t>());
    if (slot == fingers.end()) slot = fingers.emplace(fingers.end());
    *slot = event.tfinger.fingerId;
  }
  // This empties the slot but does not erase it, so the other fingers keep their numbers and
  // `slot` still serves for the number below.
  if (phase == Phase::Up) slot->reset();
  const int number = PointerEvent::kMouse + 1 + static_cast<int>(slot - fingers.begin());
  // SDL gives finger positions as fractions of the window, so they are multiplied by its pixels
  // and not by the ratio.
  return PointerEvent{phase, Vec2{event.tfinger.x, event.tfinger.y} * pixels, number};
}

std::optional<InputEvent> EventTranslator::WindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
    default: return std::nullopt;
  }
}

std::optional<InputEvent> EventTranslator::SetMinimised(bool value) {
  // Only a real change is reported: a window that is shown and then maximised sends no second
  // PauseEvent.
  if (std::exchange(minimised, value) == value) return std::nullopt;
  return PauseEvent{value};
}

}  // namespace pan
