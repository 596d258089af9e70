/*
 * Registers pictures of the passes' artwork: boards, mascots, padlocks, tier markers and premium
 * offers. The animated pieces are copied onto a backdrop, given one step, and then frozen at a
 * chosen fraction of a move, so that a still picture shows several moments at once. The premium
 * offers instead need a real menu, with the pass's stored state written before its panel is
 * created.
 */
#include <string>
#include <vector>

#include "core/time/time_stamp.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "events/passes/pass_keys.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"

namespace pan::lab {
namespace {

// The strip is centred on x = 0, so it runs from -900 to 900.
constexpr float kStripWidth = 1800;

/// The mascot once for each of its moves, side by side, each held halfway through its move.
void ShowMoves(Driver& driver, const std::string& mascot, const std::vector<std::string>& moves,
               float progress = 0.5f) {
  Node& canvas = ShowBackdrop(driver);
  const float gap = kStripWidth / static_cast<float>(moves.size());
  std::vector<Ref<Node>> copies;
  for (size_t i = 0; i < moves.size(); ++i) {
    const Ref<Node> copy = Template(mascot).Instantiate(canvas);
    copy->SetActive(true);
    // Half a gap of margin centres each copy in its share of the strip. Five moves give a gap of
    // 360 and x from -720 to 720; three give a gap of 600 and x of -600, 0 and 600.
    copy->SetPosition({-kStripWidth / 2 + gap * (static_cast<float>(i) + 0.5f), -40});
    copy->SetScale({0.9f, 0.9f});
    copies.push_back(copy);
  }
  // The copies live through one step before their animators are posed. Freezing is therefore a
  // second loop, after all of them have been placed.
  driver.Step();
  for (size_t i = 0; i < moves.size(); ++i) copies[i]->Require<Animator>().Freeze(moves[i], progress);
  driver.Wait(0.2);
}

void ShowBoard(Driver& driver, const std::string& board) {
  const Ref<Node> copy = Template(board).Instantiate(ShowBackdrop(driver));
  copy->SetActive(true);
  driver.Wait(1);
}

/// The padlock opening and the marker's three moves, each caught at a few moments, for one pass.
void ShowParts(Driver& driver, const std::string& pass) {
  Node& canvas = ShowBackdrop(driver);
  // One copy of a piece: which template, which move, how far through that move from 0 to 1, and
  // where it stands on the canvas.
  struct Moment {
    const char* part;
    const char* move;
    float progress;
    Vec2 at;
  };
  // The padlock takes the upper row at three points of its opening. The marker takes the lower
  // row, with its last move shown twice, at 0.2 and 0.6.
  const std::vector<Moment> moments{
      {"PassPadlock", "Unlock", 0, {-700, 400}},         {"PassPadlock", "Unlock", 0.3f, {-450, 400}},
      {"PassPadlock", "Unlock", 0.6f, {-200, 400}},      {"PassTierMarker", "Idle", 0.5f, {-600, -150}},
      {"PassTierMarker", "NewLock", 0.3f, {-200, -150}}, {"PassTierMarker", "UnlockRw", 0.2f, {200, -150}},
      {"PassTierMarker", "UnlockRw", 0.6f, {600, -150}},
  };
  std::vector<Ref<Node>> copies;
  for (const Moment& moment : moments) {
    // The template's name is joined from both parts: "PassPadlock" and "Easter" give
    // "PassPadlockOfEaster", so a pass drawn here needs both pieces under such names.
    const Ref<Node> copy = Template(std::string(moment.part) + "Of" + pass).Instantiate(canvas);
    copy->SetActive(true);
    copy->SetPosition(moment.at);
    copies.push_back(copy);
  }
  driver.Step();
  // Copies were pushed in the order of the moments, so one index serves both lists.
  for (size_t i = 0; i < moments.size(); ++i)
    copies[i]->Require<Animator>().Freeze(moments[i].move, moments[i].progress);
  driver.Wait(0.2);
}

/// A player in the menu, a few days into the pass's cycle, who opens its panel and then its premium offer.
void ShowOffer(Driver& driver, PassId pass, const char* panel, const char* offer) {
  // In seconds, 259200 in all, to be added to the local time below.
  constexpr double kDaysLeft = 3 * 86400;
  PassLevelsUpTo({2, 6});
  EnterQuietMenu(driver);
  const PassKeys& keys = KeysOf(pass);
  keys.hash.Set(static_cast<float>(TimeStamp::LocalNow() + kDaysLeft));
  // The value 2 means the panel's guide is no longer due, so it does not cover the offer. Like the
  // end time above, it has to be set before the panel is created.
  keys.firstTutorial.Set(2);
  const Ref<Node> passPanel = Template(panel).Instantiate(*FindComponent<MainMenuController>()->cameraCanvas);
  driver.Wait(0.5);
  // Where the pass panel puts its offer: inside itself.
  Template(offer).Instantiate(*passPanel);
  driver.Wait(1.2);
}

}  // namespace

GALLERY("events/pass-art-event-pass") { ShowBoard(driver, "EventPassArtBoard"); }
GALLERY("events/pass-art-christmas-night") { ShowBoard(driver, "ChristmasNightArtBoard"); }
GALLERY("events/pass-art-easter") { ShowBoard(driver, "EasterArtBoard"); }
GALLERY("events/pass-art-hearts") { ShowBoard(driver, "HeartArtBoard"); }
GALLERY("events/pass-art-moves-event-pass") { ShowParts(driver, "EventPass"); }
GALLERY("events/pass-art-moves-christmas-night") { ShowParts(driver, "ChristmasNight"); }
GALLERY("events/pass-art-moves-easter") { ShowParts(driver, "Easter"); }

GALLERY("events/pass-premium-event-pass") {
  ShowOffer(driver, PassId::EventPass, "EventPassPanel", "EventPassPremiumPanel");
}
GALLERY("events/pass-premium-christmas-night") {
  ShowOffer(driver, PassId::ChristmasNight, "ChristmasNightPanel", "ChristmasNightPremiumPanel");
}
GALLERY("events/pass-premium-easter") {
  ShowOffer(driver, PassId::EasterDayPass, "EasterDayPassPanel", "EasterDayPassPremiumPanel");
}

GALLERY("events/pass-mascot-event-pass") {
  ShowMoves(driver, "EventPassMascot", {"idle 1", "idle 2", "idle 3", "lifted ball", "Cup drop"});
}
GALLERY("events/pass-mascot-christmas-night") {
  ShowMoves(driver, "ChristmasNightMascot", {"smile", "idle", "smile 2"});
}
GALLERY("events/pass-mascot-easter") { ShowMoves(driver, "EasterMascot", {"idle", "catch", "idle 2", "juggle"}); }
GALLERY("events/pass-mascot-hearts") { ShowMoves(driver, "HeartMascot", {"smile", "idle", "smile 2"}); }

}  // namespace pan::lab
