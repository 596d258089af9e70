/*
 * Serves HTTP or HTTPS on a loopback port from a background thread, so that tests can script
 * answers and inspect what was asked. Each incoming request is converted, recorded and matched by
 * exact path to a handler, whose reply is then sent after its delay. The test's thread and the
 * server's threads share the handlers and the recorded requests, so one mutex guards both.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/base/error.h"

namespace pan {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

TestServer::Request Convert(const httplib::Request& raw) {
  TestServer::Request request{.method = raw.method, .path = raw.path, .body = raw.body};
  request.query.insert(raw.params.begin(), raw.params.end());
  for (const auto& [name, value] : raw.headers) {
    std::string lower = name;
    // Header names are case-insensitive, so "Content-Type" is stored as "content-type" and a test
    // can look it up one way. If a name repeats, the last value visited stays.
    std::ranges::transform(lower, lower.begin(), [](uint8_t c) { return std::tolower(c); });
    request.headers[lower] = value;
  }
  return request;
}

/// The certificate is in date and names this address, so that its signer is its only flaw.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  constexpr long kValidSeconds = 3600;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), &X509_free);
  X509* certificate = owned.get();
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(kLoopback), -1, -1, 0);
  // Issuer and subject are the same name, and the key below signs its own certificate, which makes
  // it self-signed.
  X509_set_issuer_name(certificate, name);
  // Starts an hour in the past and ends an hour ahead, so the present lies well within the range.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
  X509_set_pubkey(certificate, key.get());
  // The signature covers the fields set above, so it has to come last.
  X509_sign(certificate, key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct TestServer::State {
  std::unique_ptr<httplib::Server> server;
  const char* scheme = nullptr;
  std::thread listener;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;

  Reply Dispatch(const Request& request) {
    std::unique_lock guard(mutex);
    requests.push_back(request);
    // Copied so that it can run after the unlock: a handler may then call On or Requests without
    // deadlock, and slow ones don't block others. An unknown path gets an empty entry here, which
    // leads to the 404.
    const Handler handler = handlers[request.path];
    guard.unlock();
    return handler ? handler(request) : Reply{.status = 404};
  }
};

TestServer::TestServer(Security security) : state(std::make_unique<State>()) {
  const bool isPlain = security == Security::None;
  state->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
  state->scheme = isPlain ? "http" : "https";
  const auto serve = [this](const httplib::Request& raw, httplib::Response& response) {
    const Reply reply = state->Dispatch(Convert(raw));
    std::this_thread::sleep_for(std::chrono::duration<double>(reply.delaySeconds));
    response.status = reply.status;
    response.body = reply.body;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
  };
  httplib::Server& server = *state->server;
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
  server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.
  server.set_tcp_nodelay(true);
  // Binding before the thread starts means the port is already known when Url is first called.
  state->port = server.bind_to_any_port(kLoopback);
  if (state->port < 0) throw Error("cannot listen on {}", kLoopback);
  state->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  // Stopping makes the listening call return; without it the join would wait forever.
  state->server->stop();
  state->listener.join();
}

std::string TestServer::Url(const std::string& path) const {
  return fmt::format("{}://{}:{}{}", state->scheme, kLoopback, state->port, path);
}

void TestServer::On(const std::string& path, Handler handler) {
  const std::lock_guard guard(state->mutex);
  state->handlers[path] = std::move(handler);
}

void TestServer::Answer(const std::string& path, std::string body, int status) {
  On(path, [reply = Reply{status, std::move(body)}](const Request&) { return reply; });
}

void TestServer::Redirect(const std::string& path, std::string location, int status) {
  On(path, [reply = Reply{.status = status, .headers = {{"Location", std::move(location)}}}](auto&) { return reply; });
}

// An empty path matches every request. The result is a copy, so it doesn't change as more requests
// arrive.
std::vector<TestServer::Request> TestServer::Requests(const std::string& path) const {
  const std::lock_guard guard(state->mutex);
  std::vector<Request> matching;
  std::ranges::copy_if(state->requests, std::back_inserter(matching),
                       [&](const Request& request) { return path.empty() || request.path == path; });
  return matching;
}

}  // namespace pan
