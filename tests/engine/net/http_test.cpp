/*
 * Runs real exchanges between the HTTP client and servers started by the tests. Exchange sends a
 * request, waits for it to finish and then polls, which is when the callback runs. A test compares
 * the answer with what the server recorded, and so also proves that a request did not arrive.
 */
#include "engine/net/http.h"

#include "engine/net/url.h"
#include "support/test_server.h"

namespace pan {
namespace {

class HttpTest : public testing::Test {
 protected:
  HttpResponse Exchange(HttpRequest request) {
    std::optional<HttpResponse> answer;
    http.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    http.Wait(10);
    // Waiting must not run the callback, even when the exchange is over; that is left to Poll.
    EXPECT_FALSE(answer);
    http.Poll();
    // Throws if polling brought no answer, so the test fails here and does not go on with an empty
    // one.
    return answer.value();
  }

  TestServer server;
  Http http;
};

TEST_F(HttpTest, CarriesBodiesHeadersAndAnyStatus) {
  // Status 600 lies outside the standard classes, yet it must arrive as an answer with its body,
  // though not as a success.
  server.On("/echo", [](auto& request) { return TestServer::Reply{600, request.body, {{"X-Seen", "yes"}}}; });
  // The length is given because the string would otherwise end at the zero byte.
  const std::string binary("a\0\xff", 3);
  const HttpResponse response = Exchange({.method = "POST",
                                          .url = server.Url("/echo?" + UrlEncodeFields({{"q", "a&b é+"}})),
                                          .headers = {{"Token", "t"}, {"Content-Type", "application/octet-stream"}},
                                          .body = binary});
  EXPECT_EQ(response.status, 600);
  EXPECT_FALSE(response.Ok());
  EXPECT_EQ(response.body, binary);
  // The server sent X-Seen, so names are matched without regard to case.
  EXPECT_EQ(response.Header("x-seen"), "yes");
  EXPECT_EQ(server.Requests().at(0).query.at("q"), "a&b é+");
  EXPECT_EQ(server.Requests().at(0).headers.at("token"), "t");

  // A POST without a body must be answered too.
  EXPECT_EQ(Exchange({.method = "POST", .url = server.Url("/echo")}).status, 600);
}

TEST_F(HttpTest, ARedirectIsTheAnswerUnlessTheRequestAsksToFollowIt) {
  TestServer elsewhere;
  elsewhere.Answer("/", "taken");
  for (const int status : {301, 302, 303, 307, 308}) {
    server.Redirect("/moved", elsewhere.Url("/"), status);
    for (const char* method : {"POST", "GET"}) {
      const HttpResponse response = Exchange({.method = method, .url = server.Url("/moved"), .body = "events"});
      EXPECT_EQ(response.status, status) << method;
      EXPECT_FALSE(response.Ok());
      EXPECT_EQ(response.error, fmt::format("HTTP status {}", status));
    }
  }
  // Ten redirected requests, five statuses by two methods, and none went on to the second server.
  EXPECT_EQ(elsewhere.Requests().size(), 0);

  // Uses the redirect left from the loop's last round, with status 308.
  const HttpResponse download = Exchange({.url = server.Url("/moved"), .followRedirects = true});
  EXPECT_EQ(download.status, 200);
  EXPECT_EQ(download.body, "taken");
}

TEST_F(HttpTest, UnsafeSlowAndOversizedExchangesGetNoAnswer) {
  // One byte more than the limit of 4999 below.
  server.Answer("/big", std::string(5000, 'x'));
  // Six times the 0.05 seconds that the request below allows.
  server.On("/slow", [](auto&) { return TestServer::Reply{.delaySeconds = 0.3}; });
  server.Redirect("/file", "file:///etc/passwd");
  server.Redirect("/loop", "/loop");
  const HttpRequest cases[] = {
      {.url = ""},
      {.url = "file:///etc/passwd"},
      {.url = server.Url("/never"), .headers = {{"Token", "a\r\nEvil: 1"}}},
      {.url = server.Url("/big"), .maxBytes = 4999},
      {.url = server.Url("/slow"), .timeoutSeconds = 0.05},
      {.url = server.Url("/file"), .followRedirects = true},
      {.url = server.Url("/loop"), .followRedirects = true},
  };
  for (const HttpRequest& request : cases) {
    const HttpResponse response = Exchange(request);
    EXPECT_FALSE(response.Answered()) << request.url;
    EXPECT_FALSE(response.error.empty());
    // What had arrived before the failure is not handed over as a body.
    EXPECT_TRUE(response.body.empty());
  }
  // The line break in the header's value stops the request before anything is sent.
  EXPECT_TRUE(server.Requests("/never").empty());
}

TEST_F(HttpTest, ATokenReachesNeitherAnUntrustedServerNorOneThatARedirectNames) {
  const HttpHeaders token{{"Authorization", "Bearer secret"}};
  TestServer impostor(TestServer::Security::SelfSigned);
  impostor.Answer("/", "");
  EXPECT_THAT(Exchange({.url = impostor.Url("/"), .headers = token}).error, testing::HasSubstr("certificate"));
  // The certificate is refused before the request goes out, so the server sees neither the path
  // nor the token.
  EXPECT_TRUE(impostor.Requests().empty());

  TestServer stranger;
  server.Redirect("/away", stranger.Url("/"));
  Exchange({.url = server.Url("/away"), .headers = token, .followRedirects = true});
  // The redirect was followed, since a first request exists, but the Authorization header was left
  // behind.
  EXPECT_FALSE(stranger.Requests().at(0).headers.contains("authorization"));
}

TEST_F(HttpTest, ARequestOutlivesItsOwnerButItsCallbackDoesNot) {
  // The owner is a temporary that dies at the end of this statement, before Poll can run the
  // callback. The request still reaches the server and is no longer pending afterwards.
  http.Send(Object(), {.url = server.Url("/")}, [](auto&) { ADD_FAILURE(); });
  http.Wait(10);
  http.Poll();
  EXPECT_EQ(server.Requests().size(), 1);
  EXPECT_EQ(http.PendingCount(), 0);
}

}  // namespace
}  // namespace pan
