/// The rows of the shop's tabs. Those sold through the store grant from their `PurchaseButton`'s completion alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/text.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "events/passes/pass_keys.h"
#include "shop/offer_clock.h"
#include "shop/shop_grant.h"

namespace pan {

class Button;
class Image;
class Label;
class Picture;

/// A booster or in-level item, three for its bundle price in rubies, or once for free.
class ShopItemBtnController final : public Component {
 public:
  void OnClickBuy();
  void OnClickInfo();
  HANDLERS(OnClickBuy, OnClickInfo)

 private:
  void OnEnable() override;
  void Update() override;
  bool IsFree() const;
  void ShowPrice();
  void TellWhereItUnlocks();
  /// A free bundle of an item earned with the level that is current is pointed out, once the shop stands open: a
  /// guide that took the back key while the shop was still opening would keep the shop off the back stack.
  bool IsFreeClaimTutorialDue() const;
  Routine OfferFreeClaim();

  int itemId = 0;
  Ref<Node> itemIcon;
  Ref<Label> itemCount;
  Ref<Label> costText;
  Template itemProp;
  Ref<Node> rubyIcon;
  Ref<Button> buyBtn;
  /// [0] locked, [1] unlocked.
  std::vector<Picture> itemSprites;
  bool canClaimFree = false;
  /// Optional: shown over the icon while the item is locked.
  Ref<Node> lockIcon;
  FIELDS(itemId, itemIcon, itemCount, costText, itemProp, rubyIcon, buyBtn, itemSprites, canClaimFree, lockIcon)

  double timeStamp = -1;
};

/// A pack of rubies. With a `packId` it sells what the catalogue gives that product; without, or for a product that
/// the catalogue does not list, what the template says.
class RubyPackRow : public Component {
 protected:
  void Start() override;
  /// What the row's order pays.
  virtual OrderGrant Grant() const = 0;

  Template rubyPropPrefab;
  /// Where the rubies fly.
  Ref<Node> rubyIcon;
  int rubyAmount = 0;
  Ref<Label> rubyAmountText;
  std::string packId;
  FIELDS(rubyPropPrefab, rubyIcon, rubyAmount, rubyAmountText, packId)
};

/// A ruby pack of the shop's rubies tab, which may give unlimited energy as well.
class ShopRubyBtnController final : public RubyPackRow {
 public:
  void OnClickBuyRuby();
  void OnClickShowMore();
  HANDLERS(OnClickBuyRuby, OnClickShowMore)

 private:
  void Update() override;
  OrderGrant Grant() const override;

  /// Minutes.
  int limitedEnergy = 0;
  FIELDS(limitedEnergy)

  double timeStamp = -1;
};

/// A ruby pack of a level's ruby shop, which stays open for more. The rubies fly to the shop's counter on real time,
/// since the level stands frozen under it.
class ShopRubyInGameBtnController final : public RubyPackRow {
 public:
  void OnClickBuy();
  HANDLERS(OnClickBuy)

 private:
  OrderGrant Grant() const override;
};

/// A bundle of rubies, boosters and unlimited energy. A row that stands for a pass shows only while the pass's
/// premium track is for sale, and its button opens the pass's own offer.
class ShopPackController final : public Component {
 public:
  void OnClickBuy();
  void BTN_Click_OpenGoldPass();
  void BTN_Click_OpenGoldPassChristmasNight();
  void BTN_Click_OpenGoldPassEasterDayPass();
  void OpenPackPanel();
  void OpenPackPanelChristmasNight();
  void OpenPackPanelEasterDayPass();
  HANDLERS(OnClickBuy, BTN_Click_OpenGoldPass, BTN_Click_OpenGoldPassChristmasNight,
           BTN_Click_OpenGoldPassEasterDayPass)

 private:
  void Start() override;
  /// A pass's row: hidden once its premium track is not for sale, checked each time it comes into sight.
  void OnEnable() override;
  std::optional<PassId> PassOfRow() const;

  Template rubyPropPrefab;
  Template itemPropPrefab;
  Ref<Node> rubyIcon;
  Ref<Node> itemIcon;
  int rubyAmount = 0;
  int limitedEnergy = 0;
  std::vector<int> itemIds;
  std::vector<int> itemCounts;
  bool isGoldPassPack = false;
  bool isChrismastNightPack = false;
  bool isEasterDayPassPack = false;
  /// The passes' premium offers.
  Template goldPassPackPrefabs;
  Template goldPassChristmasNightPackPrefabs;
  Template goldPassEasterDayPassPackPrefabs;
  /// Optional: shows the minutes of unlimited energy, or a pass's price.
  Ref<Label> energyText;
  Ref<Label> priceText;
  FIELDS(rubyPropPrefab, itemPropPrefab, rubyIcon, itemIcon, rubyAmount, limitedEnergy, itemIds, itemCounts,
         isGoldPassPack, isChrismastNightPack, isEasterDayPassPack, goldPassPackPrefabs,
         goldPassChristmasNightPackPrefabs, goldPassEasterDayPassPackPrefabs, energyText, priceText)

  TapDebounce clicks;
};

/// A bundle on sale in a level's ruby shop. What it grants flies from about the middle of the screen to its own icon,
/// on real time, since the level stands frozen under the shop.
class ShopPackIngameBtnController final : public Component {
 public:
  void OnClickBuy();
  HANDLERS(OnClickBuy)

 private:
  void Start() override;

  Template rubyPropPrefab;
  Template itemPropPrefab;
  Ref<Node> packIcon;
  int rubyAmount = 0;
  /// Minutes.
  int limitedEnergy = 0;
  std::vector<int> itemIds;
  std::vector<int> itemCounts;
  /// Optional: the rubies as a number.
  Ref<Label> rubyAmountText;
  FIELDS(rubyPropPrefab, itemPropPrefab, packIcon, rubyAmount, limitedEnergy, itemIds, itemCounts, rubyAmountText)
};

class ShopRemoveAds final : public Component {
 public:
  void OnBtnBuyClick();
  HANDLERS(OnBtnBuyClick)

 private:
  void Start() override;
};

/// Shows its icon only while the remote switch for it is on.
/// Minutes of unlimited energy as a row shows them: in hours when they are whole hours.
Text UnlimitedTimeText(int minutes);

/// The product of the store button among a row's children; empty for a row without one.
std::string ProductOf(const Node& row);

/// Shows a bundle row's purchase, which the order desk has paid: the rubies fly in, when there are any, and ten gifts
/// for the rest. A row out of sight shows nothing.
void ShowBundleBought(Node& row, bool hasRubies, const Template& rubyProp, const Template& itemProp,
                      Ref<Node> rubyTarget, Ref<Node> itemTarget);

class ShopRubyConfigShowAdsIconController final : public Component {
  void Start() override;

  Ref<Node> adsIcon;
  FIELDS(adsIcon)
};

}  // namespace pan
