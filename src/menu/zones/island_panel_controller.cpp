/*
 * Runs the zone carousel. The scroller reports a fractional position, from which the panel places
 * its cards, and a selection, which it keeps in the context shared with them. A tapped card
 * reports back through that context: a new card is selected and scrolled to, while the selected
 * one is entered if its zone has been reached. Once the scene is being left, further taps and the
 * back key have no effect on it.
 */
#include "menu/zones/island_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "menu/zones/snap_scroller.h"
#include "menu/zones/zone_table.h"

namespace pan {
namespace {

constexpr float kScrollSeconds = 0.35;
constexpr float kLockedGrey = 0.85;

int TotalKeys() { return DataController::instance->GetTotalKeyGranted(); }

}  // namespace

REGISTER_COMPONENT(IslandElement, Component);
REGISTER_COMPONENT(IslandPanelController, Component);

// Having exactly the threshold is enough to unlock.
bool IslandElement::IsLocked() const { return TotalKeys() < unlockKeyThreshold; }

void IslandElement::Start() {
  const int keys = TotalKeys();
  if (keyCount && keys > unlockKeyThreshold) {
    textKey->SetText(Tr("common_unlock"));
  } else if (keyCount) {
    textKey->SetText(fmt::format("{}/{}", keys, unlockKeyThreshold));
  }
  for (const auto& element : imageElements) element->grey = IsLocked() ? kLockedGrey : 0;
  padlock->SetActive(IsLocked());
}

void IslandElement::UpdatePosition(float position) {
  currentPosition = position;
  animator->Freeze("scroll", position);
}

void IslandElement::OnClick() {
  // Checked before the carousel is told, because that call may select this card. The first tap on
  // a locked card therefore only selects it, and the second shakes it.
  if (Index == Context->SelectedIndex && IsLocked()) StartRoutine(Shake());
  Context->OnCellClicked(Index);
}

Routine IslandElement::Shake() {
  AudioController::instance->PlaySfx(lockedAudio);
  co_await Tween::Scale(node, 1.1, 0.1).Eased(Ease::OutQuint);
  co_await Tween::Scale(node, 0.95, 0.12).Eased(Ease::InOutQuint);
  co_await Tween::Scale(node, 1, 0.1).Eased(Ease::InQuint);
}

void IslandPanelController::Start() {
  // The cards hold the same context, so they see each later change of SelectedIndex.
  Context->OnCellClicked = [this](int index) { SelectCell(index); };
  for (const auto& card : pool) card->SetupContext(Context);
  scroller->totalCount = std::ssize(pool);
  scroller->loop = loop;
  scroller->onValueChanged.Connect(*this, [this](float position) { UpdatePosition(position); });
  scroller->onSelectionChanged.Connect(*this, [this](int index) { UpdateSelection(index); });

  rootZone->Play("Appear");
  AudioController::instance->PlayMusic(music, true);
  // SelectedIndex starts at -1, so this takes the selecting branch and lays out the cards. The
  // scroller needs its count and loop setting before it.
  SelectCell(std::max(ShownZoneIndex(), 0));
  DataController::instance->SetStateGame(PlayStateScene::changeScene);
}

void IslandPanelController::Update() {
  if (Input::BackReleased()) OnClickBack();
}

bool IslandPanelController::IsLeaving() const { return isQuit || SceneController::instance->IsLoading(); }

void IslandPanelController::OnClickBack() {
  if (IsLeaving()) return;
  isQuit = true;
  SceneController::instance->LoadScene("MainMenu", true);
}

void IslandPanelController::SelectCell(int index) {
  if (index < 0 || index >= std::ssize(pool)) return;
  if (index != Context->SelectedIndex) {
    // ScrollTo does not report a selection, so it is recorded here. It also comes first so that a
    // further tap during the scroll already counts as the second.
    UpdateSelection(index);
    scroller->ScrollTo(index, kScrollSeconds, Ease::OutCubic);
  } else if (index <= ZoneReachedWith(TotalKeys()) && !IsLeaving()) {
    StartRoutine(DelayClose(index));
  }
}

void IslandPanelController::UpdateSelection(int index) {
  // The scroller may report an index that is already selected, which needs no new layout.
  if (std::exchange(Context->SelectedIndex, index) != index) Refresh();
}

void IslandPanelController::UpdatePosition(float position) {
  currentPosition = position;
  // Positions count cards, and the result is the carousel's left end in that unit. With position
  // 2, interval 0.2 and offset 0.5 it is -0.5, so the first card is 0, placed at 0.1, and card 2
  // lands at 0.5, in the middle.
  const float leftEnd = position - scrollOffset / cellInterval;
  const float firstIndex = std::ceil(leftEnd);
  UpdateCells((firstIndex - leftEnd) * cellInterval, static_cast<int>(firstIndex));
}

void IslandPanelController::UpdateCells(float firstPosition, int firstIndex) {
  const int count = std::ssize(pool);
  for (int i = 0; i < count; ++i) {
    const int index = firstIndex + i;
    // An index maps to the same card at each position, so a card's own picture and threshold stay
    // with its zone.
    IslandElement& card = *pool.at(CircularIndex(index, count));
    card.Index = loop ? CircularIndex(index, count) : index;
    card.SetVisible(true);
    card.UpdatePosition(cellInterval * i + firstPosition);
  }
}

Routine IslandPanelController::DelayClose(int zoneIndex) {
  // Set before the wait, so that a tap or the back key cannot start a second exit during the 0.2
  // seconds.
  isQuit = true;
  rootZone->Play("Disappear");
  airplane->Play("off");
  co_await Wait(0.2);
  EnterZone(zoneIndex);
}

}  // namespace pan
