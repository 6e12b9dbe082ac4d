/*
 * Asks for videos, interstitials, native adverts and banners through the helpers above the SDK
 * facade, and checks what reaches the player, the reports or the channel. The first two tests run
 * the local video with its toast on screen. The others put a FakeChannel behind the facade, which
 * answers nothing, so a test sends the answers itself or reads the list of calls.
 */
#include "core/settings.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "sdk/adverts/sdk_utlis.h"
#include "sdk/fake_channel.h"
#include "sdk/fake_player_record.h"
#include "sdk/lumo_sdk_extension.h"
#include "support/ui_test.h"

namespace {

using namespace Engine;
using namespace Lumo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public UiTest {
protected:
    void AskForVideo() {
        // Notes the count as it stands when the reward arrives, so "success 1" also proves that
        // the video was counted before the callback ran.
        const auto success = [this] { calls.names.push_back(Format("success {0}", player.watchedVideos)); };
        LumoSdkExtension::TryShowVideo(LumoSdk::Instance(), VideoScene::keycard, success, calls("fail"));
    }

    CallLog calls;
    FakePlayerRecord& player = PlayerRecordPort.Wire<FakePlayerRecord>();
};

TEST_F(AdvertsTest, TheLocalVideoBlocksInputForTwoRealSecondsAndThenRewardsOnce) {
    const SdkReports& reports = StartSdk();
    Object& screen = Object::Create("Screen").Add<Canvas>(1000).Owner();
    Object& button = UiRect::Create("Go", &screen).Stretch().Owner();
    button.Add<Image>(Color::Hex(0x4fdcc8));
    button.Add<Button>();
    // With game time stopped, the video can end only if it counts real seconds.
    Time::SetScale(0);

    AskForVideo();
    RunFor(1.9);
    EXPECT_FALSE(CanTap("Go"));
    EXPECT_TRUE(ShowsText("不播放广告"));
    EXPECT_THAT(calls.names, IsEmpty());
    Screenshot("toast_video");

    // The two runs bracket the two seconds: 1.9 is still blocked, 2.1 is free again.
    RunFor(0.2);
    EXPECT_TRUE(CanTap("Go"));
    EXPECT_FALSE(ShowsText("不播放广告"));
    // Runs on well past the end, so that a second reward would show up in the list.
    RunFor(3);
    EXPECT_THAT(calls.names, ElementsAre("success 1"));
    EXPECT_THAT(reports.events,
                ElementsAre(R"({"eventName":"key_rewardad_req","data":{"reason":"keycard"},"level":0})"));
}

TEST_F(AdvertsTest, AVideoThatIsUnavailableOrFailsIsNotCounted) {
    const SdkReports& reports = StartSdk();
    Quarn::Settings::Override("dovik.video", "Unavailable");
    AskForVideo();
    RunFrames();
    EXPECT_TRUE(ShowsText("广告尚未准备好"));
    // An unavailable video calls neither callback, even after the time a video would take, and
    // sends no report.
    RunFor(kVideoSeconds);
    EXPECT_THAT(calls.names, IsEmpty());
    EXPECT_THAT(reports.events, IsEmpty());

    Quarn::Settings::Override("dovik.video", "Failing");
    AskForVideo();
    RunFor(kVideoSeconds);
    EXPECT_THAT(calls.names, ElementsAre("fail"));
    EXPECT_EQ(player.watchedVideos, 0);
}

TEST_F(AdvertsTest, AChannelMayAnswerThroughTheFacade) {
    StartFakeChannel();
    LumoSdk& sdk = LumoSdk::Instance();
    const auto listening = LumoSdk::OnVideoRewardSuccessEvent().Subscribe(calls("event"));
    sdk.ShowVideo("coin", calls("old"), calls("old"));
    // A new request replaces the callbacks of the one before, so "old" is never heard.
    sdk.ShowVideo("coin", calls("success"), calls("fail"));
    sdk.ShowInters("shop", calls("closed"));

    sdk.OnRewardVideoCallBack(true);
    sdk.OnRewardVideoCallBack(false);
    // A code other than IntersOnClose must not close the interstitial; "closed" comes from the
    // next line.
    sdk.OnExtraCallBack(CallBackCode{1}, "");
    sdk.OnExtraCallBack(CallBackCode::IntersOnClose, "");
    EXPECT_THAT(calls.names, ElementsAre("success", "event", "fail", "closed"));
}

TEST_F(AdvertsTest, InterstitialsAndNativeAdvertsShowOnlyWhenReady) {
    FakeChannel& channel = StartFakeChannel();
    // The pass that is not ready leaves no trace, not even of the hide, so the three calls
    // expected below all come from the second pass.
    for (const bool ready : {false, true}) {
        channel.ready = ready;
        LumoSdkExtension::TryShowInters(LumoSdk::Instance(), IntersScene::star_road);
        EXPECT_EQ(SDKUtlis::ShowNative({}), ready);
        SDKUtlis::HideNative({});
    }
    EXPECT_THAT(channel.calls, ElementsAre("inters star_road", "native unknown", "hide native"));
}

TEST_F(AdvertsTest, APivotBecomesFractionsFromTheUpperLeft) {
    const FakeChannel& channel = StartFakeChannel();
    for (const PivotType pivot : {PivotType::UpperRight, PivotType::MiddleLeft, PivotType::BottomCenter}) {
        LumoSdkExtension::ShowCustomAdPos(LumoSdk::Instance(), CustomAdID::settle_win, pivot, 3, 4);
    }
    // The second fraction grows downwards: UpperRight is 1 0 and BottomCenter is 0.5 1. The offset
    // 3 4 passes unchanged.
    EXPECT_THAT(channel.calls, ElementsAre("settle_win 1 0 3 4", "settle_win 0 0.5 3 4", "settle_win 0.5 1 3 4"));
    EXPECT_THROW(LumoSdk::Instance().ShowCustomAdPos("a", PivotType{9}, 0, 0), std::invalid_argument);
}

TEST_F(AdvertsTest, TheBannerStaysWhileAnySceneAsksForIt) {
    const FakeChannel& channel = StartFakeChannel();
    SDKUtlis::ShowBanner(BannerScene::Skin);
    SDKUtlis::ShowBanner(BannerScene::WinSettle);
    SDKUtlis::HideBanner(BannerScene::Skin);
    // The second request shows nothing new, and hiding Skin leaves WinSettle still asking.
    EXPECT_THAT(channel.calls, ElementsAre("banner Bottom"));
    SDKUtlis::HideBanner(BannerScene::WinSettle);
    // Hiding a scene that no longer asks must not reach the channel again.
    SDKUtlis::HideBanner(BannerScene::WinSettle);
    EXPECT_THAT(channel.calls, ElementsAre("banner Bottom", "hide banner"));
}

TEST_F(AdvertsTest, TheDefaultChannelIgnoresBannerRequests) {
    const FakeChannel& channel = StartFakeChannel(AppChannel::Dovik);
    SDKUtlis::ShowBanner(BannerScene::SelectMission);
    EXPECT_THAT(channel.calls, IsEmpty());
}

}  // namespace
