/*
 * Explains the current level's goal, limit or rule in a tip, which the next press closes. Each
 * click handler looks up a translation key in the table for its kind and passes the text to Show,
 * which opens the panel and notes the frame. Update compares that frame before it closes the tip.
 */
#include "core/notices/tooltip_controller.h"

#include <map>

#include "core/player/level_data_controller.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

template <class Code>
using Tips = std::map<Code, std::string_view>;

const Tips<StageGoal> kGoalTips{{StageGoal::Gold, "tooltip_earn_coin"},
                                {StageGoal::Hearts, "tooltip_earn_like"},
                                {StageGoal::Dishes, "tooltip_earn_dish"}};
const Tips<StageLimit> kLimitTips{{StageLimit::Seconds, "tooltip_time_limit"},
                                  {StageLimit::Customers, "tooltip_cus_limit"}};
const Tips<StageRule> kRuleTips{{StageRule::NoBurn, "tooltip_burn_limit"},
                                {StageRule::NoThrow, "tooltip_throw_limit"},
                                {StageRule::NoLostCustomer, "tooltip_leave_limit"}};

// Gives nothing for a code that the table lacks, where a bare at() would throw.
template <class Code>
std::optional<Text> TipFor(const Tips<Code>& tips, Code code, std::vector<Text> arguments = {}) {
  if (!tips.contains(code)) return std::nullopt;
  return Text::Translated(std::string(tips.at(code)), std::move(arguments));
}

// Throws when no level is set, so the handlers can use the result without a test of their own.
const LevelData& CurrentLevel() {
  const LevelPtr& level = LevelDataController::instance->currentLevel;
  if (!level) throw Error("there is no current level to explain");
  return *level;
}

}  // namespace

REGISTER_COMPONENT(TooltipController, Component);

void TooltipController::OnClickObjectiveTips() {
  // The objective goes to the translation as its one argument; the limit and rule tips pass none.
  Show(TipFor(kGoalTips, CurrentLevel().ObjectiveType(), {CurrentLevel().Objective()}));
}

void TooltipController::OnClickLimitTips() { Show(TipFor(kLimitTips, CurrentLevel().LimitType())); }
void TooltipController::OnClickConditionTips() { Show(TipFor(kRuleTips, CurrentLevel().ConditionType())); }

void TooltipController::Update() {
  // The touch that opens the tip may have come down in this very frame.
  if (!isTipOpen || !Input::PointerWentDown() || Time::Frame() == openedInFrame) return;
  isTipOpen = false;
  tipPanel->SetActive(false);
}

void TooltipController::Show(std::optional<Text> message) {
  if (message) descriptionText->text = std::move(*message);
  isTipOpen = true;
  // A tip opened in frame 200 ignores a press that Update sees in frame 200, and closes on one in
  // frame 201.
  openedInFrame = Time::Frame();
  tipPanel->SetActive(true);
}

}  // namespace pan
