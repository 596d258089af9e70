#include "menu/levels/level_unlock_controller.h"

#include "core/player/data_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace pan {
namespace {

constexpr int kLastChapter = 4;
/// The marker comes to rest a share of the map's width, less a margin, right of the map's anchor.
constexpr float kLeadShare = 0.25;
constexpr float kLeadMargin = 100;
/// The height over which a marker's place takes the view from its bottom to its top.
constexpr float kVerticalSpan = 1000;

}  // namespace

REGISTER_COMPONENT(LevelUnlockController, Component);

void LevelUnlockController::Start() {
  if (!Instance) Instance = *this;
  CenterToItem();
}

Routine LevelUnlockController::Delay() {
  co_await Wait(0.5);
  CenterToItem();
}

int LevelUnlockController::CurrentChapter() const {
  DataController& data = *DataController::instance;
  const int count = std::ssize(ResLevels);
  int chapter = 1;
  for (int id = 1; id <= count && data.IsRestaurantUnlocked(id); ++id) {
    if (data.GetHighestLevel(id) == std::ssize(ResLevels[id - 1].listLevel)) ++chapter;
  }
  return std::min({chapter, kLastChapter, count});
}

void LevelUnlockController::CenterToItem() {
  Layout::ArrangeOn(*contentPanel);
  const int chapter = CurrentChapter();
  const int level = DataController::instance->GetFocusKeyLevel(chapter);
  const Node& target = *ClampedAt(ResLevels.at(chapter - 1).listLevel, level - 1);

  const Transform toView = scrollRect->node.WorldTransform().Inverse();
  const float offset = toView.Apply(contentPanel->WorldPosition()).x - toView.Apply(target.WorldPosition()).x;
  scrollRect->SetContentPosition({offset + contentPanel->Size().x * kLeadShare - kLeadMargin, 0});

  const float place = static_cast<float>(target.SiblingIndex()) / contentPanel->ChildCount();
  const float depth = contentPanel->anchor.y - target.position.y + place;
  scrollRect->SetNormalizedY(std::clamp(1 - depth / kVerticalSpan, 0.0f, 1.0f));
}

}  // namespace pan
