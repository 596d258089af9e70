#include "events/christmas/daily_noel.h"

#include "core/content/item_ids.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/scroll_view.h"
#include "events/event_countdown.h"
#include "menu/home/main_menu_controller.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ads_interface.h"
#include "services/analytics/api_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace daily_noel {
namespace {

constexpr double kScrollSeconds = 0.5;
/// Yesterday's gift, smaller and above the video's button, which spans the cell's lowest third.
constexpr float kLiftedIconY = 18;
constexpr float kLiftedIconSize = 72;
constexpr float kLiftedCountY = -6;
/// The doubling video that the calendar's gifts never offer, named all the same.
constexpr char kDoublingAd[] = "x2DailyNoel";

}  // namespace

IntPref DayKey(int day) { return IntPref("DaillyNoelDay_" + std::to_string(day), 0); }
IntPref CoatingKey(int day) { return IntPref("DailyNoelCoating" + std::to_string(day), 0); }

DayLook LookOf(int date, int today, bool claimed) {
  if (claimed) return DayLook::Claimed;
  if (date == today) return DayLook::Today;
  if (date == today - 1) return DayLook::Yesterday;
  if (date == today + 1) return DayLook::Tomorrow;
  return date < today ? DayLook::Missed : DayLook::Later;
}

// Every fifth day, and the month's last in place of the thirtieth.
bool IsSpecialDay(int date) { return date == 31 || (date % kDaysInRow == 0 && date != 30); }

int Today() { return WallClock::LocalNow().Day(); }

}  // namespace daily_noel

using daily_noel::DayLook;

REGISTER_COMPONENT(DailyNoelElement, Component);
REGISTER_COMPONENT(DailyNoelPanelController, UIView);
REGISTER_COMPONENT(DailyNoelController, Component);

int DailyNoelElement::GetItemIndex(int id, int quantity) {
  // In the order of the icons.
  static constexpr std::array kIds{RewardId::kGold,         RewardId::kRuby,      RewardId::kUnlimitedEnergy,
                                   ItemId::kIceCream,       ItemId::kPudding,     ItemId::kAntiOvercook,
                                   ItemId::kDoubleGold,     ItemId::kInstantCook, ItemId::kAutoServe,
                                   ItemId::kExtraCustomers, ItemId::kExtraTime,   ItemId::kSecondChance};
  goldQuantity = rubyQuantity = time = itemQuantity = 0;
  const auto found = std::ranges::find(kIds, id);
  if (found == kIds.end()) {
    itemId = RewardId::kGold;
    return 0;
  }
  itemId = id;
  const int index = static_cast<int>(found - kIds.begin());
  if (id == RewardId::kGold) {
    goldQuantity = quantity;
  } else if (id == RewardId::kRuby) {
    rubyQuantity = quantity;
  } else if (id == RewardId::kUnlimitedEnergy) {
    time = quantity;
  } else {
    itemQuantity = quantity;
  }
  return index;
}

void DailyNoelElement::Init(int id, int quantity, int day, std::function<void()> onReset) {
  date = day;
  reset = std::move(onReset);
  icon->picture = itemSprites.at(GetItemIndex(id, quantity));
  textDay->SetText(Tr("daily_reward_day") + Text(fmt::format(" {}", day)));
  textCount->SetText(fmt::format("x{}", quantity));

  const int today = daily_noel::Today();
  look = daily_noel::LookOf(date, today, daily_noel::DayKey(date).Get() != 0);
  canClamed = daily_noel::CanClaim(look);
  ticket->SetActive(look == DayLook::Claimed);
  highlight->SetActive(look == DayLook::Today);
  btnClaim->SetActive(look == DayLook::Today);
  btnFreeReward->SetActive(look == DayLook::Yesterday);
  // The video's button takes the cell's foot, where the amount stands on other days: the gift moves up above it.
  if (look == DayLook::Yesterday) {
    icon->node.SetPosition(icon->node.position.WithY(daily_noel::kLiftedIconY));
    icon->node.SetSize(Vec2::All(daily_noel::kLiftedIconSize));
    textCount->node.SetPosition(textCount->node.position.WithY(daily_noel::kLiftedCountY));
  }
  tomorow->SetActive(look == DayLook::Tomorrow);
  txtMissed->SetActive(look == DayLook::Missed);
  // Tomorrow's gift is unwrapped once today's has been taken.
  const bool covered = look == DayLook::Later || (look == DayLook::Tomorrow && daily_noel::DayKey(date - 1).Get() != 1);
  icon->node.SetActive(!covered);
  bgCoating->node.SetActive(false);
  bgCoating_Noel->SetActive(false);
  if (covered) SetBGCoating();
  SetupBgNoel();
}

void DailyNoelElement::SetBGCoating() {
  if (date == daily_noel::kChristmasDay) {
    bgCoating_Noel->SetActive(true);
    return;
  }
  const IntPref drawn = daily_noel::CoatingKey(date);
  if (drawn.Get() == 0) drawn.Set(Random::Game().Int(0, static_cast<int>(coatingSprites.size())));
  bgCoating->picture = coatingSprites.at(drawn.Get());
  bgCoating->node.SetActive(true);
}

void DailyNoelElement::SetupBgNoel() { bgElement->picture = bgSprites.at(daily_noel::IsSpecialDay(date) ? 1 : 0); }

// The day's key is what forbids a second gift: a cell or a pointer left over from before the gift may still be tapped.
void DailyNoelElement::OnCLaim() {
  if (!canClamed || daily_noel::DayKey(date).Get() != 0) return;
  Pay();
}

void DailyNoelElement::OnCLaimReward() {
  if (!canClamed || daily_noel::DayKey(date).Get() != 0) return;
  const auto onEarned = [self = Ref(this)] {
    if (!self || daily_noel::DayKey(self->date).Get() != 0) return;
    // Paid first: the count of videos goes to the disk at once, and takes the day and its promise with it.
    self->Pay();
    AdsController::instance->OnWatchAdsCompleted(daily_noel::kMissedDayAd);
    APIController::instance->LogEventViewAds(daily_noel::kMissedDayAd);
  };
  const auto onClosed = [self = Ref(this)] {
    if (self && self->reset) self->reset();
  };
  AdsController::instance->ShowVideoReward(onEarned, onClosed, daily_noel::kMissedDayAd);
}

void DailyNoelElement::Pay() {
  canClamed = false;
  daily_noel::DayKey(date).Set(1);
  RewardOffer offer{.goldAmount = goldQuantity,
                    .rubyAmount = rubyQuantity,
                    .unlimitEnergyTime = time,
                    .canDouble = false,
                    .adsName = daily_noel::kDoublingAd};
  if (itemQuantity != 0) {
    offer.itemIds = {itemId};
    offer.itemAmounts = {itemQuantity};
  }
  RewardPanelController::instance->Init(std::move(offer));
  if (reset) reset();
}

void DailyNoelPanelController::OnStart() {
  LoadDailyRewardData();
  Init();
}

void DailyNoelPanelController::LoadDailyRewardData() {
  daillyRewardNoel = ChristmasEventConfig::instance->ChrismasData.DaillyNoelItemRewards;
}

void DailyNoelPanelController::Init() {
  for (size_t i = 0; i < daillyRewardNoel.size(); ++i) {
    const Ref<Node> cell = btnDaillyElement.Instantiate(*content);
    cell->name = fmt::format("Day{}", i + 1);
    DailyNoelElement& element = cell->Require<DailyNoelElement>();
    dailyNoelElements.emplace_back(element);
    const DaillyNoelItem& gift = daillyRewardNoel[i];
    element.Init(gift.ItemID, gift.Quantity, static_cast<int>(i) + 1, [self = Ref(this)] {
      if (self) self->OnResetList();
    });
  }
  // The list stops at its end, which the last rows of a long month may not reach.
  const float from = list->ContentPosition().y;
  const float to = daily_noel::RowOffset(daily_noel::Today());
  Tween::Value(*list, from, to, daily_noel::kScrollSeconds,
               [list = list](float y) {
                 list->SetContentPosition({list->ContentPosition().x, y});
               })
      .On(Clock::Real)
      .Then([self = Ref(this)] {
        if (self) self->SetTut();
      });
}

void DailyNoelPanelController::SetTut() {
  if (daily_noel::kPanelTut.Get() != 0) return;
  const size_t today = static_cast<size_t>(daily_noel::Today());
  // A list that ends before today has no cell to point at.
  if (today > dailyNoelElements.size()) return;
  const Ref<DailyNoelElement> cell = dailyNoelElements.at(today - 1);
  MenuTutorial::Open(node,
                     {{.overlay = tutPanel,
                       .target = [cell] { return cell ? Ref<Node>(cell->node) : Ref<Node>(); },
                       .action =
                           [cell] {
                             if (cell) cell->OnCLaim();
                           }}},
                     {.delay = 0, .record = [] { daily_noel::kPanelTut.Set(1); }});
}

void DailyNoelPanelController::OnResetList() {
  if (const Ref<DailyNoelController> button = FindComponent<DailyNoelController>()) button->SetActiveNoti();
  for (const Ref<DailyNoelElement>& cell : dailyNoelElements) {
    if (cell) cell->node.SetActive(false);
  }
  Init();
}

void DailyNoelPanelController::Update() {
  const DateTime now = WallClock::LocalNow();
  if (now.Second() == shownSecond) return;
  shownSecond = now.Second();
  // The whole seconds that remain after this one, so that the last second of the day reads 00:00:00.
  const int left = (23 - now.Hour()) * 3600 + (59 - now.Minute()) * 60 + (59 - now.Second());
  txtCountdown->SetText(EventCountdown(left, EventCountdownStyle::Clock));
}

void DailyNoelController::Start() {
  btnDaillyNoel->SetActive(CheckLevelActive() && daily_noel::kTutFirst.Get() == 1);
  SetActiveNoti();
}

bool DailyNoelController::CheckLevelActive() const { return ChristmasEventConfig::instance->IsActiveDailyNoel(); }

void DailyNoelController::SetActiveNoti() { noti->SetActive(daily_noel::DayKey(daily_noel::Today()).Get() == 0); }

void DailyNoelController::OnClickOpen() {
  if (taps.Accept()) OpenPanel();
}

void DailyNoelController::OpenPanel() {
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->OpenPopup(panelDaillyNoel);
}

bool DailyNoelController::RevealOnce(Node& canvas) {
  // The button is on the bars, which a panel sends away: the reveal waits for the next pass of the chain.
  if (!CheckLevelActive() || daily_noel::kTutFirst.Get() != 0 || !MenuTutorial::IsMenuClear()) return false;
  btnDaillyNoel->SetSiblingIndex(2);
  btnDaillyNoel->SetActive(true);
  // Until the guide has shown, the button is revealed anew at each visit.
  MenuTutorial::Open(canvas,
                     {{.overlay = tutFirst,
                       .target = [button = btnDaillyNoel] { return button; },
                       .action =
                           [self = Ref(this)] {
                             if (self) self->OpenPanel();
                           }}},
                     {.record = [] { daily_noel::kTutFirst.Set(1); }});
  return true;
}

}  // namespace pan
