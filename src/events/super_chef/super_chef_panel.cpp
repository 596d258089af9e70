/*
 * Shows the leaderboard as a scrolling list with a separate floating row for the player, and plays
 * the move from the cached rank to the present one. Opening settles the deadline, fills the rows
 * and hands over to Move1. While the board's isUpdateRank is set, the list is drawn with the
 * player at the old place; the last stage of the climb clears the flag, redraws the list and lets
 * the floating row be pinned again. Ranks count from 0, and the label adds 1. Update closes the
 * panel once the deadline has passed.
 */
#include "events/super_chef/super_chef_panel.h"

#include <algorithm>

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "events/event_countdown.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_controller.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "events/super_chef/super_chef_rewards.h"
#include "menu/home/main_menu_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {

REGISTER_COMPONENT(ItemSuperChefController, Component);
REGISTER_COMPONENT(ToolTipForSuperChef, Component);
REGISTER_COMPONENT(SuperChefPanelController, UIView);

namespace {

constexpr int kMedalled = 3;
/// From a badge's centre to its top, where the tooltip's tail points.
constexpr float kBadgeTop = 40;
/// The climb: the row swells, the board scrolls to the new place while the place counts down, and the row settles.
constexpr float kSwell = 1.1f;
constexpr float kSwellTime = 0.25f;
constexpr float kScrollTime = 2;
constexpr double kCountStep = 0.05;

DataSuperChefListName& Board() { return *DataSuperChefListName::instance; }
double Now() { return TimeStamp::LocalNow(); }

void LogAction() { APIController::instance->LogGameEventAction(std::string(SuperChefController::SPC_EVENT_NAME)); }

int ProfileAvatar() { return static_cast<int>(DataController::instance->gameData.profileDatas.avatarID); }

/// The name's first letters, as many as a row shows; a letter of several bytes is never split.
std::string ShownName(const std::string& name) {
  // Bytes of the form 10xxxxxx continue a UTF-8 letter and are not counted. The cut comes where
  // the first letter too many begins, so the last one kept has all its bytes; a name that never
  // gets there is returned whole.
  size_t letters = 0;
  for (size_t at = 0; at < name.size(); ++at) {
    const bool startsLetter = (static_cast<unsigned char>(name[at]) & 0xC0) != 0x80;
    if (startsLetter && letters++ == DataSuperChefListName::kShownName) return name.substr(0, at);
  }
  return name;
}

Picture AvatarPicture(int kitAvatar) { return Picture(fmt::format("kit/avatars:avatar-{}", kitAvatar)); }

}  // namespace

// Where the rows stand.

float BoardGeometry::RowY(int place) { return -kPitch / 2 - kPitch * static_cast<float>(place); }

float BoardGeometry::ScrollFor(int place, int rows) {
  // Held at 0 or more, which keeps the bounds of the clamp in order when all rows fit the view.
  // With 100 rows the end is 12000 - 720 = 11280: place 10 has its centre at 1260 and gets 900,
  // place 0 would get -300 and is held at 0, and place 99 would get 11580 and is held at 11280.
  const float most = std::max(0.0f, kPitch * static_cast<float>(rows) - kViewHeight);
  return std::clamp(-RowY(place) - kViewHeight / 2, 0.0f, most);
}

bool BoardGeometry::IsInView(int place, float scroll) {
  const float top = -RowY(place) - kPitch / 2;
  // One unit of slack at each edge absorbs rounding. At scroll 0, place 5 ends at 720 and counts
  // as in view, while place 6 ends at 840 and does not.
  return top >= scroll - 1 && top + kPitch <= scroll + kViewHeight + 1;
}

// A row.

int ItemSuperChefController::GetAvatarSprite(int avatarId) {
  return std::ranges::find(DataSuperChefListName::avaID, avatarId) != DataSuperChefListName::avaID.end() ? avatarId : 1;
}

void ItemSuperChefController::InitItem(const std::string& name, int rank, int avaID, int point) {
  rankTemp = rank;
  // The name alone marks the player's row, so a caller must pass exactly "You" for it.
  const bool isPlayer = name == "You";
  rivalBack->SetActive(!isPlayer);
  playerBack->SetActive(isPlayer);
  ShowPlace(rank);
  const int list = SuperChefListFor(rank);
  const ItemSuperChefList* rewards = ItemSuperChefDataController::instance->GetItemSuperChefData(list);
  reward->SetActive(rewards && !rewards->itemsList.empty());
  // Four pictures are needed here, one for each medalled place and a last one for the rest; at()
  // throws if the list is shorter.
  rewardIcon->picture = listReward.at(rank >= 0 && rank < kMedalled ? rank : kMedalled);
  // The player's own portrait may be the photo, which rivals never wear.
  const int face = isPlayer ? ProfileAvatar() : avaID;
  // Id 0 passes straight through for the player, since GetAvatarSprite would turn it into 1 if
  // avaID does not hold it.
  avatar->picture = AvatarPicture(isPlayer && face == 0 ? 0 : GetAvatarSprite(face));
  txtName->SetText(ShownName(name));
  txtPoint->SetText(fmt::format("{}", point));
}

// Changes the medal and label only: rankTemp stays as InitItem left it, so the count of a climb
// does not alter which list the tooltip shows. Rank 2 shows the third medal, rank 3 the text 4.
void ItemSuperChefController::ShowPlace(int rank) {
  const bool isMedalled = rank >= 0 && rank < kMedalled;
  medal->node.SetActive(isMedalled);
  txtRank->node.SetActive(!isMedalled);
  if (isMedalled) medal->picture = listRank.at(rank);
  txtRank->SetText(fmt::format("{}", rank + 1));
}

void ItemSuperChefController::SetupToolTips() {
  const Ref<SuperChefPanelController> panel = node.GetInParents<SuperChefPanelController>();
  if (!panel) return;
  ToolTipForSuperChef& tooltip = panel->Tooltip();
  tooltip.Init(ItemSuperChefDataController::instance->GetItemSuperChefData(SuperChefListFor(rankTemp)));
  tooltip.ShowAt(reward->WorldPosition() + Vec2{0, kBadgeTop});
}

// The tooltip.

void ToolTipForSuperChef::Init(const ItemSuperChefList* listData) {
  for (const Ref<Node>& cell : goReward) cell->SetActive(false);
  int shown = 0;
  if (listData) {
    const int cells = std::min<int>(std::ssize(goReward), std::ssize(listData->itemsList));
    for (int i = 0; i < cells; ++i) {
      const NamedReward& entry = listData->itemsList[i];
      Node& cell = *goReward[i];
      // A skipped entry leaves its own cell hidden and the later ones keep their places, so shown,
      // not i, tells whether the bubble is empty.
      if (entry.number <= 0) continue;
      cell.SetActive(true);
      SetTypeReward(entry.typeReward, cell.Child(0).Require<Image>());
      cell.Child(1).Require<Label>().SetText(fmt::format("x{}", entry.number));
      ++shown;
    }
  }
  nothing->SetActive(shown == 0);
}

void ToolTipForSuperChef::SetTypeReward(const std::string& typeReward, Image& image) const {
  const auto found = std::ranges::find(strItemName, typeReward);
  if (found == strItemName.end()) return;
  const auto index = std::distance(strItemName.begin(), found);
  if (index < std::ssize(listReward)) image.picture = listReward[index];
}

void ToolTipForSuperChef::ShowAt(Vec2 world) {
  node.SetActive(true);
  node.SetWorldPosition(world);
  // The timer of an earlier showing is stopped, so a second tap 2 s after the first gets its full
  // 2.5 s and not the 0.5 s left over.
  hiding.Stop();
  hiding = AfterReal(kShownFor, [this] { node.SetActive(false); });
}

// The panel.

void SuperChefPanelController::OnStart() {
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
  if (prefs::kHasOpenSuperChefFirst.Get() == 0) {
    prefs::kHasOpenSuperChefFirst.Set(1);
    infoLayer2->SetActive(true);
    mainUI->SetActive(false);
  } else {
    infoLayer2->SetActive(false);
  }
  infoLayer->SetActive(false);
  tutorialStep0->SetActive(false);
  tutorialStep1->SetActive(false);
  toolTips->node.SetActive(false);

  if (TimeStamp::Until(prefs::kSuperChefHash.Get(), Now()) <= 0) {
    prefs::kSuperChefHash.Set(TimeStamp::ToStoredEnd(prefs::kSuperChefHash.Get() +
                                                     SuperChefDataController::instance->GetTimeForLimitEvent()));
  }
  // Read after the end may have been moved, because the countdown and Update go by this copy and
  // not by the preference.
  packTimeStamp = prefs::kSuperChefHash.Get();
  ShowCountdown();

  DataSuperChefListName& board = Board();
  const int place = board.isUpdateRank ? prefs::kRankUserCache.Get() : prefs::kRankUser.Get();
  itemNameUser->InitItem("You", place, ProfileAvatar(), prefs::kPointUser.Get());
  // Positive for a climb, since a better place has a lower number: from 20 to 12 gives 8 steps.
  // Zero or less makes ActionUpdateRank skip the count.
  countCheck = prefs::kRankUserCache.Get() - prefs::kRankUser.Get();
  FillRows();
  SetScroll(BoardGeometry::ScrollFor(prefs::kRankUser.Get(), std::ssize(board.superChefNameData2.superChefNameData)));
  Move1();
}

void SuperChefPanelController::FillRows() {
  Node& content = contentSpawn->Content();
  const auto& rows = Board().superChefNameData2.superChefNameData;
  content.SetSize({content.size.x, BoardGeometry::kPitch * static_cast<float>(rows.size())});
  for (int place = 0; place < std::ssize(rows); ++place) {
    Node& copy = *rowTemplate.Instantiate(content);
    copy.SetActive(true);
    copy.SetPosition({0, BoardGeometry::RowY(place)});
  }
  // Until the climb has been shown, the player stands where they stood and the rivals passed stand above.
  ShowRows(Board().isUpdateRank ? prefs::kRankUserCache.Get() : prefs::kRankUser.Get());
}

void SuperChefPanelController::ShowRows(int playerPlace) {
  const auto& rows = Board().superChefNameData2.superChefNameData;
  // Collects pointers to the rivals in stored order and then slips the player in, so nothing in
  // the board's own data moves. For a climb from 20 to 12, the old place 20 puts the player after
  // the first 20 rivals, with the 8 just passed still above.
  std::vector<const DataSuperChefNameUserFake*> order;
  for (const DataSuperChefNameUserFake& row : rows) {
    if (!row.IsPlayer()) order.push_back(&row);
  }
  const auto player = std::ranges::find_if(rows, &DataSuperChefNameUserFake::IsPlayer);
  if (player != rows.end()) {
    order.insert(order.begin() + std::clamp<int>(playerPlace, 0, std::ssize(order)), &*player);
  }
  const std::vector<Ref<Node>> views = contentSpawn->Content().Children();
  for (int place = 0; place < std::ssize(order) && place < std::ssize(views); ++place) {
    const DataSuperChefNameUserFake& row = *order[place];
    views[place]->Require<ItemSuperChefController>().InitItem(row.nameUserFake, place, row.ava, row.point);
  }
}

float SuperChefPanelController::Scroll() const { return contentSpawn->ContentPosition().y; }

void SuperChefPanelController::SetScroll(float scroll) {
  contentSpawn->StopMovement();
  contentSpawn->SetContentPosition({contentSpawn->ContentPosition().x, scroll});
}

void SuperChefPanelController::Move1() {
  if (!Board().isUpdateRank) return PlaceFloatingRow();
  const int rows = std::ssize(Board().superChefNameData2.superChefNameData);
  // Must come before ActionUpdateRank, which takes its starting point from the scroll it finds.
  SetScroll(BoardGeometry::ScrollFor(prefs::kRankUserCache.Get(), rows));
  itemNameUser->node.SetActive(true);
  ActionUpdateRank();
}

void SuperChefPanelController::ActionUpdateRank() {
  if (!Board().isUpdateRank) return;
  const int rows = std::ssize(Board().superChefNameData2.superChefNameData);
  const float from = Scroll();
  const float to = BoardGeometry::ScrollFor(prefs::kRankUser.Get(), rows);
  count = 0;
  rankCount.Stop();
  // A fall, or no move, has nothing to count: the place shows at once.
  if (countCheck > 0) {
    AfterReal(kSwellTime, [this] {
      rankCount = Scheduler::Every(
          *this, kCountStep, [this] { updateSttRank(); }, Clock::Real);
    });
  } else {
    itemNameUser->ShowPlace(prefs::kRankUser.Get());
  }
  Node& floating = itemNameUser->node;
  // Each stage replaces climbing with the next one, so the task holds the stage in progress and
  // OnClose can stop it. Swell, scroll and settle take 0.25 + 2 + 0.25 = 2.5 s of real time.
  climbing = Tween::Scale(floating, {kSwell, 1}, kSwellTime).On(Clock::Real).Then([this, from, to] {
    climbing =
        Tween::Value(*this, from, to, kScrollTime, [this](float scroll) { SetScroll(scroll); })
            .Eased(Ease::InOutSine)
            .On(Clock::Real)
            .Then([this] {
              climbing =
                  Tween::Scale(itemNameUser->node, {1, 1}, kSwellTime).On(Clock::Real).Then([this] { FinishClimb(); });
            });
  });
}

void SuperChefPanelController::updateSttRank() {
  if (countCheck <= 0) {
    rankCount.Stop();
    return;
  }
  ++count;
  // From cached place 20 to 12, the first step shows rank 19 as 20 and the eighth shows rank 12 as
  // 13, which ends the count.
  itemNameUser->ShowPlace(prefs::kRankUserCache.Get() - count);
  AudioController::instance->PlaySfx(climbSound);
  if (count >= countCheck) {
    rankCount.Stop();
    count = 0;
  }
}

void SuperChefPanelController::FinishClimb() {
  // Cleared first, because PlaceFloatingRow returns at once while it is set.
  Board().isUpdateRank = false;
  ShowRows(prefs::kRankUser.Get());
  itemNameUser->InitItem("You", prefs::kRankUser.Get(), ProfileAvatar(), prefs::kPointUser.Get());
  PlaceFloatingRow();
}

void SuperChefPanelController::PlaceFloatingRow() {
  if (Board().isUpdateRank) return;
  const int place = prefs::kRankUser.Get();
  const float scroll = Scroll();
  const bool isInView = BoardGeometry::IsInView(place, scroll);
  itemNameUser->node.SetActive(!isInView);
  // Pinned to the edge of the view beyond which the player's own row lies.
  const bool isBelow = -BoardGeometry::RowY(place) > scroll + BoardGeometry::kViewHeight / 2;
  Node& floating = itemNameUser->node;
  // The row's centre goes to 300 or -300, (720 - 120) / 2 from the middle. Place 10 has its centre
  // at 1260, so at scroll 0 it lies past the view's middle at 360 and the row goes to -300.
  floating.SetPosition(
      floating.position.WithY((isBelow ? -1.0f : 1.0f) * (BoardGeometry::kViewHeight - BoardGeometry::kPitch) / 2));
}

void SuperChefPanelController::ShowCountdown() {
  countDownText->SetText(EventCountdown(TimeStamp::Until(packTimeStamp, Now()), EventCountdownStyle::ThreePart));
}

void SuperChefPanelController::Update() {
  if (!IsOpen()) return;
  const double left = TimeStamp::Until(packTimeStamp, Now());
  if (left <= 0) {
    Close();
    return;
  }
  if (tick.Due(left)) ShowCountdown();
  if (!IsClimbing()) PlaceFloatingRow();
}

void SuperChefPanelController::OnClose() {
  // A climb stopped here does not reach FinishClimb, so isUpdateRank stays set and the next
  // opening can play it again.
  climbing.Stop();
  rankCount.Stop();
}

void SuperChefPanelController::BTN_Click_OpenInfoLayer() {
  LogAction();
  infoLayer->SetActive(true);
}

void SuperChefPanelController::BTN_Click_CloseInfoLayer() {
  LogAction();
  infoLayer->SetActive(false);
}

void SuperChefPanelController::BTN_Click_CloseFirstInfo() {
  LogAction();
  infoLayer2->SetActive(false);
  mainUI->SetActive(true);
  if (prefs::kSuperChefFirstTutorial.Get() < 2) tutorialStep0->SetActive(true);
}

void SuperChefPanelController::BTN_Click_FirstTut0_DONE() {
  LogAction();
  tutorialStep0->SetActive(false);
  tutorialStep1->SetActive(true);
}

void SuperChefPanelController::BTN_Click_FirstTut1_DONE() {
  LogAction();
  prefs::kSuperChefFirstTutorial.Set(2);
  tutorialStep1->SetActive(false);
}

void SuperChefPanelController::BTN_Click_GO() {
  LogAction();
  // The menu is sent on only if the panel agreed to close.
  if (!Close()) return;
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->OnOpenMaxResInZone();
}

}  // namespace pan
