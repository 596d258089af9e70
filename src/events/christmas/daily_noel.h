/// The December calendar: a gift for each day of the month, today's for a tap and yesterday's, if it was missed, for a
/// video. Each is paid once, ever.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/panels/ui_view.h"
#include "engine/data/preferences.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "events/christmas/christmas_event_config.h"
#include "shop/offer_clock.h"

namespace pan {

class Button;
class Image;
class Label;
class Node;
class ScrollView;

namespace daily_noel {

/// Five days a row, each row 210 high.
constexpr int kDaysInRow = 5;
constexpr float kRowPitch = 210;
/// The video that buys back yesterday's gift.
inline constexpr char kMissedDayAd[] = "DaillyNoelMissed";

/// Set once the menu has shown the calendar's button and pointed at it.
inline const IntPref kTutFirst{"TutFisrtDaillyNoel", 0};
/// Set once the calendar has pointed at today's cell.
inline const IntPref kPanelTut{"Daily_Noel_Panel_tut", 0};
/// 1 once the gift of that day of the month was given; never cleared.
IntPref DayKey(int day);
/// The cover drawn for a day still to come: 1 or 2, or 0 when none is drawn yet.
IntPref CoatingKey(int day);

/// What a day's cell shows, by its day, today's and whether its gift was given.
enum class DayLook { Claimed, Today, Yesterday, Tomorrow, Missed, Later };
ENUM_NAMES(DayLook, Claimed, Today, Yesterday, Tomorrow, Missed, Later);
DayLook LookOf(int date, int today, bool claimed);
/// Whether a tap or a video may still give that day's gift.
inline bool CanClaim(DayLook look) { return look == DayLook::Today || look == DayLook::Yesterday; }
/// The height to which the list scrolls so that today's row stands at its top.
inline float RowOffset(int today) { return static_cast<float>((today - 1) / kDaysInRow) * kRowPitch; }
/// The gold-framed days.
bool IsSpecialDay(int date);
/// The day whose cover is a picture of its own.
constexpr int kChristmasDay = 25;

/// The local day of the month.
int Today();

}  // namespace daily_noel

class DailyNoelPanelController;

/// One day of the calendar.
class DailyNoelElement final : public Component {
 public:
  /// The icon's index among the twelve sprites; it sets the amount that the id gives. An unknown id shows gold and
  /// gives nothing.
  int GetItemIndex(int id, int quantity);
  void Init(int id, int quantity, int day, std::function<void()> onReset);
  /// Today's gift.
  void OnCLaim();
  /// Yesterday's, after a video.
  void OnCLaimReward();
  HANDLERS(OnCLaim, OnCLaimReward)

  int Date() const { return date; }
  daily_noel::DayLook Look() const { return look; }

 private:
  void Pay();
  void SetBGCoating();
  void SetupBgNoel();

  Ref<Image> bgElement;
  Ref<Image> icon;
  Ref<Node> btnClaim;
  Ref<Node> btnFreeReward;
  Ref<Node> txtMissed;
  Ref<Image> bgCoating;
  Ref<Node> bgCoating_Noel;
  Ref<Node> ticket;
  Ref<Node> tomorow;
  Ref<Node> highlight;
  Ref<Label> textDay;
  Ref<Label> textCount;
  std::vector<Picture> itemSprites;
  std::vector<Picture> coatingSprites;
  std::vector<Picture> bgSprites;
  FIELDS(bgElement, icon, btnClaim, btnFreeReward, txtMissed, bgCoating, bgCoating_Noel, ticket, tomorow, highlight,
         textDay, textCount, itemSprites, coatingSprites, bgSprites)

  int date = 0;
  int itemId = 0;
  int itemQuantity = 0;
  int goldQuantity = 0;
  int rubyQuantity = 0;
  /// Minutes of unlimited energy.
  int time = 0;
  daily_noel::DayLook look = daily_noel::DayLook::Later;
  /// Set only while a tap or a video may give the gift; cleared by the one that does.
  bool canClamed = false;
  std::function<void()> reset;
};

/// The calendar's window: it scrolls to today's row, counts down to midnight and is built anew after each gift.
class DailyNoelPanelController final : public UIView {
 public:
  void LoadDailyRewardData();
  void Init();
  void SetTut();
  void OnResetList();

  const std::vector<Ref<DailyNoelElement>>& Cells() const { return dailyNoelElements; }

 private:
  void OnStart() override;
  void Update() override;

  Template btnDaillyElement;
  Ref<ScrollView> list;
  Ref<Node> content;
  Ref<Label> txtCountdown;
  /// The pointer on today's cell, the first time.
  Template tutPanel;
  FIELDS(btnDaillyElement, list, content, txtCountdown, tutPanel)

  std::vector<DaillyNoelItem> daillyRewardNoel;
  std::vector<Ref<DailyNoelElement>> dailyNoelElements;
  int shownSecond = -1;
};

/// The calendar's button on the main menu, with its badge while today's gift waits.
class DailyNoelController final : public Component {
 public:
  bool CheckLevelActive() const;
  void SetActiveNoti();
  void OnClickOpen();
  HANDLERS(OnClickOpen)
  /// The first time the calendar is open to the player: shows the button and points at it. Returns whether it did.
  bool RevealOnce(Node& canvas);

 private:
  void Start() override;
  void OpenPanel();

  Template panelDaillyNoel;
  Ref<Node> btnDaillyNoel;
  Ref<Node> noti;
  Template tutFirst;
  FIELDS(panelDaillyNoel, btnDaillyNoel, noti, tutFirst)

  TapDebounce taps;
};

}  // namespace pan
