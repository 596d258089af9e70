#pragma once

#include "engine/data/data_folder.h"
#include "engine/data/message_pack.h"
#include "engine/data/preferences.h"
#include "engine/render/bitmap.h"
#include "sdk/core/qbx_core.h"
#include "sdk/core/qbx_initialization.h"
#include "support/platform_stage.h"
#include "support/test_log.h"
#include "support/test_server.h"

namespace pan::sdk {

constexpr const char* kConfigPath = "/api/config";
constexpr const char* kLoginPath = "/api/auth/sdk/login";
constexpr const char* kBatchPath = "/api/analytic/log/event/batch";

/// The SDK against a server on loopback that has every role, and at first accepts logins and events.
class BackendTest : public PlatformStageTest {
 protected:
  BackendTest() {
    server.Answer(kConfigPath, "{}");
    server.Answer("/json", R"({"country":"VN"})");
    server.Answer(kBatchPath, "");
    AnswerLogin({"to ken"});
  }

  void AnswerLogin(std::vector<Value> fields) { server.Answer(kLoginPath, WriteMessagePack(Value::List(fields))); }

  void UseServer(const std::string& appId = "app") {
    Value servers;
    for (const char* role : {"config", "ipInfo", "sso", "qbxProd", "game", "ads", "qbxAnalytic", "qbxSessionTime"}) {
      servers.Set(role, server.Url());
    }
    const Value settings = Value::Map({{"appId", appId}, {"requestTimeOut", timeOut}, {"logRuntime", logRuntime}});
    StartPlatform(WriteJson(Value::Map({{"QBXSettings", settings}, {"QBXServers", servers}})));
  }
  /// Starts the SDK as an application does, and lets its first requests finish.
  void StartSdk(std::string_view scene = "") {
    if (!platform) UseServer();
    QBXInitialization::Start();
    Show(scene);
    AwaitAnswers();
  }

  /// Lets time pass, in which the server and the disk are never late.
  void Live(double seconds) {
    constexpr double kStep = 0.1;
    for (long steps = std::lround(seconds / kStep); steps > 0; --steps) {
      Http::Get().Wait(10);
      DataFolder::Get().Flush();
      application.Step(kStep);
    }
    AwaitAnswers();
  }
  void PauseFor(double seconds) {
    application.Push(PauseEvent{true});
    application.Step(seconds);
    application.Push(PauseEvent{false});
  }

  /// Makes `path` answer with a redirect to the same path on `to`, where the request would succeed.
  void Redirect(const std::string& path, int status, TestServer& to) {
    to.Answer(path, "");
    server.Redirect(path, to.Url(path), status);
  }

  size_t Count(const std::string& path) const { return server.Requests(path).size(); }
  TestServer::Request Last(const std::string& path) const { return server.Requests(path).at(Count(path) - 1); }

  /// The events of that name that the server was sent, each as "a=1 b=2", without the SDK's own stamps.
  std::vector<std::string> Events(std::string_view name) const {
    std::vector<std::string> found;
    for (const auto& request : server.Requests(kBatchPath)) {
      const Value batch = ParseMessagePack(request.body);
      for (const Value& event : batch.Items()) {
        if (event.At(0).AsString() == name) found.push_back(Describe(event.At(1).Items()));
      }
    }
    return found;
  }

  /// One campaign for each type: PNG pictures, and a video that turns from black to white after a second.
  void ServeAds() {
    const auto frame = [](char luma) { return "FRAME\n" + std::string(16, luma) + std::string(8, '\x80'); };
    server.Answer("/video", "YUV4MPEG2 W4 H4 F1:1 C420\n" + frame('\x10') + frame('\xeb'));
    server.Answer("/png", Bitmap(16, 9, Color::Rgb(0x00ff00)).EncodePng());
    server.Redirect("/picture", server.Url("/png"));  // A download may be redirected.
    server.Answer("/api/ads/interact", "");
    server.On("/api/ads/load", [base = server.Url()](const TestServer::Request& request) {
      const int type = std::stoi(request.query.at("type"));
      const Value item = Value::Map({{"type", type},
                                     {"url", base + (type >= 6 ? "/video" : "/picture")},
                                     {"name", fmt::format("ad{}", type)},
                                     {"installLink", "https://example.com/install"}});
      return TestServer::Reply{.body = WriteJson(Value::Map({{"id", "camp"}, {"ads", Value::List({item})}}))};
    });
  }

  TestLog log;
  TestServer server;
  int timeOut = 20;
  bool logRuntime = false;

  void TearDown() override {
    application.Quit();
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }

 private:
  static std::string Describe(const std::vector<Value>& parameters) {
    EXPECT_EQ(parameters.front().At(0).AsString(), "sdkVersion");
    EXPECT_EQ(parameters.at(parameters.size() - 2).At(0).AsString(), "utcTime");
    EXPECT_EQ(parameters.back().At(0).AsString(), "installChannel");
    std::string text;
    for (size_t i = 1; i + 2 < parameters.size(); ++i) {
      text += fmt::format("{}={} ", parameters[i].At(0).AsString(), parameters[i].At(1).AsString());
    }
    return std::string(Trim(text));
  }
};

}  // namespace pan::sdk
