/// The shop's ways to the passes' premium tracks: the package tab's pass rows and the ruby tabs' pass cards. Neither
/// sells anything itself: each opens its pass's own premium offer, whose completed purchase alone grants the track.
#pragma once

#include <optional>
#include <string>

#include "engine/data/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "events/passes/pass_keys.h"

namespace pan {

class Label;
class Pass;

/// How the three passes with a premium track differ in the shop.
struct PassShopKeys {
  PassId pass;
  /// None while its keeper is not there.
  const Pass* (*data)();
  /// 1 once the pass's button has ended the player's period.
  IntPref setActiveFalse;
  /// Whether its rows and cards also wait for the local date to lie within the pass's days.
  bool needsDates;
  /// Whether its package row hides when the period was ended. The event pass's row does not look.
  bool rowReadsSetActiveFalse;
  /// The pass whose card may stand in the same slot.
  PassId partner;
  /// Reported with the tiers reached when a row opens the offer; empty for none.
  std::string clickSource;
};

const PassShopKeys& ShopKeysOf(PassId pass);

/// Running, introduced, not bought and not ended; with `withDates`, the event pass also within its days.
bool PassQualifiesInShop(const PassShopKeys& keys, bool withDates = true);

/// A package row's verdict when it starts: shown, hidden, or, for an event pass that is on but outside its days,
/// none (the row keeps the template's state).
std::optional<bool> PassRowShows(const PassShopKeys& keys);

/// Closes the shop and opens the pass's premium offer from `offer` on the menu's camera canvas, marked as opened from
/// the shop. The shop offers no free rubies for the rest of the menu visit.
void OpenPassOfferFromShop(const PassShopKeys& keys, const Template& offer);

/// Shows the card of a pass in its slot of a ruby tab, or the ruby pack that the slot holds otherwise. The card itself
/// is the pass's row, whose button opens the offer. One implementation for the three passes; each class names its
/// pass and its card.
class PackShopPassCard : public Component {
 public:
  /// Room that a card takes at the head of the full shelf.
  static constexpr float kFullShopShift = 425;

 protected:
  explicit PackShopPassCard(PassId pass) : pass(pass) {}
  /// The card of this pass.
  virtual Ref<Node> Card() const = 0;

  Ref<Node> rubyPack;
  bool isFullShop = false;
  FIELDS(rubyPack, isFullShop)

 private:
  void Start() override;
  /// The shelf's cards, but for those that stand at its head, move over to make room for this one.
  void MakeRoomAtTheHead();

  PassId pass;
};

class PackShopEventPassController final : public PackShopPassCard {
 public:
  PackShopEventPassController() : PackShopPassCard(PassId::EventPass) {}

 private:
  Ref<Node> Card() const override { return eventPassPack; }
  Ref<Node> eventPassPack;
  FIELDS(eventPassPack)
};

class PackShopChristmasNightController final : public PackShopPassCard {
 public:
  PackShopChristmasNightController() : PackShopPassCard(PassId::ChristmasNight) {}

 private:
  Ref<Node> Card() const override { return eventgoldPassChristmasNightPassPack; }
  Ref<Node> eventgoldPassChristmasNightPassPack;
  FIELDS(eventgoldPassChristmasNightPassPack)
};

class PackShopEasterDayPassController final : public PackShopPassCard {
 public:
  PackShopEasterDayPassController() : PackShopPassCard(PassId::EasterDayPass) {}

 private:
  Ref<Node> Card() const override { return eventgoldPassEasterDayPassPassPack; }
  Ref<Node> eventgoldPassEasterDayPassPassPack;
  FIELDS(eventgoldPassEasterDayPassPassPack)
};

/// Shows the store's price of the premium track that `offer` sells; "–" while the store does not know it.
void ShowPassPrice(Label& label, const Template& offer);

}  // namespace pan
