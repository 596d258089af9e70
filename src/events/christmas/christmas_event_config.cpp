/*
 * Turns the fetched Christmas record into one festive flag, and dresses scenes by it. The keeper
 * waits for the remote fetch, reads the record and stores the flag; the two scene components read
 * that flag and never the dates. The decor applies it once after its scene starts, while the
 * interface controller applies it at each enabling, in a fixed order: visibility, pictures,
 * figures, skins. The calendar's check stands apart and looks at the clock and the player's
 * progress at every call.
 */
#include "events/christmas/christmas_event_config.h"

#include "core/content/level_id.h"
#include "core/remote/firebase_service_controller.h"
#include "core/time/tool_helper.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/time/wall_clock.h"

namespace pan {
namespace {

bool IsWindowOpen(bool open, const std::string& start, const std::string& end) {
  return open && DateWindow::Parse(start, end).Contains(WallClock::LocalNow());
}

/// The first child that carries an animator and is not on its way out.
Ref<Node> FigureOf(Node& holder) {
  for (const Ref<Node>& child : holder.Children()) {
    if (child->IsActiveSelf() && child->Get<Animator>()) return child;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(ChristmasEventConfig, Component);
REGISTER_COMPONENT(ChristmasDecor, Component);
REGISTER_COMPONENT(ChristmasEventUIController, Component);

bool ChristmasEventConfig::IsActive() const {
  const auto& window = ChrismasData.ChrismasDataUI;
  return IsWindowOpen(window.Open, window.timeStart, window.timeEnd);
}

// The level is parsed first, so an unreadable one closes the calendar whatever its dates say. The
// player must have passed that level, not merely reached it.
bool ChristmasEventConfig::IsActiveDailyNoel() const {
  const DallyNoelReward& calendar = ChrismasData.DaillyNoelRW;
  const std::optional<LevelId> level = LevelId::TryParse(calendar.level);
  return level && IsWindowOpen(calendar.Open, calendar.timeStart, calendar.timeEnd) && level->IsPassed();
}

void ChristmasEventConfig::OnTakeCharge() { StartRoutine(ReadWhenFetched()); }

// The shipped record counts only after a successful fetch too, so that one run never shows two seasons.
Routine ChristmasEventConfig::ReadWhenFetched() {
  co_await WaitUntil(
      [] { return FirebaseServiceController::instance && FirebaseServiceController::instance->isCompleted; });
  Read();
}

void ChristmasEventConfig::Read() {
  std::optional<ChristmasData> record = FirebaseServiceController::GetChristmasEvent().TryParse<ChristmasData>();
  if (!record) {
    Log::Warning("Christmas_data cannot be read: no Christmas this run");
    // A fresh record has the festive look open by default, so both windows are shut by hand.
    // Leaving out the first of these lines would let a broken record show Christmas within the
    // default dates.
    record.emplace();
    record->ChrismasDataUI.Open = false;
    record->DaillyNoelRW.Open = false;
  } else if (!LevelId::TryParse(record->DaillyNoelRW.level)) {
    Log::Warning("Christmas_data: the calendar's level \"{}\" cannot be read, so it stays closed",
                 record->DaillyNoelRW.level);
  }
  ChrismasData = std::move(*record);
  // IsActive reads the stored record, so this has to follow the move above.
  isActiveChristmas = IsActive();
  hasRead = true;
}

void ChristmasDecor::Start() { StartRoutine(ApplyOnceConfigured()); }

Routine ChristmasDecor::ApplyOnceConfigured() {
  co_await WaitUntil([] { return static_cast<bool>(ChristmasEventConfig::instance); });
  SetActiveDecor();
}

void ChristmasDecor::SetActiveDecor() {
  const bool festive = ChristmasEventConfig::instance->isActiveChristmas;
  for (const Ref<Node>& decor : listDecorNoel) decor->SetActive(festive);
  for (const Ref<Node>& everyday : listDefaul) everyday->SetActive(!festive);
}

void ChristmasEventUIController::UpdateEventUI() {
  isChristmasEventOpen = ChristmasEventConfig::instance->isActiveChristmas;
  if (isActiveUI) {
    for (const Ref<Node>& festive : christmasEventUI) festive->SetActive(isChristmasEventOpen);
    for (const Ref<Node>& everyday : defaultUI) everyday->SetActive(!isChristmasEventOpen);
  }
  if (!isChristmasEventOpen) {
    if (isSwitchSkin) SwitchSkins("normal");
    return;
  }
  if (isChangeImage) {
    for (size_t j = 0; j < defaultUI.size(); ++j) {
      const Ref<Image> image = defaultUI[j] ? defaultUI[j]->Get<Image>() : Ref<Image>();
      if (!image) continue;
      // The step before may have hidden this object as an everyday one, and it must show again to
      // carry its festive picture. With three objects and two pictures, the third is shown too, in
      // the picture it already had.
      defaultUI[j]->SetActive(true);
      if (j < christmasImage.size()) image->picture = christmasImage[j];
    }
  }
  if (isChangeSkeleton) ChangeSkeletons();
  if (isSwitchSkin) SwitchSkins("noel");
}

// Each figure is made again from its festive template, so that it starts from that figure's own first pose and clip.
void ChristmasEventUIController::ChangeSkeletons() {
  for (size_t j = 0; j < defaultUI.size(); ++j) {
    if (const std::string fault = SkeletonFault(j); !fault.empty()) {
      Log::Warning("{}", fault);
      continue;
    }
    // An empty fault means that the holder, its figure and the template entry at this index all
    // exist, so none of them is checked again here.
    Node& holder = *defaultUI[j];
    const Ref<Node> figure = FigureOf(holder);
    const int place = figure->SiblingIndex();
    std::string name = figure->name;
    // FigureOf passes over inactive children, so hiding the old figure first keeps it from being
    // found again while it is still among the holder's children. Its place and name were taken
    // beforehand, for the festive figure to inherit.
    figure->SetActive(false);
    figure->Destroy();
    const Ref<Node> festive = christmasSkeleton[j].Instantiate(holder);
    festive->name = std::move(name);
    festive->SetSiblingIndex(place);
  }
}

std::string ChristmasEventUIController::SkeletonFault(size_t j) const {
  const Ref<Node>& holder = defaultUI.at(j);
  // A missing holder has no path of its own, so the message names this component's node instead.
  const std::string where = holder ? holder->Path() : node.Path();
  if (!holder || !FigureOf(*holder)) return fmt::format("{} has no figure to dress for Christmas", where);
  // The lists pair up by index: with four everyday objects and three festive figures, the one at
  // index 3 is reported here.
  if (j >= christmasSkeleton.size()) return fmt::format("{} is given no Christmas figure", where);
  return {};
}

// Uses the same test as ChangeSkeletons, so it lists just the objects that would be skipped in
// play. It is empty when figures are not to be changed at all.
std::vector<std::string> ChristmasEventUIController::SkeletonFaults() const {
  std::vector<std::string> faults;
  if (!isChangeSkeleton) return faults;
  for (size_t j = 0; j < defaultUI.size(); ++j) {
    if (std::string fault = SkeletonFault(j); !fault.empty()) faults.push_back(std::move(fault));
  }
  return faults;
}

void ChristmasEventUIController::SwitchSkins(const char* skin) {
  for (const Ref<Node>& everyday : defaultUI) {
    if (const Ref<Animator> animator = everyday->Get<Animator>()) animator->SetSkin(skin);
  }
}

}  // namespace pan
