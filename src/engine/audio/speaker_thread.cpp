/*
 * Callers queue commands under a mutex, and one worker thread takes them off in order and runs
 * them on a Speaker that it opens and destroys itself.
 */
#include "engine/audio/speaker_thread.h"

#include "engine/audio/speaker.h"
#include "engine/base/error.h"

namespace pan {

void SpeakerThread::Start() {
  if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void SpeakerThread::Post(Command command) {
  const std::lock_guard lock(mutex);
  commands.push_back(std::move(command));
  posted.notify_one();
}

void SpeakerThread::Run(std::stop_token stop) {
  const std::unique_ptr<Speaker> speaker = Speaker::Open();
  while (const Command command = Next(stop)) {
    if (speaker) Guarded([&] { command(*speaker); });
  }
}

SpeakerThread::Command SpeakerThread::Next(std::stop_token stop) {
  std::unique_lock lock(mutex);
  // On a stop request the wait returns what the predicate says, so commands still queued are
  // handed out before the empty one that ends Run.
  if (!posted.wait(lock, stop, [this] { return !commands.empty(); })) return {};
  Command command = std::move(commands.front());
  commands.pop_front();
  return command;
}

}  // namespace pan
