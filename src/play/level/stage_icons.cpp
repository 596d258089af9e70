/*
 * Maps a stage's goal, limit and rule to pictures in the icon kit, one overload for each enum.
 */
#include "play/level/stage_icons.h"

namespace pan {

Picture IconOf(StageGoal goal) {
  switch (goal) {
    case StageGoal::Gold: return Picture("kit/icons:gold");
    case StageGoal::Hearts: return Picture("kit/icons:heart");
    case StageGoal::Dishes: return Picture("kit/icons:dish");
    // `None` and values without a case give a default-made picture, so a caller such as
    // `TopBoard::Show` can assign the result without testing it first.
    default: return {};
  }
}

Picture IconOf(StageLimit limit) {
  switch (limit) {
    case StageLimit::Seconds: return Picture("kit/icons:clock");
    case StageLimit::Customers: return Picture("kit/icons:customer");
    default: return {};
  }
}

Picture IconOf(StageRule rule) {
  switch (rule) {
    case StageRule::NoBurn: return Picture("kit/icons:no-burn");
    case StageRule::NoThrow: return Picture("kit/icons:no-throw");
    case StageRule::NoLostCustomer: return Picture("kit/icons:no-leave");
    default: return {};
  }
}

}  // namespace pan
