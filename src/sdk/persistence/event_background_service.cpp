/*
 * Carries events from the queue to the server, with files as the fallback. Each pass takes back
 * events whose file could not be written, sends the queue page by page and stores what was not
 * delivered. Files of events and logins are sent only after that has succeeded. `taken` is a
 * member, not a local of the pass, so that Stop can store what an interrupted pass was still
 * holding.
 */
#include "sdk/persistence/event_background_service.h"

#include "engine/data/data_folder.h"
#include "engine/net/http.h"
#include "sdk/core/qbx_behaviour.h"
#include "sdk/models/qbx_serializer.h"
#include "sdk/persistence/login_files.h"

namespace pan::sdk {
namespace {

constexpr int kFileLimitDay = 15;

// Copies the page and leaves the events in place, so they are lost neither by a failed request nor
// by a failed write. The minimum keeps a last, shorter page within the queue.
std::vector<EventItem> FirstPage(const std::deque<EventItem>& events) {
  return {events.begin(), events.begin() + std::min<ptrdiff_t>(std::ssize(events), Constants::LogBatchSize)};
}

// `count` must not exceed the size; the callers pass the size of a page just copied from the
// front.
void DropFirst(std::deque<EventItem>& events, ptrdiff_t count) { events.erase(events.begin(), events.begin() + count); }

}  // namespace

void EventBackgroundService::Enqueue(EventItem item) {
  requestQueue.push_back(std::move(item));
  // The parts of the game that hear of the quit after us may still have something to report.
  if (isStopped) SaveEventQueueToFileSync();
}

void EventBackgroundService::Start() {
  runner.StartAsync([this] { return DoWorkBackgroundAsync(); });
}

// The order matters. The pass ends first, so that it no longer works on `taken`. Failed writes go
// back to the queue before the queue is emptied. `isStopped` is set last, or Enqueue would write a
// file for each requeued event instead of leaving them to be paged.
void EventBackgroundService::Stop() {
  runner.RequestStop();
  DataFolder::Get().Flush();
  RequeueFailedWrites();
  MoveQueueTo(taken);
  SaveInPages(taken);
  isStopped = true;
}

// Applies from the next pause, unless the pass before it fails and puts backgroundIntervalMax in
// its place.
void EventBackgroundService::SetInterval(int milliseconds) {
  backgroundInterval = milliseconds;
  runner.SetDelayMiliseconds(milliseconds);
}

// Works on a local list and leaves `taken` alone, because a pass may be waiting for an answer
// about its first page.
void EventBackgroundService::SaveEventQueueToFileSync() {
  Events events;
  MoveQueueTo(events);
  SaveInPages(events);
}

Routine EventBackgroundService::DoWorkBackgroundAsync() {
  RequeueFailedWrites();
  bool success = false;
  co_await SendOrSaveEventQueueToFile(&success);
  // Set before the files are sent, so that an exception there cannot leave the pause of an earlier
  // pass in force.
  runner.SetDelayMiliseconds(success ? backgroundInterval : backgroundIntervalMax);
  if (!success) co_return;
  co_await SendEventFiles();
  co_await SendLoginFiles();
}

// With three pages of which the second fails, the first is dropped as delivered, the other two go
// to files, and the pass still counts as a success.
Routine EventBackgroundService::SendOrSaveEventQueueToFile(bool* success) {
  // Events left in `taken` by a pass that threw stay in front, and the queue's are added behind
  // them.
  MoveQueueTo(taken);
  *success = taken.empty();
  while (!taken.empty()) {
    const std::vector<EventItem> page = FirstPage(taken);
    bool delivered = false;
    co_await SendEventBatchBackgroundThread(page, &delivered);
    if (!delivered) break;
    DropFirst(taken, std::ssize(page));
    *success = true;
  }
  SaveInPages(taken);
}

// The batch is taken by value, so the routine owns it while it is suspended.
Routine EventBackgroundService::SendEventBatchBackgroundThread(std::vector<EventItem> batch, bool* delivered) {
  const RequestInfo request = Post(DomainHelper::GetLogEventUrl(core.GetRequestContentType()), batch);
  HttpResponse response;
  co_await core.SendRequestAsync(request, Login::Required, &response);
  *delivered = response.Ok();
}

Routine EventBackgroundService::SendEventFiles() {
  const std::vector<std::string> fileNames = ReadFileService::ListFresh(kFileLimitDay);
  for (const std::string& fileName : fileNames) {
    // Asked again before each file, since the login or the network can go while the previous one
    // is being sent.
    if (!CanSendEvents()) break;
    // The events of an unconfirmed page may yet return to the queue through TakeFailed, and
    // sending the file as well would deliver them twice.
    if (files.IsUnconfirmed(fileName)) continue;
    const std::vector<EventItem> events = ReadFileService::ReadFile(fileName);
    if (events.empty()) continue;
    bool delivered = false;
    co_await SendEventBatchBackgroundThread(events, &delivered);
    if (delivered) DataFolder::Get().Remove(fileName);
  }
}

Routine EventBackgroundService::SendLoginFiles() {
  const std::vector<std::string> fileNames = DataFolder::Get().List(Constants::LoginFolder);
  for (const std::string& fileName : fileNames) {
    // Today's file stays until a login succeeds, and while it exists no second one is written.
    // Once the UTC day is over it is sent like the others.
    if (fileName == SaveLoginService::TodaysFile()) {
      // A login that succeeded today has told the backend all that this one would.
      if (core.IsLoggedIn()) DataFolder::Get().Remove(fileName);
      continue;
    }
    const std::optional<LoginInfo> login = ReadLoginService::ReadFile(fileName);
    if (!login) continue;
    const RequestInfo request = Post(DomainHelper::GetLoginUrl(core.GetRequestContentType()), *login);
    HttpResponse response;
    co_await core.SendRequestAsync(request, Login::Optional, &response);
    // A record that the server chokes on would choke it for ever.
    if (response.Ok() || response.status == status::kInternalError) DataFolder::Get().Remove(fileName);
  }
}

bool EventBackgroundService::CanSendEvents() const { return core.IsLoggedIn() && Utils::IsNetworkEnabled(); }

void EventBackgroundService::RequeueFailedWrites() {
  for (EventItem& event : files.TakeFailed()) Enqueue(std::move(event));
}

// AddParameter replaces a parameter of the same name, so a requeued event still ends up with one
// `installChannel`.
void EventBackgroundService::MoveQueueTo(Events& events) {
  const Parameter channel("installChannel", core.GetInstallChannel());
  for (; !requestQueue.empty(); requestQueue.pop_front()) {
    events.emplace_back(std::move(requestQueue.front())).AddParameter(channel);
  }
}

void EventBackgroundService::SaveInPages(Events& events) {
  while (!events.empty()) {
    const std::vector<EventItem> page = FirstPage(events);
    // Written before it is dropped, so a write that throws leaves the page in `events`.
    files.WriteFile(page);
    DropFirst(events, std::ssize(page));
  }
}

}  // namespace pan::sdk
