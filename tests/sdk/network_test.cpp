/*
 * Drives the SDK facade's HTTP, time, address and area calls against a local server, and the UDP
 * time query against a local responder. Callbacks append strings to one call log. Each Ask helper
 * starts a request, runs frames until something is logged and returns the log as a single text to
 * compare. The constructor starts the SDK and then points the info and area settings at the
 * server; tests override further settings before the call that should see them.
 */
#include "core/settings.h"
#include "sdk/fake_channel.h"
#include "sdk/net/udp_time.h"
#include "sdk/records/orvik_json.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/udp_server.h"

namespace {

using namespace Lumo;
using namespace Testing;
using namespace std::chrono;
using Engine::Format;
using testing::StartsWith;
namespace Settings = Quarn::Settings;

class SdkNetworkTest : public EngineTest {
protected:
    SdkNetworkTest() {
        StartSdk();
        Settings::Override("sdk.infoUrl", server.Url("/info"));
        Settings::Override("sdk.areaUrl", server.Url());
    }

    static LumoSdk& Sdk() { return LumoSdk::Instance(); }
    /// Waits for the one callback.
    std::string Answer() {
        // Should both callbacks have fired by now, the two texts are joined by " and ", so a
        // comparison with a single answer fails.
        EXPECT_TRUE(AwaitUntil([this] { return !calls.names.empty(); }));
        return Engine::Join(calls.Take(), " and ");
    }
    std::string AskTime() {
        // Success is logged as a bare number and failure as "fail:" with its message, so neither
        // can pass for the other.
        Sdk().GetNTP([this](std::int64_t time) { calls.names.push_back(std::to_string(time)); }, calls.Text("fail"));
        return Answer();
    }
    std::string AskIp() {
        Sdk().GetIp(calls.Text("ip"), calls.Text("fail"));
        return Answer();
    }
    std::string AskArea() {
        Sdk().GetArea([this](const AreaData& area) { calls.names.push_back(area.country); }, calls.Text("fail"));
        return Answer();
    }
    /// An overseas channel whose class is missing, so that the facade does the work itself.
    void GoOverseas() {
        StartSdk(AppChannel::Google);
        // Only this first access throws: the Ask helpers call Sdk() right afterwards and get an
        // instance.
        EXPECT_ANY_THROW(Sdk());
    }

    // Ready before the constructor's body runs, which needs its port for the two URLs.
    HttpServer server;
    CallLog calls;
};

TEST_F(SdkNetworkTest, RequestsCarryTheirHeadersAndBodies) {
    server.Serve("/a", {"hello", 201, {{"X-Back", "b"}}});
    const auto note = [this](const HttpPostSuccessResult& result) {
        // The server sends "X-Back", but the result is keyed in lower case; `at` throws on the
        // spelling that was sent.
        calls.names.push_back(Format("{0} {1} {2}", result.Data, result.StateCode, result.Header.at("x-back")));
    };
    Sdk().HttpPost(server.Url("/a"), "a=1&商店", note, calls.Text("fail"), {{"X-Forth", "f"}}, 0);
    EXPECT_EQ(Answer(), "hello 201 b");
    EXPECT_EQ(server.Requests().at(0).body, "a=1&商店");
    EXPECT_EQ(server.Requests().at(0).headers.at("X-Forth"), "f");
}

TEST_F(SdkNetworkTest, ErrorStatusesTimeOutsAndBadAddressesFail) {
    // The test never releases this reply, so the request can end only by the limit of 1 passed to
    // HttpGet.
    server.Serve("/slow", {.held = true});
    for (const std::string& url : {server.Url("/missing"), server.Url("/slow"), HttpServer::DeadUrl(), std::string()}) {
        Sdk().HttpGet(url, [this](const auto&) { calls.names.push_back("success"); }, calls.Text("fail"), {}, 1);
        EXPECT_THAT(Answer(), StartsWith("fail:")) << url;
    }
}

TEST_F(SdkNetworkTest, TheBlockingPostThrowsOnlyWhenItCannotSend) {
    server.Serve("/a", {"done"});
    // A 404 is still an answer and gives an empty optional; a connection that never comes about
    // throws.
    EXPECT_EQ(HttpUtil::Post(server.Url("/a"), "{}", 5), "done");
    EXPECT_EQ(HttpUtil::Post(server.Url("/missing"), "{}", 5), std::nullopt);
    EXPECT_THROW(HttpUtil::Post(HttpServer::DeadUrl(), "{}", 5), std::runtime_error);
}

TEST_F(SdkNetworkTest, AConfigurationThatCannotBeHadIsEmpty) {
    // The 100 ms must not show in the query, which holds whole seconds. Only the first request's
    // target is checked, because every frame moves this clock on by 20 ms.
    wallClock = sys_seconds(1749556800s) + 100ms;
    // Only the first reply is a usable object, and it comes back without its space. A 500 with
    // good JSON, an array, cut-off JSON and a timeout all reach the same callback as an empty
    // object.
    const std::pair<HttpServer::Reply, const char*> cases[]{{{R"({"a": [1]})"}, R"({"a":[1]})"},
                                                            {{R"({"a":1})", 500}, "{}"},
                                                            {{"[1]"}, "{}"},
                                                            {{"{"}, "{}"},
                                                            {{.held = true}, "{}"}};
    for (const auto& [reply, expected] : cases) {
        server.Serve("/config", reply);
        Sdk().LoadCdnConfig(
            server.Url("/config"), [this](const auto& config) { calls.names.push_back(config.ToJson()); }, 1);
        EXPECT_EQ(Answer(), expected) << reply.body;
    }
    EXPECT_EQ(server.Requests().at(0).target, "/config?=1749556800");
}

TEST_F(SdkNetworkTest, TheInfoEndpointGivesTheTimeAndAnAddressThatIsKept) {
    // The answer is an address and seconds divided by "|". The fraction .9 is cut, not rounded up,
    // and the line break is tolerated.
    server.Serve("/info", {"2001:db8::7|1749556800.9\n"});
    server.Serve("/json", {R"({"country":"中国","code":200})"});
    EXPECT_EQ(AskTime(), "1749556800");
    EXPECT_EQ(AskIp(), "ip:2001:db8::7");
    EXPECT_EQ(AskArea(), "中国");
    // Three questions cost two requests: the address that came with the time serves AskIp and then
    // the area query, where its colons are escaped as %3A.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].target, "/json?ip=2001%3Adb8%3A%3A7");

    server.Serve("/json", {"<html>"});
    EXPECT_THAT(AskArea(), StartsWith("fail:"));
}

TEST_F(SdkNetworkTest, AMalformedInfoAnswerFailsAndIsNotKept) {
    // Both halves are checked. 1e300 is a valid number but does not fit 64-bit seconds, 256
    // exceeds an address byte, "1::2::3" shortens twice, and a third field is refused.
    for (const char* body : {"", "1.2.3.4", "1.2.3.4|soon", "1.2.3.4|1e300", "1.2.3.4|nan", "1.2&x=y|5", "|5",
                             "1.2.3|5", "1.2.3.256|5", "....|5", "1::2::3|5", "1.2.3.4|5|6"}) {
        server.Serve("/info", {body});
        EXPECT_THAT(AskTime(), StartsWith("fail:")) << body;
        EXPECT_THAT(AskArea(), StartsWith("fail:")) << body;
    }
    server.Serve("/info", {"5.6.7.8|5"});
    EXPECT_EQ(AskIp(), "ip:5.6.7.8");
}

TEST_F(SdkNetworkTest, OverseasTheSitesAreAskedInTurnForTheirDate) {
    GoOverseas();
    // Before any sites are set, the failure carries no message.
    EXPECT_EQ(AskTime(), "fail:");
    Settings::Override("sdk.timeSites",
                       std::vector{HttpServer::DeadUrl(), server.Url("/garbled"), server.Url("/last")});
    server.Serve("/garbled", {.headers = {{"Date", "teatime"}}});
    server.Serve("/last", {});
    // The message is that of the last site, which sent no Date header; the dead and the garbled
    // one before it were passed over.
    EXPECT_EQ(AskTime(), "fail:header no  key:Date");
    // The lower-case header name is found as well.
    server.Serve("/last", {.headers = {{"date", "Tue, 10 Jun 2025 12:00:00 GMT"}}});
    EXPECT_EQ(AskTime(), "1749556800");
    // Neither the info nor the area endpoint has a reply here, so both answers come without them.
    EXPECT_EQ(AskIp(), "ip:127.0.0.1");
    EXPECT_EQ(AskArea(), "海外");
}

TEST_F(SdkNetworkTest, UdpTimeCountsFrom1900) {
    Settings::Override("sdk.timeServer", "127.0.0.1");
    // 3,958,545,600 seconds and a half.
    UdpServer time(std::string(40, '\0') + std::string("\xEB\xF2\x9C\xC0\x80\0\0\0", 8));
    // Bytes 40 to 47 hold 32 bits of seconds and 32 bits of fraction. 3,958,545,600 less the
    // 2,208,988,800 seconds from 1900 to 1970 leaves 1,749,556,800, and 0x80000000 out of 2^32 is
    // the half second.
    EXPECT_EQ(AWS::NTP::GetNetworkTime(time.Port()), sys_seconds(1749556800s) + 500ms);
    // 0x1B is 00 011 011 in bits: no leap warning, version 3, client mode.
    EXPECT_EQ(time.Request(), '\x1B' + std::string(47, '\0'));

    // A zero timestamp is not refused but read as the start of 1900.
    UdpServer zero(std::string(48, '\0'));
    EXPECT_EQ(AWS::NTP::GetNetworkTime(zero.Port()), sys_days(1900y / 1 / 1));
}

TEST_F(SdkNetworkTest, UdpTimeNeedsAServerAndAWholeAnswer) {
    EXPECT_THROW(AWS::NTP::GetNetworkTime(), std::runtime_error);
    Settings::Override("sdk.timeServer", "127.0.0.1");
    // 47 is one byte short of a whole packet, and 0 is an empty datagram.
    for (const std::size_t length : {47, 0}) {
        UdpServer time(std::string(length, '\0'));
        EXPECT_THROW(AWS::NTP::GetNetworkTime(time.Port()), std::runtime_error) << length;
    }
}

}  // namespace
