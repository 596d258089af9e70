#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/content/level_id.h"
#include "core/time/tool_helper.h"
#include "engine/base/fields.h"

namespace pan {

struct ContentSource;

/// The switch, dates and unlock level of a live event.
struct LiveEventData {
  std::string nameEvent;
  bool active = false;
  /// The level that the player must have passed: "2_5".
  std::optional<std::string> level;
  /// The seconds that the event lasts for a player, where it has such a limit.
  int time = 0;
  std::string dayStart;
  /// The day on which the event is over.
  std::string dayEnd;

  FIELDS(nameEvent, active, level, time, dayStart, dayEnd)
};

/// One reward, by the name that each event's own table turns into an id.
struct NamedReward {
  std::string typeReward;
  int number = 0;

  FIELDS(typeReward, number)
};

/// What the keepers of the passes, the harvests and the leaderboard have in common. An event whose content is faulty
/// or incomplete stays off.
class LiveEvent {
 public:
  LiveEventData settings;

  /// Whether the event is on. Some events leave the dates to their callers.
  virtual bool GetActiveEvent() const { return IsSwitchedOn() && Window().IsOpenNow(); }
  DateWindow Window() const { return DateWindow::Parse(settings.dayStart, settings.dayEnd); }
  const std::string& GetDayStartEvent() const { return settings.dayStart; }
  const std::string& GetDayEndEvent() const { return settings.dayEnd; }
  const std::string& GetNameEvent() const { return settings.nameEvent; }
  LevelId GetLevelOpenEvent() const { return StatedLevel().value_or(defaultLevel); }
  int GetTimeForLimitEvent() const;

 protected:
  explicit LiveEvent(LevelId defaultLevel = {2, 5}) : defaultLevel(defaultLevel) {}
  ~LiveEvent() = default;

  void LoadSettings(const ContentSource& source);
  bool IsSwitchedOn() const { return settings.active && StatedLevel() && HasRewards(); }
  /// Whether the event's reward tables hold all that its panels read.
  virtual bool HasRewards() const = 0;

 private:
  /// Nothing when the level cannot be read.
  std::optional<LevelId> StatedLevel() const {
    return settings.level ? LevelId::TryParse(*settings.level) : defaultLevel;
  }

  LevelId defaultLevel;
};

}  // namespace pan
