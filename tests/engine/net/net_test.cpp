/*
 * Checks web requests and datagram exchanges against small servers that the tests set up
 * themselves. A request is sent with a callback and returns a subscription; frames run until the
 * answer arrives, and ending the subscription silences the callback. A failed request reports an
 * error text in its response, while the datagram functions throw.
 */
#include "engine/net/http.h"
#include "engine/net/udp.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/udp_server.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

class HttpTest : public Testing::EngineTest {
protected:
    // Turns the callback into a return value by running frames until it has come. If it never
    // comes, the test fails and an empty response is returned.
    Http::Response Fetch(Http::Request request) {
        std::optional<Http::Response> answer;
        const Subscription running = Http::Send(std::move(request), [&](const Http::Response& r) { answer = r; });
        EXPECT_FALSE(answer) << "never inside the call";
        EXPECT_TRUE(AwaitUntil([&] { return answer.has_value(); }));
        return answer.value_or(Http::Response{});
    }

    Testing::HttpServer server;
};

TEST_F(HttpTest, CarriesHeadersAndBodiesAndFollowsRedirects) {
    server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}, {"Stale", "yes"}}});
    server.Serve("/new", {.body = "你好", .headers = {{"Date", "today"}}});
    const Http::Response got = Fetch({.url = server.Url("/old"), .headers = {{"X-Token", "7"}}});
    EXPECT_TRUE(got.Succeeded());
    EXPECT_EQ(got.body, "你好");
    EXPECT_EQ(got.headers.at("DATE"), "today");
    // Headers of the redirect itself must not leak into the final response.
    EXPECT_FALSE(got.headers.contains("Stale"));
    EXPECT_EQ(server.Requests().front().headers.at("x-token"), "7");

    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string bytes("a=\0&b", 5);
    EXPECT_EQ(Fetch({.url = server.Url("/new"), .body = bytes}).status, 200);
    EXPECT_EQ(server.Requests().back().method, "POST");
    EXPECT_EQ(server.Requests().back().body, bytes);
}

TEST_F(HttpTest, EveryFailureHasAnErrorText) {
    server.Serve("/slow", {.held = true});
    server.Serve("/big", {.body = std::string(2000, 'x')});
    server.Serve("/escape", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    const struct {
        Http::Request request;
        const char* error;
        // Whether the request went out: true for a 404 or a time-out, false where the address or a
        // header is refused beforehand or no connection is made.
        bool sent;
    } cases[] = {
        {{.url = server.Url("/none")}, "404", true},
        {{.url = server.Url("/slow"), .body = "x", .timeOut = 0.5f}, "timed out", true},
        {{.url = server.Url("/big"), .sizeLimit = 1999}, "longer than", true},
        {{.url = server.Url("/escape")}, "file", true},
        {{.url = server.DeadUrl()}, "connect", false},
        {{.url = ""}, "not a web address", false},
        {{.url = "file:///etc/passwd"}, "not a web address", false},
        {{.url = server.Url("/big"), .headers = {{"A", "1\r\nB: 2"}}}, "line break", false},
    };
    for (const auto& [request, error, sent] : cases) {
        // Both ways of sending have to agree on the error. The limit of 1999 is one byte short of
        // the body of 2000.
        for (const Http::Response& response : {Fetch(request), Http::SendAndWait(request)}) {
            EXPECT_THAT(response.error, testing::HasSubstr(error)) << request.url;
            EXPECT_EQ(response.requestSent, sent) << request.url;
        }
    }
}

TEST_F(HttpTest, ACertificateThatNobodyVouchesForIsRefused) {
    Testing::HttpServer impostor(Testing::HttpServer::Security::SelfSigned);
    impostor.Serve("/profile", {.body = "secret"});
    const Http::Response answer = Fetch({.url = impostor.Url("/profile"), .body = "token"});
    EXPECT_THAT(answer.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(answer.body, "");
    // The refusal comes before the request goes out, so the token never reaches the impostor.
    EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

TEST_F(HttpTest, AnEndedTokenIsNeverAnswered) {
    const auto never = [](const Http::Response&) { ADD_FAILURE(); };
    server.Serve("/slow", {.held = true});
    Subscription underWay = Http::Send({.url = server.Url("/slow")}, never);
    // Waiting until the server has seen the request makes sure that a running one is cancelled,
    // not one still to be sent.
    ASSERT_TRUE(AwaitUntil([&] { return !server.Requests().empty(); }));

    // Both of these are refused, so they end in the same frame, in which the first cancels the second.
    Subscription second;
    const Subscription first = Http::Send({}, [&](const Http::Response&) { second.End(); });
    second = Http::Send({}, never);
    underWay.End();
    server.Release();
    // This fetch also runs the frames in which a wrongly kept callback would fire.
    EXPECT_TRUE(Fetch({.url = server.Url("/slow")}).Succeeded());

    // The engine stops with the request still open, and the token is destroyed only after that.
    const Subscription outlivesTheRun = Http::Send({.url = server.Url("/slow")}, never);
    StopEngine();
}

TEST(Udp, ExchangesOneDatagramOrThrows) {
    const Udp::Ipv4Address local = Udp::Resolve("127.0.0.1");
    Testing::UdpServer answering("pong");
    EXPECT_EQ(Udp::Exchange(local, answering.Port(), "ping", 10s), "pong");
    EXPECT_EQ(answering.Request(), "ping");

    const Testing::UdpServer silent("");
    EXPECT_THAT([&] { Udp::Exchange(local, silent.Port(), "ping", 30ms); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("timed out")));
    EXPECT_THROW(Udp::Resolve(""), std::runtime_error);
}

}  // namespace
}  // namespace Engine
