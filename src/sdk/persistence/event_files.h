/// Events that could not be sent wait in "EventData/yyyyMMdd_HHmmss_fff.jsonl", one JSON object a line.
#pragma once

#include <string>
#include <vector>

#include "sdk/models/event_item.h"

namespace pan::sdk {

/// Writes event files, and holds on to their events until it has seen them on the disk.
class WriteFileService {
 public:
  /// Pages written in one millisecond share a file.
  void WriteFile(std::vector<EventItem> page);

  /// Lets go of the pages that have been written meanwhile, and returns the events of those that could not be.
  std::vector<EventItem> TakeFailed();
  bool IsUnconfirmed(std::string_view fileName) const;

 private:
  struct Page {
    std::string fileName;
    std::string lines;
    std::vector<EventItem> events;
  };
  std::vector<Page> unconfirmed;
};

struct ReadFileService {
  /// The event files, oldest first, after deleting those whose names are more than `limitDay` days old.
  static std::vector<std::string> ListFresh(int limitDay);
  /// Logs and skips what it cannot read.
  static std::vector<EventItem> ReadFile(const std::string& fileName);
};

}  // namespace pan::sdk
