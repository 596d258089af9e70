/*
 * Takes a kitchen piece through loading and starting, and plays its upgrade celebration. Loading
 * finds the body, waking connects the node's tap area to OnSelect, and starting hands over to
 * SetUp. A celebration puts the old look on, waits in a routine, then brings the new look, the
 * bounce and the sparkles, as far as the piece's UpgradeDisplay asks for them.
 */
#include "stations/base/kitchen_piece.h"

#include "core/content/restaurant_data.h"
#include "engine/input/tap_area.h"
#include "engine/scene/registry.h"
#include "stations/looks/level_image.h"

namespace pan {
namespace {

constexpr double kBoosterEffectSeconds = 2;
constexpr double kUpgradeEffectSeconds = 1;

}  // namespace

REGISTER_COMPONENT(KitchenPiece, KitchenFixture);

void KitchenPiece::OnLoaded() { FindPart(body, "Body"); }

void KitchenPiece::Awake() {
  tapArea = node.Get<TapArea>();
  if (tapArea) tapArea->onTap.Connect(*this, [this] { OnSelect(); });
}

void KitchenPiece::Start() {
  // Bounce and Hop work from this pose, so it is taken before SetUp can set anything moving.
  rest = RestingPose::Of(node);
  SetUp();
}

void KitchenPiece::FindPart(Ref<Node>& part, std::string_view name) const {
  if (!part) part = node.Find(name);
}

void KitchenPiece::RequirePart(Ref<Node>& part, std::string_view name) const {
  FindPart(part, name);
  if (!part) throw Error("\"{}\" has no \"{}\": does it extend the right template?", node.name, name);
}

void KitchenPiece::SetTappable(bool tappable) {
  if (tapArea) tapArea->SetEnabled(tappable);
}

void KitchenPiece::DescribeTap(PieceView& view, TapAction action) const {
  // With the area off, the view gets neither a tap point nor an action. A locked piece gets the
  // point but no action.
  if (!tapArea || !tapArea->IsActiveAndEnabled()) return;
  view.tapPoint = tapArea->WorldArea().Centre();
  if (view.isUnlocked) view.tap = action;
}

bool KitchenPiece::ShowUpgrade(FinishedUpgrade upgrade) {
  if (upgrade == FinishedUpgrade::InMenu) ShowUpgradeProcessAgain();
  if (upgrade == FinishedUpgrade::JustNow) ShowUpgradeProcess();
  return upgrade != FinishedUpgrade::None;
}

void KitchenPiece::ShowLook(int shownLevel) {
  // ShowUpgradeProcessAgain passes level - 1, which is 0 for a piece at level 1; the clamp turns
  // that into look 1.
  if (body) ShowLevel(*body, std::clamp(shownLevel, 1, kMaxUpgradeLevel));
}

// If level 3 already includes the upgrade, oldLevel is 2 and the looks go from 2 to 3. If the
// upgrade came after level 3 was read, they go from 3 to 4.
void KitchenPiece::ShowUpgradeFrom(int oldLevel) {
  if (!display.isShown) return;
  if (display.changesLook) ShowLook(oldLevel);
  if (CanCelebrate()) StartRoutine(DelayUpgrade(oldLevel + 1));
}

Routine KitchenPiece::DelayUpgrade(int newLevel) {
  co_await Wait(display.wait);
  if (display.changesLook) ShowLook(newLevel);
  if (display.bounces) Bounce();
  ShowEffect(upgradeEffect, {}, kUpgradeEffectSeconds);
}

void KitchenPiece::ShowBoosterEffect(const Template& effect, Vec2 offset) {
  ShowEffect(effect, offset, kBoosterEffectSeconds);
}

void KitchenPiece::ShowEffect(const Template& effect, Vec2 offset, double seconds) {
  if (!effect) return;
  // The copy hangs from the scene's root, so the piece's own bounce does not carry it along.
  const Ref<Node> copy = effect.Instantiate(node.SceneRoot());
  copy->SetWorldPosition(node.WorldPosition() + offset);
  copy->DestroyAfter(seconds);
}

}  // namespace pan
