/*
 * Decides whether a pass is offered in the shop, and opens its premium offer from there.
 * ShopKeysOf gives the differences between the passes as data, and the shared checks read the
 * pass's state through them. Package rows ask PassRowShows, while cards ask PassQualifiesInShop
 * when they start and then show themselves, leave their slot alone or give it to the ruby pack.
 */
#include "shop/shop_pass_rows.h"

#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/premium_pass_panel.h"
#include "menu/home/main_menu_controller.h"
#include "platform/store.h"
#include "play/play_prefs.h"
#include "services/analytics/api_controller.h"
#include "shop/shop_controller.h"

namespace pan {

REGISTER_COMPONENT(PackShopPassCard, Component);
REGISTER_COMPONENT(PackShopEventPassController, PackShopPassCard);
REGISTER_COMPONENT(PackShopChristmasNightController, PackShopPassCard);
REGISTER_COMPONENT(PackShopEasterDayPassController, PackShopPassCard);

namespace {

// Gives each pass's keeper one plain function type, so that PassShopKeys can hold it as a pointer.
// The instance is looked up at each call, not when the static keys are built.
template <class Controller>
const Pass* DataOf() {
  return Controller::instance.Get();
}

}  // namespace

const PassShopKeys& ShopKeysOf(PassId pass) {
  // Static, because the function hands out references that callers may keep.
  static const PassShopKeys eventPass{.pass = PassId::EventPass,
                                      .data = DataOf<EventPassDataController>,
                                      .setActiveFalse = prefs::kEventPassSwitchedOff,
                                      .needsDates = true,
                                      .rowReadsSetActiveFalse = false,
                                      .partner = PassId::ChristmasNight};
  static const PassShopKeys christmasNight{.pass = PassId::ChristmasNight,
                                           .data = DataOf<ChristmasNightDataController>,
                                           .setActiveFalse = IntPref("CN_Set_Active_False"),
                                           .needsDates = false,
                                           .rowReadsSetActiveFalse = true,
                                           .partner = PassId::EventPass,
                                           .clickSource = "cn_button_getnow"};
  static const PassShopKeys easterDayPass{.pass = PassId::EasterDayPass,
                                          .data = DataOf<EasterDayPassDataController>,
                                          .setActiveFalse = IntPref("ETD_Set_Active_False"),
                                          .needsDates = false,
                                          .rowReadsSetActiveFalse = true,
                                          .partner = PassId::EventPass,
                                          .clickSource = "etd_button_getnow"};
  switch (pass) {
    case PassId::ChristmasNight: return christmasNight;
    case PassId::EasterDayPass: return easterDayPass;
    default: return eventPass;
  }
}

namespace {

/// Running, introduced and not bought: what rows and cards alike ask first.
bool IsOnSale(const PassShopKeys& keys) {
  // The null check comes first, as the later tests read through the pointer.
  const Pass* pass = keys.data();
  return pass && pass->GetActiveEvent() && pass->hasShow.Get() == 1 && !KeysOf(keys.pass).IsBought();
}

// Reads keys.data() without a null check, so it must come after IsOnSale has returned true.
bool IsWithinDays(const PassShopKeys& keys) { return !keys.needsDates || keys.data()->Window().IsOpenNow(); }

}  // namespace

// Looks at setActiveFalse for each pass, unlike PassRowShows: an event pass on sale within its
// days but ended gives no card, while its row still shows.
bool PassQualifiesInShop(const PassShopKeys& keys, bool withDates) {
  return IsOnSale(keys) && keys.setActiveFalse.Get() == 0 && (!withDates || IsWithinDays(keys));
}

std::optional<bool> PassRowShows(const PassShopKeys& keys) {
  if (!IsOnSale(keys)) return false;
  if (keys.rowReadsSetActiveFalse && keys.setActiveFalse.Get() == 1) return false;
  // Only passes with needsDates can get here, which among the present keys is the event pass.
  if (!IsWithinDays(keys)) return std::nullopt;
  return true;
}

void OpenPassOfferFromShop(const PassShopKeys& keys, const Template& offer) {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  // Checked before anything is reported or closed, so a missing offer or menu leaves the shop
  // open.
  if (!offer || !menu) return;
  // The event pass has no clickSource and reports nothing, which leaves the else branch to Easter.
  // A further pass with a source would need a branch of its own.
  if (!keys.clickSource.empty()) {
    const std::string reached = std::to_string(KeysOf(keys.pass).levelReward.Get());
    if (keys.pass == PassId::ChristmasNight) {
      APIController::instance->LogChristmasNightUserClickBuy(keys.clickSource, reached);
    } else {
      APIController::instance->LogEasterDayPassUserClickBuy(keys.clickSource, reached);
    }
  }
  if (ShopController* shop = ShopController::instance.Get()) {
    // Set before OnHide, so that the flag already stands while the shop closes.
    shop->isOpenGoldPass = true;
    shop->OnHide();
  }
  // Marked before it starts, so that its closing knows where it came from.
  if (const Ref<Node> panel = menu->OpenPopup(offer)) panel->Require<PremiumPassPanel>().isOpenInShop = true;
}

void ShowPassPrice(Label& label, const Template& offer) {
  // Read from the offer's own panel, so that the price shown belongs to the product that the offer
  // sells.
  const std::string& product = offer.Inspect<PremiumPassPanel>().Product();
  label.SetText(Store::Get().HasProduct(product) ? Store::Get().LocalizedPrice(product) : "–");
}

void PackShopPassCard::Start() {
  const Ref<Node> card = Card();
  if (!card) return;
  const PassShopKeys& keys = ShopKeysOf(pass);
  // The full shelf shows the card and the ruby pack side by side and needs room for both;
  // elsewhere the card replaces the pack.
  if (PassQualifiesInShop(keys)) {
    card->SetActive(true);
    if (rubyPack) rubyPack->SetActive(isFullShop);
    if (isFullShop) MakeRoomAtTheHead();
    return;
  }
  // A partner that qualifies, judged without dates, keeps the slot as the template has it.
  if (PassQualifiesInShop(keys, false) || PassQualifiesInShop(ShopKeysOf(keys.partner), false)) return;
  card->SetActive(false);
  if (rubyPack) rubyPack->SetActive(true);
}

void PackShopPassCard::MakeRoomAtTheHead() {
  // The shelf ends with the event pass's, the Easter and the Christmas cards. The last stands at the head; the other
  // two wait one card's room before it, and the moves of the cards that qualify line them up behind one another:
  // the event pass's card leaves the seasonal two where they are.
  const int atHead = pass == PassId::EventPass ? 2 : 1;
  // With eight children, the event pass's card moves 0 to 5, itself included, and a seasonal card
  // moves 0 to 6. When all three qualify, 0 to 5 move by 1275, child 6 by 850 and child 7 not at
  // all. The order of the calls does not matter, since each adds to the present position.
  for (int i = 0; i < node.ChildCount() - atHead; ++i) {
    Node& row = node.Child(i);
    row.SetPosition(row.position + Vec2{kFullShopShift, 0});
  }
  // Widened by the same shift, so three qualifying cards add 1275 in all.
  node.SetSize(node.size + Vec2{kFullShopShift, 0});
}

}  // namespace pan
