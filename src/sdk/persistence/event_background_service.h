#pragma once

#include <deque>
#include <vector>

#include "sdk/persistence/event_files.h"
#include "sdk/persistence/scheduled_task_runner_service.h"

namespace pan::sdk {

class QBXBehaviour;

/// Delivers the queued events in batches, and later whatever had to wait in files. An event is let go only when the
/// server has accepted it or it is on the disk; one whose answer never came may therefore arrive twice.
class EventBackgroundService {
 public:
  explicit EventBackgroundService(QBXBehaviour& core) : core(core) {}

  void Enqueue(EventItem item);

  /// The first pass runs at once.
  void Start();
  /// Ends the pass in progress and stores everything undelivered, the batch on its way included.
  void Stop();
  void SaveEventQueueToFileSync();

  /// The pause between two passes, in milliseconds.
  void SetInterval(int milliseconds);
  void SetIntervalAfterFailure(int milliseconds) { backgroundIntervalMax = milliseconds; }

 private:
  using Events = std::deque<EventItem>;

  Routine DoWorkBackgroundAsync();
  /// A success when the queue was empty or one batch got through.
  Routine SendOrSaveEventQueueToFile(bool* success);
  Routine SendEventBatchBackgroundThread(std::vector<EventItem> batch, bool* delivered);
  Routine SendEventFiles();
  Routine SendLoginFiles();

  bool CanSendEvents() const;
  void RequeueFailedWrites();
  void MoveQueueTo(Events& events);
  void SaveInPages(Events& events);

  QBXBehaviour& core;
  int backgroundInterval = 5000;
  int backgroundIntervalMax = 10000;
  bool isStopped = false;
  Events requestQueue;
  /// What the pass in progress has taken from the queue and not yet delivered or stored.
  Events taken;
  WriteFileService files;
  ScheduledTaskRunnerService runner{backgroundInterval};
};

}  // namespace pan::sdk
