/// One tier of a pass panel's row: its free and premium rewards, or the final chest, with the claim buttons that its
/// stored statuses allow. A claim pays through the reward popup.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "events/live_event.h"
#include "events/passes/pass_keys.h"

namespace pan {

class Animator;
class Image;
class Label;
class PassToolTip;
class PassPanelController;
struct PassTier;
struct RewardOffer;

/// How the cells of one pass differ.
struct PassCellKind {
  PassId pass;
  /// Whether tier i is numbered i + 1; else i, with a picture in place of the 0.
  bool numbersFromOne;
};

class PassCellController : public Component {
 public:
  /// Draws tier `level`, or the chest for the chest's index and above.
  void SetupData(int level);
  int CountRw() const { return countRw; }
  const PassKeys& Keys() const { return KeysOf(kind.pass); }

  /// The reward name's item id in this pass; 0 for an amount or an unknown name.
  int SetReward(const std::string& typeReward) const;
  /// The first reward of the tier, for the hearts' panel.
  const NamedReward* FirstReward() const;
  /// The picture that the cells show for that reward name; none for a name that has none.
  Picture PictureOf(const std::string& typeReward) const;

  /// The marker that the panel moves along the row.
  Ref<Node> LockReward() const { return goLockReward; }
  /// After the purchase: each lock over the premium rewards opens.
  void PlayUnlock();
  void CloseToolTips();

  void BTN_Claim_Free_Reward();
  void BTN_Claim_Vip_Reward();
  void BTN_Claim_Fruit_Chess_Reward();
  void BTN_SetACtiveToolTips();
  void BTN_SetActiveToolTipsFree();
  void BTN_OpenGoldPackPanel();
  void SetUnActiveObj() { node.SetActive(false); }
  HANDLERS(BTN_Claim_Free_Reward, BTN_Claim_Vip_Reward, BTN_Claim_Fruit_Chess_Reward, BTN_SetACtiveToolTips,
           BTN_SetActiveToolTipsFree, BTN_OpenGoldPackPanel, SetUnActiveObj)

  /// The names that `sprItem` shows, in its order.
  static const std::vector<std::string>& ItemNames(PassId pass);

 protected:
  explicit PassCellController(PassCellKind kind) : kind(kind) {}

 private:
  enum class Track { Free, Vip };

  const PassTier* Tier() const;
  void DrawTier(int level);
  void DrawChest();
  void DrawTrack(Track track, int status);
  void DrawHeartTier(int level);
  void SetTypeReward(const std::string& typeReward, Image* img) const;
  /// Pays a claim once: the status is written as the popup grants it, so a cell that is gone by then does not matter.
  void Pay(const IntPref& status, RewardOffer offer, Node* button);
  void LogClaim(Track track) const;
  Ref<PassPanelController> Panel() const;

  PassCellKind kind;
  int countRw = 0;

  Ref<Node> goItemFree;
  Ref<Node> goItemVip;
  Ref<Node> goLevel;
  Ref<Node> goFruitChess;
  Ref<Node> goLockReward;
  std::vector<Ref<Animator>> goLockedVip;
  std::vector<Picture> sprItem;
  Ref<Image> imgFreeItem;
  std::vector<Ref<Image>> imgVipItem;
  std::vector<Ref<Node>> bgImgVipitem;
  Ref<Label> txtLevel;
  Ref<Node> imgLevelZero;
  Ref<Label> txtFreeItem;
  Ref<Label> txtVipItem;
  std::vector<Ref<Node>> itemFreeImgs;
  std::vector<Ref<Node>> itemVipImgs;
  Ref<Node> btnClaimFreeReward;
  Ref<Node> btnClaimVipReward;
  Ref<Node> btnClaimFruitChess;
  Ref<Node> btnBuyGoldPass;
  Ref<Node> claimFreeRewardImg;
  Ref<Node> claimVipRewardImg;
  Ref<PassToolTip> goToolTip;
  Ref<PassToolTip> goToolTipFree;
  /// The hearts' cell: its three backgrounds by status, its lock and its tick.
  std::vector<Ref<Node>> bgLevelBG;
  Ref<Node> lockImgs;
  Ref<Node> tickImgs;
  FIELDS(goItemFree, goItemVip, goLevel, goFruitChess, goLockReward, goLockedVip, sprItem, imgFreeItem, imgVipItem,
         bgImgVipitem, txtLevel, imgLevelZero, txtFreeItem, txtVipItem, itemFreeImgs, itemVipImgs, btnClaimFreeReward,
         btnClaimVipReward, btnClaimFruitChess, btnBuyGoldPass, claimFreeRewardImg, claimVipRewardImg, goToolTip,
         goToolTipFree, bgLevelBG, lockImgs, tickImgs)
};

class ItemEventPassController final : public PassCellController {
 public:
  ItemEventPassController() : PassCellController({.pass = PassId::EventPass, .numbersFromOne = true}) {}
};

class ItemChristmasNightController final : public PassCellController {
 public:
  ItemChristmasNightController() : PassCellController({.pass = PassId::ChristmasNight, .numbersFromOne = false}) {}
};

class ItemEasterDayPassController final : public PassCellController {
 public:
  ItemEasterDayPassController() : PassCellController({.pass = PassId::EasterDayPass, .numbersFromOne = false}) {}
};

/// The hearts are collected by the panel, all at once: the cell only shows them.
class ItemCollectHeartController final : public PassCellController {
 public:
  ItemCollectHeartController() : PassCellController({.pass = PassId::CollectHeart, .numbersFromOne = true}) {}
};

}  // namespace pan
