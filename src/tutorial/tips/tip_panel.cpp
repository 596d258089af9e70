#include "tutorial/tips/tip_panel.h"

#include <limits>

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/customers/seat_controller.h"
#include "play/level/game_controller.h"
#include "stations/base/kitchen_piece.h"
#include "stations/groups/groups.h"
#include "stations/machine.h"
#include "tutorial/steps/step_panel.h"

namespace pan {
namespace {

constexpr double kDoubleTapSeconds = 0.5;
constexpr double kDeafSeconds = 1;
constexpr double kTimedSeconds = 3;
constexpr double kSettleSeconds = 0.5;
constexpr double kPourDelay = 0.1;
/// What the words keep between themselves and the screen's side.
constexpr float kCardMargin = 0.2_wu;
/// Words over the light weigh more than any number of orders.
constexpr float kLightWeight = 1e9f;
/// Long enough for the panel's "Disappear".
constexpr double kCloseSeconds = 0.2;

/// What lies about the light that the words may name, the kitchen's pieces and the customers' orders, and that the
/// hand keeps off: what the light falls on is left out.
std::vector<Rect> AroundTheLight(const Rect& light) {
  std::vector<Rect> around;
  const auto add = [&](const Node& thing) {
    const Rect area = StepPanel::AreaOf(thing);
    if (!area.Contains(light.Centre())) around.push_back(area);
  };
  for (const Ref<KitchenPiece>& piece : FindComponents<KitchenPiece>()) {
    if (piece->Describe().isUnlocked) add(piece->node);
  }
  for (const Ref<SeatController>& seat : FindComponents<SeatController>()) {
    if (const Ref<Node> order = seat->node.Find("Bubble/Balloon"); order && order->IsActive()) add(*order);
  }
  return around;
}

}  // namespace

REGISTER_COMPONENT(TipPanel, Component);
REGISTER_COMPONENT(FoodTutorialPanel, TipPanel);
REGISTER_COMPONENT(CommonFoodTutorialPanel, FoodTutorialPanel);
REGISTER_COMPONENT(WaterFoodTutorialPanel, FoodTutorialPanel);
REGISTER_COMPONENT(ConditionTutorialPanelController, TipPanel);
REGISTER_COMPONENT(ConditionViolatePanelController, TipPanel);
REGISTER_COMPONENT(FoodTossTutorialPanel, TipPanel);
REGISTER_COMPONENT(HeartTutorialPanel, TipPanel);
REGISTER_COMPONENT(PlayBtnTutorialPanel, TipPanel);

Ref<TipPanel> TipPanel::Spawn(const Template& panel, const TipCue& cue) {
  const TipPanel& probe = panel.Inspect<TipPanel>();
  Node* parent = &Scenes::Get().Active()->Root();
  if (probe.style.inMenu) {
    const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
    if (!menu) {
      UIController::instance->CanBack = true;
      return nullptr;
    }
    parent = &*menu->cameraCanvas;
  }
  if (probe.style.takesBackKey) UIController::instance->CanBack = false;
  const Ref<TipPanel> copy = panel.Instantiate<TipPanel>(*parent);
  copy->Init(cue);
  return copy;
}

void TipPanel::Init(const TipCue& given) {
  cue = given;
  if (focusBtn) hand = focusBtn->Find("Hand");
  if (hand) {
    if (const Ref<Node> glove = hand->Find("Glove")) beside.Measure(*hand, *glove);
  }
  // In a level the back key would open the pause panel under the hint, its buttons out of reach until the hint goes;
  // a hint that must be followed says so to the key rather than let it pass unheard.
  if (!style.inMenu || style.takesBackKey) Input::InterceptBack(*this, [this] { Insist(); });
  if (style.light == TipLight::OnCue) {
    PlaceLight(cue.position);
  } else if (hand && mask && beside.IsMeasured()) {
    beside.Place(*hand, mask->WorldRect(), AroundTheLight(mask->WorldRect()));
  }
  ShowPage();
  if (style.hidesBoard) {
    board = FindNode(boardName);
    if (board) boardAlpha = std::exchange(board->alpha, 0.0f);
  }
  if (style.close == TipClose::Timed) {
    canClose = false;
    AfterReal(kDeafSeconds, [this] { canClose = true; });
  }
  if (style.holdsGame) Time::Hold(*this);
  if (style.light == TipLight::OnPlayButton) {
    for (const Ref<Node>& child : children) child->SetActive(false);
  } else {
    AudioController::instance->PlaySfx(popUpClip);
  }
}

void TipPanel::Insist() {
  if (const Ref<Animator> animator = node.Get<Animator>()) animator->Play("Insist");
  AudioController::instance->PlaySfx(Sound("ui/deny"));
}

void TipPanel::Start() {
  if (style.close == TipClose::Timed) AfterReal(kTimedSeconds, [this] { OnClick(); });
  if (style.light == TipLight::OnPlayButton) StartRoutine(PointAtPlayButton());
}

Routine TipPanel::PointAtPlayButton() {
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
  co_await Wait(kSettleSeconds);
  AudioController::instance->PlaySfx(popUpClip);
  if (const auto detail = FindComponent<DetailPanelController>()) PlaceLight(detail->BtnPlay->WorldPosition());
  for (const Ref<Node>& child : children) child->SetActive(true);
}

void TipPanel::OnDestroy() {
  if (board) board->alpha = boardAlpha;
  Time::LetGo(*this);
}

void TipPanel::ShowPage() {
  if (!tutorialMessage) return;
  if (!cue.text.IsEmpty()) {
    tutorialMessage->SetText(cue.text);
  } else if (page < std::ssize(pages)) {
    tutorialMessage->SetText(pages[page]);
  }
}

void TipPanel::PlaceLight(Vec2 worldPosition) {
  if (mask) mask->SetWorldPosition(worldPosition);
  if (focusBtn) focusBtn->SetWorldPosition(worldPosition);
  // On the light's edge, from whichever side keeps the hand in sight.
  if (hand && mask && beside.IsMeasured()) beside.Place(*hand, mask->WorldRect(), AroundTheLight(mask->WorldRect()));
  if (card) PlaceCard(worldPosition);
}

// On the other half of the screen from the light, over the customers' heads, or beside the light on its own half,
// wherever the words hide neither the light, the level's bar nor a waiting customer or her order: the first of those
// ways that hides none, else the one that hides least.
void TipPanel::PlaceCard(Vec2 light) {
  const float away = std::abs(card->position.y);
  const bool isLightHigh = light.y > node.WorldPosition().y;
  const Vec2 opposite = card->position.WithY(isLightHigh ? -away : away);
  card->SetPosition(opposite);
  // The menu's tip has its words where its template puts them.
  if (away == 0 || !mask || style.inMenu || !CustomerFactory::instance) return;
  const Transform parent = card->Parent()->WorldTransform();
  const Rect screen = Screen::Bounds();
  const float roomX = (screen.Size().x - parent.Bounds(Rect::Around({}, card->size)).Size().x) / 2 - kCardMargin;
  const float shift = std::max(roomX, 0.0f) / parent.xAxis.Length();
  // Away from the light along the screen.
  const float aside = light.x > node.WorldPosition().x ? -shift : shift;
  // What play going on under the words shows: the orders that customers wait on, and the customers themselves.
  std::vector<Rect> waiting;
  float highest = screen.min.y;
  for (const auto& customer : CustomerFactory::instance->activeCustomers) {
    if (!customer->isWaiting || !customer->seatTarget) continue;
    const Rect shown = StepPanel::AreaOf(customer->node);
    waiting.push_back(shown);
    highest = std::max(highest, shown.max.y);
    if (const Ref<Node> order = customer->seatTarget->node.Find("Bubble/Balloon")) {
      const Rect bubble = StepPanel::AreaOf(*order);
      waiting.push_back(bubble);
      highest = std::max(highest, bubble.max.y);
    }
  }
  // A screen taller than the kitchen has room above the customers' heads, under the level's bar.
  const Transform fromWorld = parent.Inverse();
  const float cardHeight = parent.Bounds(Rect::Around({}, card->size)).Size().y;
  const Vec2 overHeads = fromWorld.Apply({parent.Apply(opposite).x, highest + kCardMargin + cardHeight / 2});
  const Vec2 ways[] = {opposite, opposite + Vec2{aside, 0}, overHeads, Vec2{aside, -opposite.y}};
  const Ref<Node> bar = FindNode("TopPanel");
  const Rect barArea = bar && bar->IsActive() ? StepPanel::AreaOf(*bar) : Rect{};
  const Rect lit = mask->WorldRect();
  const auto hidden = [&](const Rect& at) {
    float area = lit.Intersection(at).IsEmpty() && barArea.Intersection(at).IsEmpty() ? 0 : kLightWeight;
    for (const Rect& thing : waiting) {
      const Rect over = thing.Intersection(at);
      if (!over.IsEmpty()) area += over.Size().x * over.Size().y;
    }
    return area;
  };
  float least = std::numeric_limits<float>::max();
  for (const Vec2 way : ways) {
    const Rect at = parent.Bounds(Rect::Around(way, card->size));
    if (at.Intersection(screen) != at) continue;
    const float cost = hidden(at);
    if (cost >= least) continue;
    least = cost;
    card->SetPosition(way);
    if (cost == 0) break;
  }
}

void TipPanel::OnClick() {
  if (closing || !canClose) return;
  if (style.close == TipClose::DoubleTap) {
    const double now = Time::Now(Clock::Real);
    if (lastTap < 0 || now - lastTap > kDoubleTapSeconds) {
      lastTap = now;
      return;
    }
  }
  if (page + 1 < std::ssize(pages)) {
    ++page;
    if (style.light == TipLight::OnCueAtSecondPage) PlaceLight(cue.position);
    ShowPage();
    return;
  }
  Close();
}

void TipPanel::OnCoverTap() {
  const Vec2 tapped = Input::PointerPosition();
  const bool wasOpen = !closing;
  OnClick();
  // A broken rule's panel is no pointer to act on, and what the level opens next may lie under it.
  if (!wasOpen || !closing || style.action != TipAction::None || style.close != TipClose::Tap) return;
  // A hint under this one waits for a tap of its own.
  for (const Ref<TipPanel>& other : FindComponents<TipPanel>()) {
    if (other.Get() != this && !other->closing) return;
  }
  PassOn(tapped);
}

// As a finger would, a frame later, once the panel's covers are gone: the tap reaches whatever would have had it.
void TipPanel::PassOn(Vec2 tapped) {
  node.Destroy();
  const Vec2 pixel = Screen::ToPixels().Apply(tapped);
  Input::Get().Push(PointerEvent{.phase = PointerEvent::Phase::Down, .pixel = pixel});
  Input::Get().Push(PointerEvent{.phase = PointerEvent::Phase::Up, .pixel = pixel});
}

void TipPanel::Close() {
  closing = true;
  // Before the action, so that a panel that the action opens goes on the back stack.
  if (style.takesBackKey) GiveBackTheBackKey();
  Time::LetGo(*this);
  if (board) board->alpha = boardAlpha;
  board = nullptr;
  if (style.action == TipAction::ServeWater) {
    StartRoutine(ServeWater());
    return;
  }
  Act();
  Dismiss();
}

Routine TipPanel::ServeWater() {
  co_await Wait(kPourDelay);
  Act();
  Dismiss();
}

void TipPanel::Act() {
  switch (style.action) {
    case TipAction::None: break;
    case TipAction::ServeWater:
      // A kitchen may have no coolers: then the panel only closes.
      if (const auto water = FindComponent<MultiWaterMachine>()) water->ServeFood();
      break;
    case TipAction::TossFood:
      if (auto* machine = dynamic_cast<Machine*>(cue.station.Get())) machine->TossFood();
      break;
    case TipAction::Play:
      if (const auto selector = FindComponent<LevelSelectorController>()) selector->OnClickPlay();
      break;
  }
}

void TipPanel::Dismiss() {
  if (const Ref<Animator> animator = node.Get<Animator>()) animator->Play("Disappear");
  AfterReal(kCloseSeconds, [this] { node.Destroy(); });
}

// Another hint still open, or a lesson that has yet to hand over the level, keeps it.
void TipPanel::GiveBackTheBackKey() {
  for (const Ref<TipPanel>& other : FindComponents<TipPanel>()) {
    if (other.Get() != this && !other->closing && other->style.takesBackKey) return;
  }
  const Ref<GameController> game = GameController::instance;
  if (game && game->IsHeldByTutorial()) return;
  UIController::instance->CanBack = true;
}

}  // namespace pan
