#pragma once

#include <string>

#include "core/time/tool_helper.h"
#include "engine/base/fields.h"

namespace pan {

/// When one seasonal pack is on sale. The default dates cannot be read, so a slot that the content leaves out never
/// opens.
struct EventSetting {
  bool eventPack = true;
  std::string timeStart = "8/2/2023";
  std::string timeEnd = "22/2/2023";
  /// The level that the player must have passed.
  int chapter = 1;
  int level = 4;

  DateWindow Window() const { return DateWindow::Parse(timeStart, timeEnd); }
  /// Inside the window, switched on and unlocked.
  bool IsOffered() const;

  FIELDS(eventPack, timeStart, timeEnd, chapter, level)
};

/// The calendar of the seasonal packs.
struct EventData {
  EventSetting valentine;
  EventSetting womenday;
  EventSetting easterday;
  EventSetting earthday;
  EventSetting motherday;
  EventSetting fatherday;
  EventSetting independenceday;
  EventSetting lammasday;
  EventSetting cheeseburgerday;
  EventSetting internationalchefsday;
  EventSetting happyhaloween;
  EventSetting singleday;
  EventSetting thankgiving;
  EventSetting blackfriday;
  EventSetting noelday;

  FIELDS(valentine, womenday, easterday, earthday, motherday, fatherday, independenceday, lammasday, cheeseburgerday,
         internationalchefsday, happyhaloween, singleday, thankgiving, blackfriday, noelday)
};

}  // namespace pan
