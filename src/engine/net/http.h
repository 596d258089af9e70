#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/service.h"

namespace pan {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  /// For the whole exchange, on the machine's own clock.
  double timeoutSeconds = 30;
  /// A longer answer counts as none.
  size_t maxBytes = 16 << 20;
  /// Off, a 3xx is the answer. A call to a service keeps it off: followed, a POST would go elsewhere, or come back
  /// as a GET without its body whose success looks like its own. Downloads turn it on.
  bool followRedirects = false;
};

struct HttpResponse {
  /// 0 when no whole answer came.
  int status = 0;
  std::string body;
  HttpHeaders headers;
  /// Why there was no answer, or the status if it is not a success. Empty on success.
  std::string error;

  bool Answered() const { return status != 0; }
  bool Ok() const { return status >= 200 && status < 300; }
  /// By name in any case; empty when absent.
  std::string Header(std::string_view name) const;
};

/// Web requests that never block a frame. Only http and https are spoken, also by the redirects that a request may
/// follow, and certificates are verified. The Authorization header never follows a redirect to another host. A request
/// with a bad address or header fails without opening a socket. Callbacks run from `Poll`, never from inside `Send`.
class Http : public Service<Http> {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  Http();
  /// Drops the unfinished requests without calling back.
  ~Http();

  void Send(HttpRequest request, Callback done = {});
  /// The request is carried through either way, but `done` runs only if `owner` is still there.
  void Send(const Object& owner, HttpRequest request, Callback done);

  /// Once a frame.
  void Poll();
  /// The requests whose callbacks have yet to run.
  size_t PendingCount() const;
  /// Blocks until every request has ended or the time is up, without calling back. A headless run outpaces any server,
  /// and lets the answers catch up with this.
  void Wait(double seconds);

  /// While set, new requests fail at once, as they do without a network.
  void SetOffline(bool value) { offline = value; }

 private:
  struct Transfer;

  void Start(Transfer& transfer);
  void Pump();

  void* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  bool offline = false;
};

}  // namespace pan
