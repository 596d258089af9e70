/// The calendars' reward tables, and how an entry of one is shown and paid.
#pragma once

#include <map>
#include <vector>

#include "core/content/ads_records.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Label;
class Text;
struct RewardOffer;

/// Four weeks of seven days.
struct DailyRewardObjects {
  std::vector<CookingReward> DailyReward;
  FIELDS(DailyReward)
};

struct MonthlyRewardItem {
  std::vector<CookingReward> items;
  FIELDS(items)
};

struct MonthlyRewardObjects {
  std::vector<MonthlyRewardItem> MonthlyReward;
  FIELDS(MonthlyReward)
};

/// Puts the reward where the popup expects its kind.
void FileReward(RewardOffer& offer, const CookingReward& reward);
/// "x3", or "15m" for something unlimited.
Text AmountText(const CookingReward& reward);

/// Makes the image on its node show a reward, or gold for an id without a picture.
class RewardIcon final : public Component {
 public:
  void Show(int rewardId);

 private:
  std::map<int, Picture> listIcons;
  FIELDS(listIcons)
};

/// One row of a monthly day's reward list.
class MonthlyRewardTooltip final : public Component {
 public:
  void Setup(const CookingReward& reward);

 private:
  Ref<RewardIcon> icon;
  Ref<Label> quantity;
  FIELDS(icon, quantity)
};

}  // namespace pan
