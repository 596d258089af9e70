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
    std::ranges::transform(lower, lower.begin(), [](uint8_t c) { return std::tolower(c); });
    request.headers[lower] = value;
  }
  return request;
}

}  // namespace

struct TestServer::State {
  httplib::Server server;
  std::thread listener;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;

  Reply Dispatch(const Request& request) {
    std::unique_lock guard(mutex);
    requests.push_back(request);
    const Handler handler = handlers[request.path];
    guard.unlock();
    return handler ? handler(request) : Reply{.status = 404};
  }
};

TestServer::TestServer() : state(std::make_unique<State>()) {
  const auto serve = [this](const httplib::Request& raw, httplib::Response& response) {
    const Reply reply = state->Dispatch(Convert(raw));
    std::this_thread::sleep_for(std::chrono::duration<double>(reply.delaySeconds));
    response.status = reply.status;
    response.body = reply.body;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
  };
  httplib::Server& server = state->server;
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
  server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.
  server.set_tcp_nodelay(true);
  state->port = server.bind_to_any_port(kLoopback);
  if (state->port < 0) throw Error("cannot listen on {}", kLoopback);
  state->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  state->server.stop();
  state->listener.join();
}

std::string TestServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", kLoopback, state->port, path);
}

void TestServer::On(const std::string& path, Handler handler) {
  const std::lock_guard guard(state->mutex);
  state->handlers[path] = std::move(handler);
}

void TestServer::Answer(const std::string& path, std::string body, int status) {
  On(path, [reply = Reply{status, std::move(body)}](const Request&) { return reply; });
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& path) const {
  const std::lock_guard guard(state->mutex);
  std::vector<Request> matching;
  std::ranges::copy_if(state->requests, std::back_inserter(matching),
                       [&](const Request& request) { return path.empty() || request.path == path; });
  return matching;
}

}  // namespace pan
