/*
 * Runs the holiday packs from one table, whose entries tie a calendar setting to preference keys,
 * while the button, panel and pack code is shared by all families. The button and the panel both
 * take the end of the display period from MoveTimerOn and count down to it. PacksOnShow reads the
 * bought flags to decide what the panel lays out and whether the button may stay. A pack puts its
 * contents in a grant for OrderDesk, and a panel that closes before its time is up has the button
 * check again.
 */
#include "shop/day_packs/day_packs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/audio/audio_controller.h"
#include "core/content/level_id.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/time/time_stamp.h"
#include "engine/base/log.h"
#include "engine/data/text.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "menu/home/main_menu_controller.h"
#include "platform/analytics.h"
#include "platform/purchase_button.h"
#include "progression/energy/energy_controller.h"
#include "shop/iap_pack_helper.h"
#include "shop/order_desk.h"

namespace pan {

REGISTER_COMPONENT(DayPackController, Component);
REGISTER_COMPONENT(DayPackPanelController, UIView);
REGISTER_COMPONENT(DayPack, Component);

// The prefix is pasted into three class names, so Valentine needs ValentinePackController,
// ValentinePackPanelController and ValentinePack to exist under exactly those names.
#define PAN_REGISTER_DAY_PACK_FAMILY(Prefix)                               \
  REGISTER_COMPONENT(Prefix##PackController, DayPackController);           \
  REGISTER_COMPONENT(Prefix##PackPanelController, DayPackPanelController); \
  REGISTER_COMPONENT(Prefix##Pack, DayPack)

PAN_REGISTER_DAY_PACK_FAMILY(Valentine);
PAN_REGISTER_DAY_PACK_FAMILY(WomenDay);
PAN_REGISTER_DAY_PACK_FAMILY(EasterDay);
PAN_REGISTER_DAY_PACK_FAMILY(EarthDay);
PAN_REGISTER_DAY_PACK_FAMILY(MotherDay);
PAN_REGISTER_DAY_PACK_FAMILY(FatherDay);
PAN_REGISTER_DAY_PACK_FAMILY(IndependenceDay);
PAN_REGISTER_DAY_PACK_FAMILY(LammasDay);
PAN_REGISTER_DAY_PACK_FAMILY(CheeseBurgerDay);
PAN_REGISTER_DAY_PACK_FAMILY(InternationalChefsDay);
PAN_REGISTER_DAY_PACK_FAMILY(HappyHaloweenDay);
PAN_REGISTER_DAY_PACK_FAMILY(SingleDay);
PAN_REGISTER_DAY_PACK_FAMILY(ThankGivingDay);
PAN_REGISTER_DAY_PACK_FAMILY(BlackFriday);
PAN_REGISTER_DAY_PACK_FAMILY(NoelDay);

namespace {

// FindController tells members apart by address, so code should pass references to these entries:
// a copy with equal fields would match no controller.
constexpr std::array<DayPackMember, 15> kMembers{{
    {"Valentine", &EventData::valentine, "vd", "vd_pack", "valentine"},
    {"WomenDay", &EventData::womenday, "wd", "wd_pack", "women"},
    {"EasterDay", &EventData::easterday, "ed", "ed_pack", "easter"},
    {"EarthDay", &EventData::earthday, "etd", "etd_pack", "earth"},
    {"MotherDay", &EventData::motherday, "md", "md_pack", "mother"},
    {"FatherDay", &EventData::fatherday, "fd", "fd_pack", "father"},
    {"IndependenceDay", &EventData::independenceday, "ind", "ind_pack", "indepen"},
    {"LammasDay", &EventData::lammasday, "lmd", "lmd_pack", "lammas"},
    {"CheeseBurgerDay", &EventData::cheeseburgerday, "cbd", "cbd_pack", "cburger"},
    {"InternationalChefsDay", &EventData::internationalchefsday, "chd", "chd_pack", "interday"},
    // Halloween's flags and its timer begin differently.
    {"HappyHaloweenDay", &EventData::happyhaloween, "hlwd", "hlw_pack", "halow"},
    {"SingleDay", &EventData::singleday, "sgd", "sgd_pack", "single"},
    {"ThankGivingDay", &EventData::thankgiving, "tgd", "tgd_pack", "thankg"},
    {"BlackFriday", &EventData::blackfriday, "bld", "bld_pack", "blackfri"},
    {"NoelDay", &EventData::noelday, "ne", "ne_pack", "noelday"},
}};

double LocalNow() { return TimeStamp::LocalNow(); }

/// The time left of a period that ends at `end`; a countdown never shows more than the whole period.
double LeftOf(float end) { return std::min<double>(day_packs::kPeriod, TimeStamp::Until(end, LocalNow())); }

}  // namespace

// The member pointer picks this holiday's entry out of the player's event data at each call, so
// the table itself holds no dates.
const EventSetting& DayPackMember::Setting() const { return PlayerClassifyController::instance->eventData.*calendar; }

bool DayPackMember::CanDisplayPack() const { return Setting().Window().IsOpenNow(); }

// The span points at a table that lives as long as the program, so callers may keep references to
// its entries.
std::span<const DayPackMember> DayPackMembers() { return kMembers; }

namespace day_packs {

float MoveTimerOn(const DayPackMember& member) {
  const FloatPref timer = member.Timer();
  const float end = timer.Get();
  // A period still running is left alone. A finished one is extended from its old end, not from
  // the present moment, and the sum is made in double before it is turned into the stored form.
  if (TimeStamp::Until(end, LocalNow()) <= 0) timer.Set(TimeStamp::ToStoredEnd(end + static_cast<double>(kPeriod)));
  // Read back from the preference, so that the button and the panel count towards the same stored
  // value.
  return timer.Get();
}

// Two tracks run side by side, 1 then 3 and 2 then 4, and each offers its second pack once the
// first is bought. With nothing bought this gives 1 and 2; with 1 bought, 3 and 2; with 1 and 3
// bought, only 2; with all four, an empty list.
std::vector<int> PacksOnShow(const DayPackMember& member) {
  auto bought = [&](int pack) { return IntPref(member.BoughtKey(pack)).Get() == 1; };
  std::vector<int> packs;
  if (!bought(1)) {
    packs.push_back(1);
  } else if (!bought(3)) {
    packs.push_back(3);
  }
  if (!bought(2)) {
    packs.push_back(2);
  } else if (!bought(4)) {
    packs.push_back(4);
  }
  return packs;
}

// Says nothing about the dates, which CanDisplayPack checks.
bool IsUnlocked(const DayPackMember& member) {
  const EventSetting& setting = member.Setting();
  return setting.eventPack && DataController::instance->GetLevelState(setting.chapter, setting.level) > 0;
}

// Gives null when no controller in the scene belongs to the member, so callers must check.
Ref<DayPackController> FindController(const DayPackMember& member) {
  for (const Ref<DayPackController>& controller : FindComponents<DayPackController>()) {
    if (&controller->Member() == &member) return controller;
  }
  return nullptr;
}

}  // namespace day_packs

// The button goes once all four packs are bought or the window has closed; otherwise the timer is
// brought up to date before anything is shown.
void DayPackController::CheckBuyPack() {
  const bool isAllBought = day_packs::PacksOnShow(member).empty();
  if (CanDisplayPack() && !isAllBought) {
    CalculateTimeAndDisplay();
  } else {
    vdPackBtn->SetActive(false);
  }
}

void DayPackController::CalculateTimeAndDisplay() {
  packTimeStamp = day_packs::MoveTimerOn(member);
  const EventSetting& setting = member.Setting();
  const bool hasBegun = LocalNow() - TimeStamp::ConvertToUnixTime(setting.Window().start) > 0;
  // Three conditions meet here: the event is switched on, its start has passed, and the first-show
  // preference is 1.
  vdPackBtn->SetActive(setting.eventPack && hasBegun && member.FirstShow().Get() == 1);
  if (vdPackBtn->IsActive()) vdPackCountdown->SetText(BlankClock(LeftOf(packTimeStamp)));
}

void DayPackController::Update() {
  const double left = LeftOf(packTimeStamp);
  // This only hides the button. Showing it again takes CheckBuyPack, which also moves the timer
  // on.
  if (left <= 0) {
    vdPackBtn->SetActive(false);
    return;
  }
  // Written while hidden too, so that the button comes back on time.
  if (tick.Due(left)) vdPackCountdown->SetText(BlankClock(left));
}

void DayPackController::OnClickOpenPanel() {
  if (clicks.Accept()) OpenPackPanel();
}

// The hook runs before the panel is made. With no menu in the scene nothing opens, yet the event
// is still logged and the sound played. A key prefix of "vd" logs "vd_pack".
void DayPackController::OpenPackPanel() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (menu) BeforeOpening(*menu);
  Analytics::Get().LogEvent(std::string(member.keyPrefix) + "_pack", {{"open", int64_t{1}}});
  if (menu) {
    vdPanelPrefabs.Instantiate(*menu->cameraCanvas);
    menu->tabIndex = MenuTab::kPopup;
  }
  AudioController::instance->PlaySfx(popUpClip);
}

bool DayPackController::HasDisplayedPackToday() const {
  const FloatPref shown(std::string(member.timerKey) + "_timestamp");
  const int today = TimeStamp::ConvertFromUnixTime(TimeStamp::UtcNow()).DayOfYear();
  return today == TimeStamp::ConvertFromUnixTime(shown.Get()).DayOfYear();
}

void HappyHaloweenDayPackController::BeforeOpening(MainMenuController& menu) {
  menu.AddPopupSessionShowed(std::string(Member().popupName));
}

void DayPackPanelController::OnStart() {
  // Moved on here as well, so that the panel does not rely on the button having done it.
  packTimeStamp = day_packs::MoveTimerOn(member);
  const double windowEnd = TimeStamp::ConvertToUnixTime(member.Setting().Window().end);
  // The text counts down the display period, and shows only while the holiday lasts.
  countDownText->node.SetActive(windowEnd - LocalNow() > 0);
  countDownText->SetText(BlankClock(LeftOf(packTimeStamp)));
  // Packs count from 1 and templates from 0, so pack 3 is salePacks[2]. All four templates must be
  // set, as at() throws on a missing one.
  for (const int pack : day_packs::PacksOnShow(member)) salePacks.at(pack - 1).Instantiate(*layout);
}

void DayPackPanelController::Update() {
  // Without this check a panel already closing would run into the expiry branch again.
  if (!IsOpen()) return;
  const double left = LeftOf(packTimeStamp);
  if (left <= 0) {
    // The period is over: the panel leaves without handing back.
    hasExpired = true;
    // The flag must be up before this call, because OnClose reads it to skip the menu and the
    // button.
    Close();
    return;
  }
  if (tick.Due(left)) countDownText->SetText(BlankClock(left));
}

void DayPackPanelController::OnClose() {
  if (hasExpired) return;
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) HandBack(*menu);
  // The flags may have changed while the panel was open: if the last pack was bought, this check
  // hides the button.
  if (const Ref<DayPackController> controller = day_packs::FindController(member)) controller->CheckBuyPack();
}

void DayPackPanelController::HandBack(MainMenuController& menu) { menu.ResumePopupChain(); }

void BlackFridayPackPanelController::HandBack(MainMenuController& menu) {
  // Here the menu gets control back only when a level has been passed; otherwise nothing follows
  // the panel.
  if (LevelDataController::instance->lastestPassedLevel) menu.DisplayMenuPanel();
}

// The contents come from the shipped pack of the product on the row's purchase button, which must
// exist among the children. An unknown product falls back to a default Pack.
void DayPack::Awake() {
  const Pack pack = IAPPackHelper::ShippedPack(node.GetInChildren<PurchaseButton>()->ProductId()).value_or(Pack{});
  rubyAmount = pack.rubyAmount;
  unlimitedEnergyTime = pack.unlimitedEnergyTime;
  // The shorter list sets the limit: three ids with two amounts give two items. An item whose
  // amount label is absent from the layout is still kept for the grant.
  for (size_t i = 0; i < std::min(pack.itemIds.size(), pack.itemAmounts.size()); ++i) {
    items.push_back({pack.itemIds[i], pack.itemAmounts[i]});
    const Ref<Node> amount = node.Find(fmt::format("Contents/Items/Item{}/Amount", i));
    if (amount) amount->Require<Label>().SetText(fmt::format("x{}", pack.itemAmounts[i]));
  }
  if (rubyText) rubyText->SetText(std::to_string(rubyAmount));
  if (energyText) energyText->SetText(Tr("offer_minutes", unlimitedEnergyTime));
  OrderDesk::Sell(node, [this] {
    // A negative time is passed as 0, so it cannot take energy minutes away.
    OrderGrant grant{.contents = {.rubies = rubyAmount, .unlimitedMinutes = std::max(unlimitedEnergyTime, 0)},
                     .rules = {.boughtFlags = {packId}, .logsPurchase = false}};
    for (const Items& item : items) {
      grant.contents.itemIds.push_back(item.itemId);
      grant.contents.itemAmounts.push_back(item.itemQuantity);
    }
    return grant;
  });
}

void DayPack::Init(int index, bool hasBought, bool /*isMaxSaleOff*/) {
  packIndex = index;
  // Only ever turns the cover on; a false leaves it as the layout has it.
  if (hasBought) blur->SetActive(true);
}

// Shows what was bought but adds nothing to the player's data, since the contents are in the grant
// from Awake. AfterMarking comes first, ahead of the effects and of hiding the panel.
void DayPack::OnClickBuy() {
  AfterMarking();

  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) {
    menu->IncreaseGem(node.WorldPosition(), rubyAmount);
    // One call covers the items, however many kinds the pack holds.
    if (!items.empty()) menu->IncreaseItem(node.WorldPosition());
  }
  if (unlimitedEnergyTime >= 1) {
    if (const Ref<EnergyController> energy = FindComponent<EnergyController>()) energy->PlayUnlimitedEnergyEffect();
  }
  if (blur) blur->SetActive(true);
  // A panel that closed meanwhile, by its clock, has nothing left to do.
  const Ref<DayPackPanelController> panel = node.GetInParents<DayPackPanelController>();
  if (panel && panel->IsOpen()) panel->OnHide();
}

// Logs the pack's id and the value now stored under it.
void EasterDayPack::AfterMarking() {
  Log::Info("{}{}-----------------------------------", PackId(), IntPref(PackId()).Get());
}

}  // namespace pan
