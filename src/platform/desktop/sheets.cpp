/*
 * Opens a screen from a template, fills it, and passes on a single yes or no. `Open` creates the
 * screen and stores the callback, then `Present` or `Play` sets its contents and catches the back
 * key. Both kinds of screen end in `Answer`, which starts the closing and calls back.
 */
#include "platform/desktop/sheets.h"

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"

namespace pan {
namespace {

// The node lives on for this long after the answer, so a longer `Disappear` animation would be cut
// off.
constexpr double kClosingSeconds = 0.2;

/// A screen that answers yes or no, once, and then goes.
class SystemScreen : public Component {
 public:
  void Answer(bool yes) {
    // The exchange returns the old value, so a second press while the screen closes is ignored.
    if (std::exchange(closing, true)) return;
    node.Require<Animator>().Play("Disappear");
    node.DestroyAfter(kClosingSeconds, Clock::Real);
    // `ShowSheet` may be given no callback.
    if (answered) answered(yes);
  }
  HANDLERS(Answer)

  std::function<void(bool)> answered;

 protected:
  bool closing = false;
};

class SystemSheet final : public SystemScreen {
 public:
  void Present(const SheetContent& content) {
    title->SetText(content.title);
    icon->picture = Picture(content.icon);
    heading->SetText(content.heading);
    body->SetText(content.body);
    confirmText->SetText(content.confirm);
    cancelText->SetText(content.cancel);
    cancel->SetActive(!content.cancel.IsEmpty());
    Input::InterceptBack(*this, [this] { Answer(false); });
  }

 private:
  Ref<Image> icon;
  Ref<Label> title;
  Ref<Label> heading;
  Ref<Label> body;
  Ref<Label> confirmText;
  Ref<Label> cancelText;
  Ref<Node> cancel;
  FIELDS(icon, title, heading, body, confirmText, cancelText, cancel)
};

class AdPlaceholder final : public SystemScreen {
 public:
  void Play(AdFormat format) {
    // The finish button shows only after the countdown, so its state tells whether the ad was seen
    // through. The template has to start with it hidden.
    Input::InterceptBack(*this, [this] { Answer(finish->IsActiveSelf()); });
    StartRoutine(Run(format == AdFormat::Rewarded ? "platform_ad_reward_in" : "platform_ad_ends_in"));
  }

 private:
  Routine Run(const char* countdownKey) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta(Clock::Real)) {
      progress->SetValue(elapsed / seconds);
      // Rounded up, so with 3 seconds it reads 3 at the start, 1 at 2.1 elapsed, and never 0.
      countdown->SetText(Tr(countdownKey, static_cast<int>(std::ceil(seconds - elapsed))));
      co_await NextFrame();
      // Without this, a skipped ad could swap its buttons while it closes.
      if (closing) co_return;
    }
    progress->node.SetActive(false);
    skip->SetActive(false);
    finish->SetActive(true);
  }

  float seconds = 3;
  Ref<Slider> progress;
  Ref<Label> countdown;
  Ref<Node> skip;
  Ref<Node> finish;
  FIELDS(seconds, progress, countdown, skip, finish)
};

template <class Screen>
Screen& Open(const char* name, std::function<void(bool)> answered) {
  Screen& screen = *Template(name).Instantiate<Screen>(Scenes::Get().Lasting().Root());
  screen.answered = std::move(answered);
  Mixer::Get().PlayEffect(Sound("ui/open"));
  return screen;
}

}  // namespace

REGISTER_COMPONENT(SystemScreen, Component);
REGISTER_COMPONENT(SystemSheet, SystemScreen);
REGISTER_COMPONENT(AdPlaceholder, SystemScreen);

void ShowSheet(const SheetContent& content, std::function<void(bool)> answered) {
  Open<SystemSheet>("Sheet", std::move(answered)).Present(content);
}

void ShowAdPlaceholder(AdFormat format, std::function<void(bool)> closed) {
  Open<AdPlaceholder>("AdBreak", std::move(closed)).Play(format);
}

}  // namespace pan
