#include "engine/net/fetch.h"

namespace pan {

Routine Fetch(HttpRequest request, HttpResponse* response) {
  const Object waiting;  // Goes with the routine, so the callback never reaches one that was stopped.
  bool ended = false;
  Http::Get().Send(waiting, std::move(request), [&](const HttpResponse& answer) {
    *response = answer;
    ended = true;
  });
  co_await WaitUntil([&] { return ended; });
}

}  // namespace pan
