/// The Christmas season: one record opens the menu's festive look and the December calendar, each in its own dates.
#pragma once

#include <string>
#include <vector>

#include "core/keeper.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

/// When the scenes wear their Christmas look.
struct ChrismasDataUI {
  bool Open = true;
  std::string timeStart = "2024/12/01";
  /// The day at whose start the look goes.
  std::string timeEnd = "2024/12/31";
  FIELDS(Open, timeStart, timeEnd)
};

/// When the December calendar is offered, and from which level: "1_8".
struct DallyNoelReward {
  std::string level = "1_8";
  bool Open = false;
  std::string timeStart = "2024/12/01";
  std::string timeEnd = "2024/12/31";
  FIELDS(level, Open, timeStart, timeEnd)
};

/// One day's gift: an item or reward id, with its amount (minutes for unlimited energy).
struct DaillyNoelItem {
  int ItemID = 0;
  int Quantity = 0;
  FIELDS(ItemID, Quantity)
};

struct ChristmasData {
  pan::ChrismasDataUI ChrismasDataUI;
  DallyNoelReward DaillyNoelRW;
  /// Entry 0 is the first of the month.
  std::vector<DaillyNoelItem> DaillyNoelItemRewards;
  FIELDS(ChrismasDataUI, DaillyNoelRW, DaillyNoelItemRewards)
};

/// Reads "Christmas_data" once a run, once the remote fetch has succeeded; until then it holds the defaults above, and
/// without a successful fetch it keeps them. Faulty content keeps both windows shut.
class ChristmasEventConfig final : public Keeper<ChristmasEventConfig> {
 public:
  ChristmasData ChrismasData;
  /// The festive look, as it stood when the record was read. It holds for the rest of the run.
  bool isActiveChristmas = false;

  /// The festive look's dates, now.
  bool IsActive() const;
  /// The calendar's dates and level, now.
  bool IsActiveDailyNoel() const;
  /// Whether the record of this run has been read.
  bool HasRead() const { return hasRead; }

 private:
  void OnTakeCharge() override;
  Routine ReadWhenFetched();
  void Read();

  bool hasRead = false;
};

/// Shows one set of objects in the festive season and another outside it, once, as its scene starts.
class ChristmasDecor final : public Component {
 public:
  void SetActiveDecor();

 private:
  void Start() override;
  Routine ApplyOnceConfigured();

  std::vector<Ref<Node>> listDecorNoel;
  std::vector<Ref<Node>> listDefaul;
  FIELDS(listDecorNoel, listDefaul)
};

/// Switches a piece of the interface between its everyday and its festive look each time it is enabled: objects shown
/// only in the season, pictures swapped on the everyday objects, figures made afresh from festive ones, and their
/// animators' skins "normal" and "noel". An everyday object's figure is its first child that carries an animator.
class ChristmasEventUIController final : public Component {
 public:
  void UpdateEventUI();
  /// What keeps an everyday object from its festive figure: it has no figure, or no festive one is given for it. For
  /// the content check; in play such an object keeps its everyday look.
  std::vector<std::string> SkeletonFaults() const;

 private:
  void OnEnable() override { UpdateEventUI(); }
  void SwitchSkins(const char* skin);
  void ChangeSkeletons();
  /// Empty when the object at `j` of `defaultUI` can change its figure.
  std::string SkeletonFault(size_t j) const;

  bool isChangeImage = false;
  bool isActiveUI = true;
  bool isChangeSkeleton = false;
  bool isSwitchSkin = false;
  std::vector<Picture> christmasImage;
  /// The festive figure of each everyday object, in the order of `defaultUI`.
  std::vector<Template> christmasSkeleton;
  std::vector<Ref<Node>> christmasEventUI;
  std::vector<Ref<Node>> defaultUI;
  FIELDS(isChangeImage, isActiveUI, isChangeSkeleton, isSwitchSkin, christmasImage, christmasSkeleton, christmasEventUI,
         defaultUI)

  bool isChristmasEventOpen = false;
};

}  // namespace pan
