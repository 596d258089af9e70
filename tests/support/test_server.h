#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pan {

/// A real web server on a free loopback port, which records what it is asked. Paths without an answer get 404.
class TestServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    /// Names are in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    double delaySeconds = 0;
  };
  /// Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  /// With `SelfSigned` it speaks HTTPS, under a certificate that nobody has reason to trust.
  enum class Security { None, SelfSigned };

  explicit TestServer(Security security = Security::None);
  ~TestServer();

  /// "http://127.0.0.1:port", or its "https" twin, followed by `path`.
  std::string Url(const std::string& path = "") const;

  /// Answers every method on that exact path, in place of any earlier answer.
  void On(const std::string& path, Handler handler);
  void Answer(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string location, int status = 302);

  /// The requests so far, in order: those for `path`, or all.
  std::vector<Request> Requests(const std::string& path = "") const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace pan
