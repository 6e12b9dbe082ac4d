/*
 * Runs the SDK facade on its default channel with a fake manager beneath it. Calls go down through
 * the facade and are noted by the manager; answers go up when a test invokes the callbacks that
 * the manager was given. Tests that need another manager or sub-channel restart the engine and
 * start the SDK again.
 */
#include "engine/device/device.h"
#include "sdk/adverts/lumo_ad_listener.h"
#include "sdk/channels/local_dovik_manager.h"
#include "sdk/fake_channel.h"
#include "support/engine_test.h"

namespace {

using namespace Lumo;
using namespace Testing;
using testing::ElementsAre;

/// A manager that answers only when the test says so.
struct FakeManager : LocalDovikManager {
    // Keeps the callbacks without calling them, so a test can answer late, twice or in an odd
    // order.
    void SetAnswers(DovikAnswers given) override { answers = given; }
    void Login() override {}
    void SubmitRoleData(const DovikRoleData& role) override { roles.push_back(role.roleID); }
    void ShowInters(DovikAdReporters given) override { reporters = given; }
    void ShowBanner(const std::string& position, DovikAdReporters) override { banner = position; }
    int ChannelValue() override { return channel; }

    DovikAnswers answers;
    DovikAdReporters reporters;
    std::vector<std::string> roles;
    std::string banner;
    int channel = -1;
};

class DovikSdkTest : public EngineTest {
protected:
    CallLog calls;
    SdkReports& reports = StartSdk();
    // The fake has to be wired before the next member asks for the facade, or the channel would
    // start on another manager.
    FakeManager& manager = DovikManagerPort.Wire<FakeManager>();
    LumoSdk& sdk = LumoSdk::Instance();
};

TEST_F(DovikSdkTest, LoginSucceedsOnceWhateverTheManagerAnswersLater) {
    // The fake's Login does nothing, so this success does not wait for the manager.
    sdk.Login(calls("success"), calls("fail"));
    EXPECT_THAT(calls.names, ElementsAre("success"));

    log.ExpectError("登录失败！");
    log.ExpectError("Login failed!");
    manager.answers.loginFailed();
    manager.answers.loginSucceeded();
    EXPECT_THAT(calls.names, ElementsAre("success"));
    // The role is sent twice although the caller heard of one success.
    EXPECT_THAT(manager.roles, ElementsAre(Engine::Device::UniqueId(), Engine::Device::UniqueId()));
}

TEST_F(DovikSdkTest, LoginSucceedsOnceWhenTheManagerAnswersAtOnce) {
    // The restart drops the fake, so the manager that answers by itself takes part here. The
    // facade is then fetched again, because the fixture's sdk dates from before the restart.
    RestartEngine();
    StartSdk();
    LumoSdk::Instance().Login(calls("success"), calls("fail"));
    EXPECT_THAT(calls.names, ElementsAre("success"));
}

TEST_F(DovikSdkTest, TheSubChannelDecidesWhatIsOfferedAndWhetherALogoutQuits) {
    log.ExpectError("登出账号成功！");
    log.ExpectError("Account logout succeeded");
    const struct {
        int channel;
        bool sea, counsel, moreGames, quits;
    } cases[]{{-1, false, true, false, false},    {1007, false, true, true, false}, {1182, true, false, false, false},
              {2037, false, false, false, false}, {1006, false, true, false, true}, {2019, false, true, false, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.channel);
        // A fresh engine for each case keeps a quit request or a sub-channel from reaching the
        // next one.
        RestartEngine();
        StartSdk();
        FakeManager& fresh = DovikManagerPort.Wire<FakeManager>();
        // Set before the facade is first asked for, so the start-up already sees this sub-channel.
        fresh.channel = expected.channel;
        EXPECT_EQ(LumoSdk::Instance().IsSeaApp(), expected.sea);
        EXPECT_EQ(LumoSdk::Instance().HasGameCounsel(), expected.counsel);
        EXPECT_EQ(LumoSdk::Instance().HasMoreGame(), expected.moreGames);
        fresh.answers.loggedOut();
        EXPECT_EQ(Engine::Runtime::Current().IsQuitRequested(), expected.quits);
    }
}

TEST_F(DovikSdkTest, AdvertsReachTheManagerAndTheListenerHearsOfACloseFirst) {
    sdk.ShowBanner(BannerType::Top);
    EXPECT_EQ(manager.banner, "1");

    const auto listening = LumoADListener::Instance().InterHandler.OnAdClosed().Subscribe(calls("listener"));
    sdk.ShowInters("shop", calls("caller"));
    // A successful show calls nobody back; both names below come from the close.
    manager.reporters.showSuccess();
    manager.reporters.closed();
    EXPECT_THAT(calls.names, ElementsAre("listener", "caller"));
}

TEST_F(DovikSdkTest, ReportsHoldOnlyNumbersAndTexts) {
    // Enum keys and values become their names, the key 7 becomes text, null becomes 1 and true
    // becomes the text "true".
    sdk.Track("all", {{ShushuFieldName::scene, VideoScene::coin}, {"none", nullptr}, {"on", true}, {7, 0.1f}},
              EventLevel::Level_3);
    sdk.DotEvent("one", "field", nullptr, EventLevel::Level_1);
    // The list has an odd length: the last key, "c", has no value and is left out.
    sdk.DoEventMultiple("odd", KeyValues{"a", 1, "b", "商店", "c"});
    EXPECT_THAT(reports.events,
                ElementsAre(R"({"eventName":"all","data":{"scene":"coin","none":1,"on":"true","7":0.1},"level":3})",
                            R"({"eventName":"one","data":{"field":1},"level":1})",
                            R"({"eventName":"odd","data":{"a":1,"b":"商店"},"level":0})"));
    // An enum key equals its name as text, so these two collide. The extra parentheses keep the
    // commas from splitting the macro's arguments.
    EXPECT_THROW((KVItems{{"scene", 1}, {ShushuFieldName::scene, 2}}), std::invalid_argument);
}

TEST_F(DovikSdkTest, UserPropertiesCanBeSwitchedOff) {
    sdk.SetUserProperty(KeyValues{"rich", false});
    // This returns a reference to the switch itself; both calls after it are dropped.
    LumoSdk::UserPropertyIsEnable() = false;
    sdk.SetUserProperty(KeyValues{"coins", 1});
    sdk.TrackUserProperty("coins", 2);
    EXPECT_THAT(reports.properties, ElementsAre(R"({"rich":"false"})"));
}

}  // namespace
