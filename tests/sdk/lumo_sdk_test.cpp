/*
 * Starts the facade on many channels and checks its start-up, its fall-backs, the remote
 * configuration, the archive and the platform helpers. Channels differ in three ways that the
 * tests keep apart: bound to a class that exists, bound to a class that is absent, or not bound at
 * all. Settings and registered classes must be in place before the facade is first asked for.
 * Callbacks go into one CallLog, so their order is checked as well.
 */
#include "core/setting_rules.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "sdk/archive/local_host_cloud_archive_server.h"
#include "sdk/channels/local_dovik_manager.h"
#include "sdk/channels/wx_touch_input_adapter.h"
#include "sdk/config/hobb_channels.h"
#include "sdk/config/platform.h"
#include "sdk/fake_channel.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Lumo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
namespace Settings = Quarn::Settings;

class LumoSdkTest : public EngineTest {
protected:
    // Asked for anew on each use, since a test may start the SDK or the engine again in between.
    static LumoSdk& Sdk() { return LumoSdk::Instance(); }
    /// As "key=version".
    static std::vector<std::string> ArchiveKeys() {
        std::vector<std::string> keys;
        // The callback fills a local list by reference, so this works only with an archive that
        // answers before the call returns.
        Sdk().CloudArchive_GetKeys(
            [&](const CloudArchiveGetKeysResult& result) {
                for (const auto& info : result.KeyVersion) keys.push_back(Format("{0}={1}", info.key, info.version));
            },
            {});
        return keys;
    }

    CallLog calls;
};

TEST_F(LumoSdkTest, TheShippedSettingsNameTheDefaultChannelAndNoAddress) {
    EXPECT_EQ(AppConfigAsset::Instance().CHANNEL, AppChannel::Dovik);
    for (const char* name : {"sdk.infoUrl", "sdk.areaUrl", "sdk.timeServer", "ntp.url", "content.host",
                             "app.byteDanceVideoAdId", "app.byteDanceIntersAdId", "app.byteDanceGeAccessToken",
                             "app.byteDanceGeAesKey", "links.discord", "links.reddit", "links.privacyPolicy"}) {
        EXPECT_EQ(Settings::Text(name), "") << name;
    }
    EXPECT_THAT(Settings::TextList("sdk.timeSites"), IsEmpty());
    StartSdk();
    EXPECT_EQ(Sdk().GetVersionCode(), "1.0.0.230830_a_release");
}

TEST_F(LumoSdkTest, EveryChannelHasABindingAndAReadableId) {
    Settings::Override("hobbChannels.DouyinQuilloChannelID", 77);
    for (const AppChannel channel : EnumValues<AppChannel>()) {
        EXPECT_TRUE(LumoSdk::SdkBindings().contains(channel));
        StartSdk(channel);
        // The override reaches the Douyin channels alone; the others report -1.
        EXPECT_EQ(HobbChannels::GetChannelID(), EnumName(channel).starts_with("Douyin") ? 77 : -1);
    }
    // Nor can a misspelt one reach the start-up.
    EXPECT_THROW(Settings::Override("app.channel", "Dovvik"), std::runtime_error);
    // The refused override changes nothing: the channel is still the last one the loop started.
    EXPECT_EQ(AppConfig::CHANNEL(), EnumValues<AppChannel>().back());
}

template <NamedEnum E>
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
    return names;
}

TEST_F(LumoSdkTest, TheSettingsAllowTheNamesThatTheirReadersKnow) {
    // A value added to one of these enums without its name in the settings rule fails here.
    EXPECT_EQ(Settings::FindRule("app.channel")->names, Names<AppChannel>());
    EXPECT_EQ(Settings::FindRule("app.buildType")->names, Names<BuildType>());
    EXPECT_EQ(Settings::FindRule("dovik.video")->names, Names<LocalDovikManager::VideoMode>());
}

TEST_F(LumoSdkTest, AnUnboundChannelStartsAndSupportsNothing) {
    // The number 99 has no binding. Starting and logging in still succeed, so that a game can run,
    // while requests for a feature end in their failure or closing callback.
    StartSdk(AppChannel{99});
    log.ExpectError("未绑定SDK Class Channel:99");
    Sdk().InitSdk(calls("init"), calls("no init"));
    Sdk().Login(calls("login"), calls("no login"));
    Sdk().ShowVideo("coin", calls("video"), calls("no video"));
    Sdk().ShowInters("shop", calls("closed"));
    Sdk().ShareRecord(calls("shared"), calls.Text("share"), calls("cancel"), "", {});
    Sdk().NavigateToSidebar(calls("sidebar"), calls.Text("sidebar"));
    // This call answers twice, with the failure and then with the completion.
    Sdk().NavigateToVideoView("v", calls("view"), calls("no view"), calls("done"));
    EXPECT_THAT(calls.names, ElementsAre("init", "login", "no video", "closed", "share:no support",
                                         "sidebar:not support", "no view", "done"));
    EXPECT_FALSE(Sdk().StopRecord());
    // The part before "release" depends on the channel: "a" on the default one, "unknown" here.
    EXPECT_EQ(Sdk().GetVersionCode(), "1.0.0.230830_unknown_release");
}

TEST_F(LumoSdkTest, AMissingChannelClassFailsOnceAndLeavesTheFallBacks) {
    StartSdk(AppChannel::FendraGoogle);
    // The channel is bound, but its class is not registered. The first access throws, and later
    // ones return a facade without a channel.
    EXPECT_THROW(Sdk(), std::runtime_error);

    // Unlike on an unbound channel, neither of these two calls anything back.
    Sdk().InitSdk(calls("init"), calls("no init"));
    Sdk().Login(calls("login"), calls("no login"));
    Sdk().OpenCustomerService(calls("service"), calls("no service"));
    // With no channel to wait for, the empty text comes at once and not after 5 seconds.
    Sdk().RequestRemoteConfig(calls.Text("config"), 5);
    EXPECT_THAT(calls.Take(), ElementsAre("no service", "config:"));
    EXPECT_TRUE(Sdk().StopRecord());
    EXPECT_FALSE(Sdk().StartRecord());
    EXPECT_TRUE(Sdk().IsSeaApp());
    EXPECT_EQ(Sdk().GetChannelName(), ChannelName::Unknown);
    EXPECT_EQ(Sdk().GetSDKUserID(), Device::UniqueId());
    // The pivot is checked even though there is no channel to pass it to.
    EXPECT_THROW(Sdk().ShowCustomAdPos("a", PivotType{-1}, 0, 0), std::invalid_argument);

    // This channel's archive is in the cloud, so no local one takes over.
    Sdk().CloudArchive_Initialize(calls("archive"), calls.Text("a"));
    // Writing and uploading fail silently here; the three entries below come from the calls that
    // take a failure callback.
    Sdk().CloudArchive_SetData("key", 1, "text");
    Sdk().CloudArchive_UploadSync();
    Sdk().CloudArchive_GetKeys({}, calls.Text("b"));
    Sdk().CloudArchive_GetData("key", {}, calls.Text("c"));
    EXPECT_THAT(calls.names, ElementsAre(StartsWith("a:"), StartsWith("b:"), StartsWith("c:")));
}

TEST_F(LumoSdkTest, OnTheTestChannelVideosAndSharingSucceedAtOnce) {
    StartSdk(AppChannel::Test);
    // Listens to prove an absence: on this channel the caller is rewarded, but the shared event is
    // not raised.
    const auto listening = LumoSdk::OnVideoRewardSuccessEvent().Subscribe(calls("event"));
    Sdk().ShowVideo("coin", calls("video"), calls("no video"));
    Sdk().ShareApp("title", "picture", calls("shared"));
    EXPECT_THAT(calls.names, ElementsAre("video", "shared"));
}

TEST_F(LumoSdkTest, OnlyTheObsoleteQueriesSpeakWhileLoggingIsOff) {
    StartSdk();
    Sdk().GetVideoFlag();
    Sdk().HasVideo();
    Sdk().OpenStore("shop");
    // The three calls together leave a single such message, and the ordinary notes stay out of the
    // log.
    EXPECT_EQ(log.Count("已过时"), 1);
    EXPECT_FALSE(log.Has("[BaseSdk]"));

    LumoSdk::LOG_MODE() = true;
    Sdk().UmaTrackEvent("id", {"a", 0.1f});
    // With logging on, the note carries the id and then the parameters as a JSON list.
    EXPECT_TRUE(log.Has(R"([BaseSdk] UmaTrackEvent 空实现！ id ["a",0.1])"));
}

TEST_F(LumoSdkTest, RemoteConfigurationCompletesOnceWithWhateverComesFirst) {
    FakeChannel& channel = StartFakeChannel();
    Sdk().RequestRemoteConfig(calls.Text("early"), 1);
    channel.answerConfig("on");
    Sdk().RequestRemoteConfig(calls.Text("late"), 1);
    // The wait counts game time: 2 seconds at scale 0 do not use up the 1 second allowed. Nothing
    // more arrives for "early" either, which was answered in time.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_THAT(calls.Take(), ElementsAre("early:on"));

    Time::SetScale(1);
    // Now the second passes and the request completes with an empty text, so the answer on the
    // next line comes too late to be heard.
    RunFor(1.1);
    channel.answerConfig("on");
    EXPECT_THAT(calls.names, ElementsAre("late:"));
}

TEST_F(LumoSdkTest, TheLocalArchiveKeepsTheLastWriteOfEachKeyAcrossARestart) {
    StartSdk();
    Sdk().CloudArchive_SetData("b", 1, "old");
    // This version is above 4294967295, so it would be cut off if any step kept it in 32 bits.
    Sdk().CloudArchive_SetData("b", 5000000000, "new");
    // The write is in the preferences at once, before any upload.
    EXPECT_EQ(Preferences::GetString(LocalHostCloudArchiveServer::kPrefsKey),
              R"({"b":{"Key":"b","Version":5000000000,"Content":"new"}})");
    Sdk().CloudArchive_SetData("a", 2, "");
    const auto begin = LumoSdk::OnCloudArchiveSyncBeginEvent().Subscribe(calls("begin"));
    const auto end = LumoSdk::OnCloudArchiveSyncEndEvent().Subscribe(calls("end"));
    // Both events are raised within the call, so no frame has to run before the check.
    Sdk().CloudArchive_UploadSync();
    EXPECT_THAT(calls.Take(), ElementsAre("begin", "end"));

    RestartEngine();
    StartSdk();
    // Keys come back in the order they were first written, not sorted, and "a" counts although its
    // content is empty.
    EXPECT_THAT(ArchiveKeys(), ElementsAre("b=5000000000", "a=2"));
    const auto note = [&](const CloudArchiveGetDateResult& entry) {
        calls.names.push_back(Format("{0},{1},{2}", entry.Key, entry.Version, entry.Content));
    };
    // An absent key is no failure: it arrives through the success callback with version 0 and no
    // content.
    for (const char* key : {"b", "missing"}) Sdk().CloudArchive_GetData(key, note, calls.Text("fail"));
    EXPECT_THAT(calls.names, ElementsAre("b,5000000000,new", "missing,0,"));
}

TEST_F(LumoSdkTest, AnUnreadableLocalArchiveStartsEmpty) {
    // The samples are blank, cut off, a list in place of an object, and an object whose entries
    // have the wrong shape. From the last one not even "a" is kept.
    for (const char* saved : {" ", "{", "[1]", R"({"a":{"Version":1},"b":{"Version":"x"}})"}) {
        RestartEngine();
        // Written after the restart and before the SDK starts, so that the archive finds the
        // damaged text when it loads.
        Preferences::SetString(LocalHostCloudArchiveServer::kPrefsKey, saved);
        StartSdk();
        EXPECT_THAT(ArchiveKeys(), IsEmpty()) << saved;
    }
}

TEST_F(LumoSdkTest, TheDebugMarkerAndTheAssetFoldersCountOnAndroidOnly) {
    const std::filesystem::path storage = Files::DataFolder() / "storage";
    // The depth matters: a marker in storage/a, three levels above this folder, does not count,
    // while one in storage, four levels above, does.
    const std::filesystem::path data = storage / "a/b/c/d";
    Files::WriteAtomically(storage / "a/lumosdk_debug.bin", "");
    EXPECT_FALSE(Platform::HasDebugMarker(DeviceType::Android, data));
    Files::WriteAtomically(storage / "lumosdk_debug.bin", "");
    EXPECT_TRUE(Platform::HasDebugMarker(DeviceType::Android, data));
    // Given the storage folder itself, the marker directly inside it is found too.
    EXPECT_TRUE(Platform::HasDebugMarker(DeviceType::Android, storage));
    EXPECT_FALSE(Platform::HasDebugMarker(DeviceType::UnKnown, data));

    EXPECT_THAT(Platform::AndroidAssetsFiles(DeviceType::Android, "Config"), testing::Contains("English.json"));
    EXPECT_THAT(Platform::AndroidAssetsFiles(DeviceType::UnKnown, "Config"), IsEmpty());
    // The bundle inside folder x adds no entry of its own, and the other file type is dropped.
    EXPECT_THAT(Platform::BundleFiles({"x/a.bundle", "a.bundle", "b.json"}), ElementsAre("a.bundle"));
}

TEST_F(LumoSdkTest, TheTouchAdapterAddsThePagesComponentOnItsChannelsOnly) {
    const auto isOverridden = [](AppChannel channel) {
        StartSdk(channel);
        // The component is looked up right after the adapter is added, with no frame in between.
        return Object::Create("Input").Add<WXTouchInputAdapter>().Owner().Get<OverrideTouchInWx>() != nullptr;
    };
    EXPECT_FALSE(isOverridden(AppChannel::WeChat));
    EXPECT_TRUE(log.Has("WXTouchInputOverride 失败"));
    // The empty second field means that this class makes no channel; the third attaches the
    // component to the adapter's object.
    ClassRegistry::Add({"WXTouchInputOverride", {}, [](Object& object) { object.Add<OverrideTouchInWx>(); }});
    EXPECT_TRUE(isOverridden(AppChannel::WeChat_Quillo));
    // The class is still registered, so it is the channel that keeps the component away here.
    EXPECT_FALSE(isOverridden(AppChannel::Dovik));
}

}  // namespace
