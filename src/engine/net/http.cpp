/*
 * Runs web requests through one libcurl multi handle without blocking the frame. `Send` files a
 * `Transfer` and starts it, `Pump` lets libcurl work and finishes what has ended, and `Poll` then
 * hands the responses to their callbacks. A transfer whose `easy` is null has ended, whether it
 * was refused, failed or was answered, so every outcome reaches its callback by the same way: from
 * `Poll`, never from inside `Send`. Without regular calls to `Poll` no callback runs.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/net/url.h"

namespace pan {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

bool IsToken(std::string_view text) {
  const auto allowed = [](uint8_t c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
  return !text.empty() && std::ranges::all_of(text, allowed);
}

bool HasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](uint8_t c) { return c < ' ' || c == 0x7f; });
}

/// Why the request must not be sent; empty when it may.
std::string Objection(const HttpRequest& request) {
  if (request.url.empty()) return "no address is configured";
  if (!IsWebAddress(request.url)) return "not a web address";
  if (!IsToken(request.method)) return "malformed method";
  for (const auto& [name, value] : request.headers) {
    // A line break in a value would start a header line of its own in the request.
    if (!IsToken(name) || HasControlCharacter(value)) return "malformed header";
  }
  return {};
}

}  // namespace

struct Http::Transfer {
  HttpRequest request;
  Callback done;
  HttpResponse response;
  /// Null once the exchange has ended.
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* headerLines = nullptr;

  ~Transfer() { Release(); }

  void Release() {
    if (!easy) return;
    // The handle has to leave the multi handle before it is cleaned up, and the header lines must
    // outlive it, since libcurl does not copy them.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(headerLines);
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK) {
      response.status = static_cast<int>(status);
      if (!response.Ok()) response.error = fmt::format("HTTP status {}", status);
      // Status and headers belong to the easy handle, so they are read before `Release`. The -1
      // picks the last response when there were redirects.
      for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
        response.headers.emplace_back(header->name, header->value);
      }
    } else {
      // Replaces the whole response, so a partly received body is dropped. The write error stems
      // from `Receive` turning data down.
      response = {.error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result)};
    }
    Release();
  }

  static size_t Receive(char* data, size_t, size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl abort. With a limit of 1000 and 900 held, a
    // chunk of 100 still fits and one of 101 ends the transfer.
    if (transfer.response.body.size() + size > transfer.request.maxBytes) return 0;
    transfer.response.body.append(data, size);
    return size;
  }

  void SetHeaders() {
    const auto add = [&](const std::string& line) { headerLines = curl_slist_append(headerLines, line.c_str()); };
    // To libcurl "Name:" means leaving that header out; "Name;" sends it with an empty value.
    for (const auto& [name, value] : request.headers) add(value.empty() ? name + ";" : name + ": " + value);
    add("Expect:");  // Large bodies would otherwise wait for the server's go-ahead.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
  }

  void SetMethodAndBody() {
    if (request.method == "GET") return;
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The explicit size lets the body contain zero bytes. libcurl keeps only a pointer to the
    // body, which therefore stays in `request` until the exchange ends. Setting the fields also
    // implies POST, so only other methods need naming.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
};

std::string HttpResponse::Header(std::string_view name) const {
  for (const auto& [candidate, value] : headers) {
    if (EqualsIgnoringCase(candidate, name)) return value;
  }
  return {};
}

Http::Http() = default;

Http::~Http() {
  // Each transfer takes its handle out of `multi`, so they must go first.
  transfers.clear();
  if (multi) curl_multi_cleanup(multi);
}

void Http::Send(HttpRequest request, Callback done) {
  // Held by pointer because libcurl stores the transfer's address, which must not change when the
  // vector grows.
  Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>());
  transfer.response.error = offline ? "the network cannot be reached" : Objection(request);
  transfer.request = std::move(request);
  transfer.done = std::move(done);
  if (transfer.response.error.empty()) Start(transfer);
}

void Http::Send(const Object& owner, HttpRequest request, Callback done) {
  // If the owner goes away, the request still runs to its end and only the callback is skipped.
  Send(std::move(request), [alive = Ref<const Object>(owner), done = std::move(done)](const HttpResponse& response) {
    if (alive && done) done(response);
  });
}

void Http::Start(Transfer& transfer) {
  // The library starts with the first request: a game without addresses never pays for it, or opens a socket.
  CURL* easy = curl_easy_init();
  if (easy && !multi) multi = curl_multi_init();
  if (!easy || !multi) {
    curl_easy_cleanup(easy);
    transfer.response.error = "the web client cannot start";
    return;
  }
  transfer.easy = easy;
  transfer.multi = multi;
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, transfer.request.followRedirects ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_UNRESTRICTED_AUTH, 0L);  // Credentials stay with the host they were meant for.
  // Zero would mean no time limit to libcurl, so 0.0004 seconds, which rounds to 0, becomes 1 ms.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(transfer.request.timeoutSeconds * 1000)));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A stuck name look-up must not hold up a frame.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, std::getenv("no_proxy") ? nullptr : "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  transfer.SetHeaders();
  transfer.SetMethodAndBody();
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) transfer.Finish(CURLE_FAILED_INIT);
}

void Http::Pump() {
  if (!multi) return;
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value, since removing the handle in `Finish` invalidates `message`.
    transfer->Finish(message->data.result);
  }
}

void Http::Poll() {
  if (transfers.empty()) return;
  Pump();
  // Taken out first, because a callback may send further requests.
  std::vector<std::unique_ptr<Transfer>> ended;
  for (auto& transfer : transfers) {
    if (!transfer->easy) ended.push_back(std::move(transfer));
  }
  std::erase(transfers, nullptr);
  for (const auto& transfer : ended) {
    if (transfer->done) Guarded([&] { transfer->done(transfer->response); });
  }
}

size_t Http::PendingCount() const { return transfers.size(); }

// Ends when nothing is running or the time is up, and calls no callbacks: they wait for the next
// `Poll`.
void Http::Wait(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    Pump();
    // Rounded up, so that a remaining 0.3 ms polls for 1 ms instead of counting as over.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || std::ranges::none_of(transfers, [](const auto& transfer) { return transfer->easy; })) return;
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(left), nullptr);
  }
}

}  // namespace pan
