#include <fmt/format.h>

#include "core/time/time_stamp.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "events/passes/pass_buttons.h"
#include "events/passes/pass_data_controllers.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

std::string DateText(DateTime day) { return fmt::format("{}/{}/{}", day.Year(), day.Month(), day.Day()); }

/// Switched on, and in its dates from yesterday for a few weeks.
void SwitchOn(Pass& pass) {
  const DateTime today = WallClock::LocalNow();
  pass.settings.active = true;
  pass.settings.level = "1_3";
  pass.settings.dayStart = DateText(today.AddDays(-1));
  pass.settings.dayEnd = DateText(today.AddDays(20));
}

/// Introduced, with that long left of the player's period.
void Running(const PassButtonMember& member, double secondsLeft) {
  Pass& pass = member.pass();
  SwitchOn(pass);
  pass.hasShow.Set(1);
  pass.doneEvent.Set(0);
  pass.hash.Set(static_cast<float>(TimeStamp::LocalNow() + secondsLeft));
}

/// The menu with the intro of that pass waiting for its tap.
void ShowIntro(Driver& driver, const PassButtonMember& member) {
  PassLevelsUpTo({1, 6});
  SwitchOn(member.pass());
  EnterQuietMenu(driver);
  PassButton::IntroduceDue(*FindComponent<MainMenuController>());
  driver.Wait(kSettled);
}

[[maybe_unused]] const bool kIntroPictures = [] {
  struct Intro {
    const char* name;
    const PassButtonMember& (*member)();
  };
  for (const Intro& intro : {Intro{"event-pass", EventPassMember}, Intro{"christmas-night", ChristmasNightMember},
                             Intro{"easter-pass", EasterDayPassMember}, Intro{"collect-heart", CollectHeartMember}}) {
    Catalogue<GalleryPicture>::Add(fmt::format("events/pass-intro-{}", intro.name),
                                   {[intro](Driver& driver) { ShowIntro(driver, intro.member()); }});
  }
  return true;
}();

}  // namespace

/// The three passes with two tracks, each in its own countdown; a free tier of the event pass waits.
GALLERY("events/pass-buttons") {
  PassLevelsUpTo({1, 6});
  Running(EventPassMember(), 3 * kSecondsPerDay + 5 * kSecondsPerHour);
  Running(ChristmasNightMember(), 14 * kSecondsPerHour + 25 * kSecondsPerMinute);
  Running(EasterDayPassMember(), 42 * kSecondsPerMinute + 7);
  EventPassMember().Keys().FreeStatus(0).Set(1);
  EnterQuietMenu(driver);
  driver.Wait(kSettled);
}

/// The hearts' bar a few hearts into its second tier, as the hearts just won rise over it.
GALLERY("events/pass-hearts-button") {
  PassLevelsUpTo({1, 6});
  Running(CollectHeartMember(), 5 * kSecondsPerDay);
  CollectHeartMember().pass().points.Set(9);
  EnterQuietMenu(driver);
  const Ref<Node> button = FindNode("CollectHeartButton");
  button->At("Gain/Count").Require<Label>().SetText("+4");
  button->At("Gain").Require<Animator>().Play("Appear");
  driver.Wait(0.5);
}

}  // namespace pan::lab
