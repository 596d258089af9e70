#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pan {

class Speaker;

/// Runs a `Speaker` on a thread of its own, so that no frame waits while the sound card opens or a clip is decoded.
/// Commands are carried out in order, and dropped when there is no sound card.
class SpeakerThread {
 public:
  using Command = std::function<void(Speaker&)>;

  /// Opens the sound card, once. SDL's subsystems must not be set up from two threads at a time, so this is left until
  /// there is something to play, by when the window is open.
  void Start();
  void Post(Command command);

 private:
  void Run(std::stop_token stop);
  /// Waits for a command; empty when it is time to stop.
  Command Next(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<Command> commands;
  std::jthread thread;  // Last, so that it is joined before the rest goes.
};

}  // namespace pan
