/*
 * Turns a pass's stored tier statuses into one drawn cell, and a tap on its claim button into a
 * payment. SetupData records the tier in countRw, which the claim, tooltip and logging methods
 * then read, so it has to run before them. Statuses are read afresh from the pass's keys on each
 * draw and each claim rather than kept in the cell. A claim builds a RewardOffer and hands it to
 * Pay, which marks the tier claimed when the reward is granted, then draws the cell again and
 * refreshes the menu's badge.
 */
#include "events/passes/pass_cell.h"

#include "core/rewards/reward_panel_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "events/passes/pass_button_link.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_panel.h"
#include "events/passes/pass_rewards.h"
#include "events/passes/pass_tooltip.h"
#include "events/reward_table.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

// White at half opacity, for the reward text of a track that has been claimed.
constexpr Color kClaimedText{1, 1, 1, 0.5f};
/// The first tier's premium track holds three rewards, shown in picture slots 1 to 3.
constexpr int kFirstTierVipRewards = 3;

// An unset node is skipped, so a cell whose scene leaves out some of the parts can still be drawn
// by the shared code.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) Show(node, shown);
}

void Grey(const std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->grey = 1;
  }
}

}  // namespace

REGISTER_COMPONENT(PassCellController, Component);
REGISTER_COMPONENT(ItemEventPassController, PassCellController);
REGISTER_COMPONENT(ItemChristmasNightController, PassCellController);
REGISTER_COMPONENT(ItemEasterDayPassController, PassCellController);
REGISTER_COMPONENT(ItemCollectHeartController, PassCellController);

// A name's position here is the index of its picture in sprItem, so an entry can't be moved or
// inserted without the same change to the scene's pictures. "Avatar" is at 5 for the event pass
// but at 15 for Christmas night, where "Avatar CN" has place 5. The hearts use the Christmas list.
const std::vector<std::string>& PassCellController::ItemNames(PassId pass) {
  static const std::vector<std::string> kEventPass{
      "2 Chance", "Add Customer", "Add Time",    "Anti Over", "Auto Serve",       "Avatar",  "Caramen", "Gem",
      "Coin",     "Customer New", "Double Coin", "Energy",    "Limitless Energy", "Instant", "Avatar 2"};
  // The later passes also pay the rewards of the earlier ones; their pictures follow the pass's own fifteen.
  static const std::vector<std::string> kChristmasNight{
      "2 Chance",         "Add Customer", "Add Time",    "Anti Over",    "Auto Serve",  "Avatar CN",
      "Caramen",          "Gem",          "Coin",        "Customer New", "Double Coin", "Energy",
      "Limitless Energy", "Instant",      "Avatar CN 2", "Avatar",       "Avatar 2"};
  static const std::vector<std::string> kEasterDayPass{
      "2 Chance",     "Add Customer", "Add Time",         "Anti Over",   "Auto Serve",  "Avatar ETD",       "Caramen",
      "Gem",          "Coin",         "Customer New ETD", "Double Coin", "Energy",      "Limitless Energy", "Instant",
      "Avatar ETD 2", "Avatar",       "Avatar 2",         "Avatar CN",   "Avatar CN 2", "Customer New"};
  switch (pass) {
    case PassId::EventPass: return kEventPass;
    case PassId::EasterDayPass: return kEasterDayPass;
    case PassId::ChristmasNight:
    case PassId::CollectHeart: return kChristmasNight;
  }
  return kEventPass;
}

// Depends on countRw, so it follows the last SetupData. Callers take null to mean that the pass
// has no such tier, as at the chest, and draw or pay nothing.
const PassTier* PassCellController::Tier() const { return EntryAt(Keys().Data().Tiers(), countRw); }

int PassCellController::SetReward(const std::string& typeReward) const { return PassRewardId(kind.pass, typeReward); }

const NamedReward* PassCellController::FirstReward() const {
  const PassTier* tier = Tier();
  if (!tier) return nullptr;
  // Passes with two tracks keep their premium rewards in itemVip; the hearts, with a single track,
  // keep theirs in item.
  const auto& items = Keys().HasFreeTrack() ? tier->itemVip.items : tier->item.items;
  return items.empty() ? nullptr : &items.front();
}

Picture PassCellController::PictureOf(const std::string& typeReward) const {
  const std::vector<std::string>& names = ItemNames(kind.pass);
  // The second bound covers a cell that was given fewer pictures than there are names: the names
  // beyond its last picture count as having none.
  for (size_t i = 0; i < names.size() && i < sprItem.size(); ++i) {
    if (names[i] == typeReward) return sprItem[i];
  }
  return {};
}

void PassCellController::SetTypeReward(const std::string& typeReward, Image* img) const {
  if (!img) return;
  // A reward without a picture leaves the image as it was, instead of blanking it.
  if (Picture picture = PictureOf(typeReward)) img->picture = std::move(picture);
}

void PassCellController::SetupData(int level) {
  countRw = level;
  // The hearts leave before the purchase and chest steps, as they have neither a pack to buy nor a
  // chest.
  if (kind.pass == PassId::CollectHeart) return DrawHeartTier(level);
  if (Keys().IsBought()) {
    for (const Ref<Animator>& lock : goLockedVip) {
      if (lock) lock->node.SetActive(false);
    }
  }
  if (level >= Keys().ChestIndex()) return DrawChest();
  DrawTier(level);
}

void PassCellController::DrawTier(int level) {
  const PassTier* tier = Tier();
  if (!tier) return;
  Show(goFruitChess, false);
  Show(goItemFree, true);
  Show(goItemVip, true);
  Show(goLevel, true);

  // Each drawn tier needs at least one reward in both tracks, since at(0) is called on each
  // without a test for empty.
  const NamedReward& free = tier->itemFree.items.at(0);
  SetTypeReward(free.typeReward, imgFreeItem.Get());
  if (txtFreeItem) txtFreeItem->SetText(PassRewardLabel(free));
  const auto& vip = tier->itemVip.items;
  const bool isFirst = level == 0;
  // Slot 0 is the single-reward background and the later slots belong to the first tier. At level
  // 0 the test hides slot 0 and shows slots 1 and up; at level 5 it shows slot 0 and hides the
  // rest.
  for (size_t slot = 0; slot < bgImgVipitem.size(); ++slot) Show(bgImgVipitem[slot], isFirst == (slot != 0));
  if (isFirst) {
    for (int i = 0; i < kFirstTierVipRewards && i < std::ssize(vip); ++i) {
      // Moved up by one because slot 0 is kept for single rewards: vip[0] goes to picture 1 and
      // vip[2] to picture 3. Both bounds let a shorter reward list or a cell with fewer pictures
      // through.
      if (i + 1 < std::ssize(imgVipItem)) SetTypeReward(vip[i].typeReward, imgVipItem[i + 1].Get());
    }
  } else if (!imgVipItem.empty()) {
    SetTypeReward(vip.at(0).typeReward, imgVipItem[0].Get());
  }
  if (txtVipItem) {
    // One amount label can't describe three rewards, so the first tier hides it.
    txtVipItem->node.SetActive(!isFirst);
    txtVipItem->SetText(PassRewardLabel(vip.at(0)));
  }

  const bool fromOne = kind.numbersFromOne;
  if (txtLevel) {
    txtLevel->node.SetActive(fromOne || level >= 1);
    txtLevel->SetText(fromOne ? level + 1 : level);
  }
  Show(imgLevelZero, !fromOne && level == 0);

  DrawTrack(Track::Vip, Keys().VipStatus(level).Get());
  DrawTrack(Track::Free, Keys().FreeStatus(level).Get());
}

// Shows the claim button or the claimed mark of one track, or neither while the tier is locked. A
// premium status can be claimable before the purchase, so it has an effect here only once the pass
// is bought.
void PassCellController::DrawTrack(Track track, int status) {
  const bool isVip = track == Track::Vip;
  Node* button = (isVip ? btnClaimVipReward : btnClaimFreeReward).Get();
  const Ref<Node>& claimedMark = isVip ? claimVipRewardImg : claimFreeRewardImg;
  // The premium rewards are claimed only once bought; until then their buttons stay hidden.
  const bool claimable = status == kClaimable && (!isVip || Keys().IsBought());
  if (button) button->SetActive(claimable);
  const bool claimed = status == kClaimed && (!isVip || Keys().IsBought());
  Show(claimedMark, claimed);
  if (!claimed) return;
  Grey(isVip ? itemVipImgs : itemFreeImgs);
  if (Label* text = (isVip ? txtVipItem : txtFreeItem).Get()) text->color = kClaimedText;
}

// The chest has no free side, and its state is the premium status stored at ChestIndex. Until the
// purchase the buy button stands in for the claim button, even if the chest has already been
// reached.
void PassCellController::DrawChest() {
  Show(goFruitChess, true);
  Show(goItemFree, false);
  Show(goItemVip, false);
  Show(goLevel, false);
  Show(goLockReward, false);
  const bool bought = Keys().IsBought();
  Show(btnBuyGoldPass, !bought);
  const int status = Keys().VipStatus(Keys().ChestIndex()).Get();
  Show(btnClaimFruitChess, bought && status == kClaimable);
  const bool claimed = bought && status == kClaimed;
  Show(claimVipRewardImg, claimed);
  if (claimed) Grey(itemVipImgs);
}

void PassCellController::DrawHeartTier(int level) {
  const PassTier* tier = Tier();
  if (!tier || tier->item.items.empty()) return;
  Show(goItemVip, true);
  Show(goLevel, true);
  ShowAll(bgImgVipitem, false);
  if (!bgImgVipitem.empty()) Show(bgImgVipitem[0], true);
  const NamedReward& reward = tier->item.items.front();
  if (!imgVipItem.empty()) SetTypeReward(reward.typeReward, imgVipItem[0].Get());
  if (txtVipItem) txtVipItem->SetText(PassRewardLabel(reward));
  if (txtLevel) txtLevel->SetText(level + 1);
  Show(imgLevelZero, false);

  const int status = Keys().VipStatus(level).Get();
  // The status picks the background by its index below. A stored value outside the known range
  // leaves the lock, the tick and the backgrounds as they are, instead of hiding each background.
  if (status < kLocked || status > kClaimed) return;
  Show(lockImgs, status == kLocked);
  Show(tickImgs, status == kClaimed);
  for (int i = 0; i < std::ssize(bgLevelBG); ++i) Show(bgLevelBG[i], i == status);
  if (status == kClaimed && goItemVip) goItemVip->alpha = 0.5f;
}

void PassCellController::BTN_Claim_Free_Reward() {
  const PassTier* tier = Tier();
  if (!tier || !Keys().HasFreeTrack()) return;
  const IntPref status = Keys().FreeStatus(countRw);
  // The stored status decides, not the button on show, so a tap on a cell drawn before the tier
  // was claimed pays nothing.
  if (status.Get() != kClaimable) return;
  RewardOffer offer;
  AddPassReward(offer, kind.pass, tier->itemFree.items.at(0));
  LogClaim(Track::Free);
  Pay(status, std::move(offer), btnClaimFreeReward.Get());
}

void PassCellController::BTN_Claim_Vip_Reward() {
  const PassTier* tier = Tier();
  if (!tier || !Keys().IsBought()) return;
  const IntPref status = Keys().VipStatus(countRw);
  if (status.Get() != kClaimable) return;
  const auto& vip = tier->itemVip.items;
  RewardOffer offer;
  // The first tier's three premium rewards go into one offer, so one status covers them and they
  // can't be claimed singly.
  const int rewards = countRw == 0 ? kFirstTierVipRewards : 1;
  for (int i = 0; i < rewards && i < std::ssize(vip); ++i) AddPassReward(offer, kind.pass, vip[i]);
  LogClaim(Track::Vip);
  Pay(status, std::move(offer), btnClaimVipReward.Get());
}

// Pays rubies only, and unlike the tier claims it logs nothing. The status is the one at
// ChestIndex, which DrawChest reads too.
void PassCellController::BTN_Claim_Fruit_Chess_Reward() {
  if (!Keys().hasChest || !Keys().IsBought()) return;
  const IntPref status = Keys().VipStatus(Keys().ChestIndex());
  if (status.Get() != kClaimable) return;
  Pay(status, {.rubyAmount = ChestRubies()}, btnClaimFruitChess.Get());
}

void PassCellController::Pay(const IntPref& status, RewardOffer offer, Node* button) {
  // The status stays claimable until the grant, so the button is hidden at once to keep a second
  // tap from starting the same claim again.
  if (button) button->SetActive(false);
  // The cell may be gone when the popup closes: the key and the refresh capture what they need.
  const Ref<PassCellController> self = *this;
  const PassId pass = kind.pass;
  const int tier = countRw;
  // The grant has to come before the close: SetupData reads the status again, and would show the
  // claim button once more if it were not yet written.
  offer.onGranted = [status] { status.Set(kClaimed); };
  offer.closeCallBack = [self, pass, tier] {
    if (self) self->SetupData(tier);
    RefreshPassBadge(pass);
  };
  if (IsEmpty(offer)) {
    // Nothing that this game knows how to give: the tier is spent all the same.
    offer.onGranted();
    offer.closeCallBack();
    return;
  }
  RewardPanelController::instance->Init(std::move(offer));
}

// Tiers count from 0 but are logged from 1, so the event pass's first premium tier is logged as
// "golden_1". The hearts have no claim event here.
void PassCellController::LogClaim(Track track) const {
  APIController& api = *APIController::instance;
  const std::string level = std::to_string(countRw + 1);
  const bool isVip = track == Track::Vip;
  switch (kind.pass) {
    case PassId::EventPass:
      isVip ? api.LogEventPassRewardGolden("golden_" + level) : api.LogEventPassReward("reward_" + level);
      break;
    case PassId::ChristmasNight:
      isVip ? api.LogChristmasNightClaimVipItemLevel(level) : api.LogChristmasNightClaimFreeItemLevel(level);
      break;
    case PassId::EasterDayPass:
      isVip ? api.LogEasterDayPassClaimVipItemLevel(level) : api.LogEasterDayPassClaimFreeItemLevel(level);
      break;
    case PassId::CollectHeart: break;
  }
}

Ref<PassPanelController> PassCellController::Panel() const { return node.GetInParents<PassPanelController>(); }

void PassCellController::CloseToolTips() {
  for (PassToolTip* tip : {goToolTip.Get(), goToolTipFree.Get()}) {
    if (tip && tip->node.IsActiveSelf()) tip->Close();
  }
}

// Explains why the premium reward can't be had yet. It opens for any tier before the purchase, and
// after it only for tiers still locked. The hearts have no pack, so their cells never open it.
void PassCellController::BTN_SetACtiveToolTips() {
  if (!goToolTip || !Keys().buyPack) return;
  const bool bought = Keys().IsBought();
  if (bought && Keys().VipStatus(countRw).Get() != kLocked) return;
  if (const Ref<PassPanelController> panel = Panel()) {
    panel->CloseToolTips();
    panel->BringIntoView(node);
  }
  goToolTip->Open(bought);
}

// Opens only while the free tier is locked, since a claimable one has its claim button instead. It
// passes true, as the premium tip does for a bought pass.
void PassCellController::BTN_SetActiveToolTipsFree() {
  if (!goToolTipFree || !Keys().HasFreeTrack() || Keys().FreeStatus(countRw).Get() != kLocked) return;
  if (const Ref<PassPanelController> panel = Panel()) {
    panel->CloseToolTips();
    panel->BringIntoView(node);
  }
  goToolTipFree->Open(true);
}

void PassCellController::BTN_OpenGoldPackPanel() {
  if (const Ref<PassPanelController> panel = Panel()) panel->OpenPackPanel();
}

// Has to run before the cell is drawn again after a purchase: SetupData hides the locks of a
// bought pass, and hidden locks are skipped here.
void PassCellController::PlayUnlock() {
  for (const Ref<Animator>& lock : goLockedVip) {
    if (lock && lock->node.IsActive()) lock->Play("Unlock");
  }
}

}  // namespace pan
