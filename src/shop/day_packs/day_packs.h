/// The seasonal day packs: fifteen holidays that each offer four packs on a panel of their own, two at a time, while
/// the holiday's dates last. Every holiday has a button on the menu with a two-day countdown, a panel and four packs;
/// all of them behave alike, and the few holidays that differ say so below.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/event_data.h"
#include "core/content/item_data.h"
#include "core/panels/ui_view.h"
#include "core/time/countdown_tick.h"
#include "engine/audio/sound.h"
#include "engine/data/preferences.h"
#include "engine/scene/template.h"
#include "shop/offer_clock.h"

namespace pan {

class DayPackController;
class Label;
class MainMenuController;

/// One holiday of the family.
struct DayPackMember {
  /// The start of its classes' names, "Valentine" for `ValentinePackController`.
  std::string_view classPrefix;
  EventSetting EventData::*calendar;
  /// Its packs' bought flags are this followed by "1" to "4".
  std::string_view keyPrefix;
  /// The end of its display period (local seconds since 2000).
  std::string_view timerKey;
  /// The name under which the menu counts it among the popups that a visit has shown.
  std::string_view popupName;

  const EventSetting& Setting() const;
  std::string FirstShowKey() const { return "HasShow" + std::string(classPrefix); }
  std::string BoughtKey(int pack) const { return std::string(keyPrefix) + std::to_string(pack); }
  FloatPref Timer() const { return FloatPref(std::string(timerKey)); }
  IntPref FirstShow() const { return IntPref(FirstShowKey()); }
  /// From midnight of its first day up to midnight of the day after its last, local time.
  bool CanDisplayPack() const;
};

/// In the order in which the menu offers them.
std::span<const DayPackMember> DayPackMembers();

namespace day_packs {

/// How long a display period lasts.
constexpr float kPeriod = 172800;

/// When the period has run out, moves its end on by one period, however far in the past it lies; returns the end.
float MoveTimerOn(const DayPackMember& member);
/// The packs on show, 1 to 4: pack 3 follows pack 1 and pack 4 follows pack 2, and a bought pack is never on show.
std::vector<int> PacksOnShow(const DayPackMember& member);
/// Switched on, and the holiday's gate level has a stage done.
bool IsUnlocked(const DayPackMember& member);
/// The member's controller in the active scene, or none.
Ref<DayPackController> FindController(const DayPackMember& member);

}  // namespace day_packs

/// A holiday's button on the menu and its clock. It sits apart from the button, which it hides.
class DayPackController : public Component {
 public:
  const DayPackMember& Member() const { return member; }

  bool CanDisplayPack() const { return member.CanDisplayPack(); }
  void OpenPackPanel();
  void OnClickOpenPanel();
  /// Shows the button while a pack is left inside the holiday's dates.
  void CheckBuyPack();
  void CalculateTimeAndDisplay();
  void ShowIcon() { CalculateTimeAndDisplay(); }
  void OnBuy() { vdPackBtn->SetActive(false); }
  bool HasDisplayedPackToday() const;
  HANDLERS(OnClickOpenPanel)

 protected:
  explicit DayPackController(const DayPackMember& member) : member(member) {}
  /// Runs before the panel is made.
  virtual void BeforeOpening(MainMenuController& /*menu*/) {}

 private:
  void Start() override { CheckBuyPack(); }
  void Update() override;

  const DayPackMember& member;
  Template vdPanelPrefabs;
  Sound popUpClip{"ui/open"};
  Ref<Node> vdPackBtn;
  Ref<Label> vdPackCountdown;
  FIELDS(vdPanelPrefabs, popUpClip, vdPackBtn, vdPackCountdown)

  TapDebounce clicks;
  float packTimeStamp = 0;
  CountdownTick tick;
};

/// A holiday's panel: the packs on show, and the time left of the display period, at whose end it closes itself.
class DayPackPanelController : public UIView {
 public:
  const DayPackMember& Member() const { return member; }

 protected:
  explicit DayPackPanelController(const DayPackMember& member) : member(member) {}
  /// After a closing by the player or a purchase: goes on with the menu's popups.
  virtual void HandBack(MainMenuController& menu);

 private:
  void OnStart() override;
  void OnClose() override;
  void Update() override;

  const DayPackMember& member;
  Ref<Label> countDownText;
  std::vector<Template> salePacks;
  Ref<Node> layout;
  FIELDS(countDownText, salePacks, layout)

  float packTimeStamp = 0;
  CountdownTick tick;
  bool hasExpired = false;
};

/// One pack on a holiday's panel. It grants on the store's completion of its own product only.
class DayPack : public Component {
 public:
  const std::string& PackId() const { return packId; }
  void OnClickBuy();
  void Init(int index, bool hasBought, bool /*isMaxSaleOff*/);
  HANDLERS(OnClickBuy)

 protected:
  /// Right after the bought flag is set.
  virtual void AfterMarking() {}

 private:
  void Awake() override;

  std::string packId;
  Ref<Node> blur;
  int packIndex = 0;
  /// Optional: the labels that say what the pack holds.
  Ref<Label> rubyText;
  Ref<Label> energyText;
  FIELDS(packId, blur, packIndex, rubyText, energyText)

  /// What its product holds, as the shipped catalogue lists it.
  int rubyAmount = 1;
  int unlimitedEnergyTime = 0;
  std::vector<Items> items;
};

// The holidays' own classes. Each is its member of the family; only those that differ have a body of their own.
#define PAN_DAY_PACK_CONTROLLER(Prefix, index)                               \
  class Prefix##PackController final : public DayPackController {            \
   public:                                                                   \
    Prefix##PackController() : DayPackController(DayPackMembers()[index]) {} \
  };
#define PAN_DAY_PACK_PANEL(Prefix, index)                                              \
  class Prefix##PackPanelController final : public DayPackPanelController {            \
   public:                                                                             \
    Prefix##PackPanelController() : DayPackPanelController(DayPackMembers()[index]) {} \
  };
#define PAN_DAY_PACK(Prefix) \
  class Prefix##Pack final : public DayPack {};
#define PAN_DAY_PACK_FAMILY(Prefix, index) \
  PAN_DAY_PACK_CONTROLLER(Prefix, index)   \
  PAN_DAY_PACK_PANEL(Prefix, index)        \
  PAN_DAY_PACK(Prefix)

PAN_DAY_PACK_FAMILY(Valentine, 0)
PAN_DAY_PACK_FAMILY(WomenDay, 1)
PAN_DAY_PACK_CONTROLLER(EasterDay, 2)
PAN_DAY_PACK_PANEL(EasterDay, 2)
PAN_DAY_PACK_FAMILY(EarthDay, 3)
PAN_DAY_PACK_FAMILY(MotherDay, 4)
PAN_DAY_PACK_FAMILY(FatherDay, 5)
PAN_DAY_PACK_FAMILY(IndependenceDay, 6)
PAN_DAY_PACK_FAMILY(LammasDay, 7)
PAN_DAY_PACK_FAMILY(CheeseBurgerDay, 8)
PAN_DAY_PACK_FAMILY(InternationalChefsDay, 9)
PAN_DAY_PACK_PANEL(HappyHaloweenDay, 10)
PAN_DAY_PACK(HappyHaloweenDay)
PAN_DAY_PACK_FAMILY(SingleDay, 11)
PAN_DAY_PACK_FAMILY(ThankGivingDay, 12)
PAN_DAY_PACK_CONTROLLER(BlackFriday, 13)
PAN_DAY_PACK(BlackFriday)
PAN_DAY_PACK_FAMILY(NoelDay, 14)

/// Easter's packs also write each purchase to the log.
class EasterDayPack final : public DayPack {
 protected:
  void AfterMarking() override;
};

/// Halloween counts itself among the visit's popups whenever its panel opens, by the button too, so that the visit does
/// not offer it again.
class HappyHaloweenDayPackController final : public DayPackController {
 public:
  HappyHaloweenDayPackController() : DayPackController(DayPackMembers()[10]) {}

 protected:
  void BeforeOpening(MainMenuController& menu) override;
};

/// Black Friday hands back to the menu only after a level.
class BlackFridayPackPanelController final : public DayPackPanelController {
 public:
  BlackFridayPackPanelController() : DayPackPanelController(DayPackMembers()[13]) {}

 protected:
  void HandBack(MainMenuController& menu) override;
};

}  // namespace pan
