/*
 * Tests two ways of playing sound behind one audio facade. On page channels each operation becomes
 * a message, which a fake page records, and the tests hand the page's answers to the receiving
 * component themselves. Otherwise files are downloaded from a local server, cached and played by
 * the engine. Downloads finish while frames run, so those tests wait with AwaitUntil, and the
 * cached files outlast an engine restart.
 */
#include "engine/scene/scenes.h"
#include "sdk/audio/lumo_h5_audio_unity.h"
#include "sdk/audio/web_h5_audio.h"
#include "sdk/fake_channel.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/sound.h"

namespace {

using namespace Engine;
using namespace Lumo;
using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

LumoH5Audio& Audio() {
    return LumoH5Audio::Instance();
}

struct FakePage : IH5AudioUnityToJs {
    void JS_CallMethod(const std::string& method, const std::string& json) override {
        // A call without JSON is recorded with a trailing space, as in "INIT ".
        messages.push_back(method + " " + json);
    }
    // The getters return different numbers so that a mix-up shows: 2 must come back as the current
    // time and 4 as the cache size.
    float JS_GetVolume(const std::string&) override { return 1; }
    float JS_GetCurrentTime(const std::string&) override { return 2; }
    float JS_GetClipLength(const std::string&) override { return 3; }
    int JS_GetCacheSize() override { return 4; }

    std::vector<std::string> messages;
};

class PageAudioTest : public EngineTest {
protected:
    void OpenPage(AppChannel channel) {
        StartSdk(channel);
        // Set before the test's first operation, so INIT is message 0 and the operations start at
        // 1.
        LumoH5Audio::SetPage(page);
    }
    void AskCacheSize() {
        Audio().GetCacheSizeAsync([this](std::int64_t size) { calls.names.push_back(std::to_string(size)); });
    }

    std::shared_ptr<FakePage> page = std::make_shared<FakePage>();
    CallLog calls;
};

TEST_F(PageAudioTest, OperationsBecomeMessages) {
    OpenPage(AppChannel::Oppo_Quillo);
    Audio().PrepareAudioInstance({{"a", true}});
    Audio().SetVolume("a", 0.3f);
    Audio().SetLoop("a", true);
    Audio().Seek("a", 1.5f);
    Audio().PlayBgm("a");
    Audio().StopBgm();
    Audio().ClearCacheAudioFiles({});
    // The whole list is compared, in order: 0.3f must be written as 0.3, and an empty ignore list
    // is still sent.
    EXPECT_THAT(page->messages,
                ElementsAre("INIT ", R"(PREPARE_AUDIO_INSTANCE {"options":[{"url":"a","isLong":true}]})",
                            R"(SET_VOLUME {"url":"a","volume":0.3})", R"(SET_LOOP {"url":"a","loop":true})",
                            R"(SEEK {"url":"a","position":1.5})", R"(PLAY_BGM {"url":"a"})", "STOP_BGM ",
                            R"(CLEAR_CACHE_AUDIO {"ignores":[]})"));
    EXPECT_EQ(Audio().GetCurrentTime("a"), 2);
    // On this channel the size comes from JS_GetCacheSize before the call returns; on VivoMini it
    // comes later as an answer with an id.
    AskCacheSize();
    EXPECT_THAT(calls.names, ElementsAre("4"));
}

TEST_F(PageAudioTest, EachAnswerFindsItsRequestOnce) {
    OpenPage(AppChannel::VivoMini);
    // Requests of all kinds share one count: the two batches get ids 1 and 2, the cache size gets
    // 3.
    Audio().PreDownloadAudioFiles({"a", "b"}, calls("first"), calls.Text("first"));
    Audio().PreDownloadAudioFiles({"c"}, calls("second"), calls.Text("second"));
    AskCacheSize();
    EXPECT_EQ(page->messages.at(1), R"(PRE_DOWNLOAD_AUDIO_FILES {"urls":["a","b"],"call_back_id":1})");

    auto& receiver = *Scenes::FindObject("_LUMO_H5_AUDIO")->Get<VivoH5Audio>();
    // The answers come in the reverse order of the requests, so only the id can match them.
    // 5,000,000,000 does not fit 32 bits, so the size must stay 64-bit all the way.
    receiver.OnGetCacheSizeCallBack(R"({"call_back_id":3,"size":5000000000})");
    receiver.OnPreDownloadAudioFilesCallBack(R"({"call_back_id":2,"success":false})");
    // The second copy finds no request left, and "first" is logged once.
    for (int i = 0; i < 2; ++i) receiver.OnPreDownloadAudioFilesCallBack(R"({"call_back_id":1,"success":true})");
    EXPECT_THAT(calls.names, ElementsAre("5000000000", StartsWith("second:js"), "first"));
}

TEST_F(PageAudioTest, WithoutAPageOrABackEndEveryCallThrows) {
    for (const auto& [channel, message] : {std::pair{AppChannel::WeChat, "找不到：LumoH5Audio_CallMethod"},
                                           std::pair{AppChannel::WeChat_Quillo, "未处理的渠道，无法创建H5Audio"}}) {
        RestartEngine();
        StartSdk(channel);
        // The second call must throw the same message as the first, so a failed start may not
        // leave a silent instance behind.
        for (int i = 0; i < 2; ++i) EXPECT_THAT([] { Audio().Play("a"); }, ThrowsMessage<std::runtime_error>(message));
    }
}

class CachedAudioTest : public EngineTest {
protected:
    CachedAudioTest() {
        // The capital extension is deliberate: b has to become ready too, whatever the case of its
        // ending.
        for (const char* path : {"/a.wav", "/b.WAV"}) server.Serve(path, {tone});
    }

    static H5AudioInstance& Instance(const std::string& url) {
        // Makes sure that the component searched for next exists, also after a restart.
        Audio();
        return Scenes::Find<LumoH5AudioUnity>()->CreateOrGetAudio(url);
    }
    static bool IsPlaying(const std::string& url) { return Instance(url).Source().IsPlaying(); }
    void AwaitReady(const std::string& url) {
        ASSERT_TRUE(AwaitUntil([&] { return Instance(url).IsReady(); }));
    }

    // Must stay declared above `a` and `b`, whose initialisers ask it for its port.
    HttpServer server;
    CallLog calls;
    const std::string tone = ToneFile(5);
    const std::string a = server.Url("/a.wav");
    const std::string b = server.Url("/b.WAV");
};

TEST_F(CachedAudioTest, ActionsWaitForTheDownloadWhichServesTheNextRunToo) {
    // None of these three calls finds the file there yet. They are kept and take effect once it is
    // ready: volume 0.5, playing, at second 2.
    Audio().SetVolume(a, 0.5f);
    Audio().Play(a);
    Audio().Seek(a, 2);
    AwaitReady(a);
    EXPECT_TRUE(IsPlaying(a));
    EXPECT_EQ(Audio().GetVolume(a), 0.5f);
    EXPECT_NEAR(Audio().GetCurrentTime(a), 2, 0.1);

    RestartEngine();
    AwaitReady(a);
    EXPECT_NEAR(Audio().GetClipLength(a), 5, 0.01);
    // One request for both runs: after the restart the file came from the cache.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(CachedAudioTest, PlayResumesOnlyAfterAPause) {
    AwaitReady(a);
    Audio().Play(a);
    RunFor(1);
    Audio().Pause(a);
    Audio().Seek(a, 4);
    Audio().Play(a);
    // Resuming goes back to the second at which it was paused; the Seek to 4 in between does not
    // count. A Play without a pause before it starts again from 0, as checked below.
    EXPECT_NEAR(Audio().GetCurrentTime(a), 1, 0.1);
    Audio().Play(a);
    EXPECT_EQ(Audio().GetCurrentTime(a), 0);
}

TEST_F(CachedAudioTest, OnlyTheLastMusicPlaysEvenIfTheOneBeforeWasStillDownloading) {
    Audio().PlayBgm(a);
    Audio().PlayBgm(b);
    AwaitReady(a);
    AwaitReady(b);
    // Longer than the 5 seconds of the tone, so `b` still plays only because music loops. `a`
    // stays silent although its download finished as well.
    RunFor(6);
    EXPECT_FALSE(IsPlaying(a));
    EXPECT_TRUE(IsPlaying(b));

    Audio().PlayBgm(a);
    RunFor(1);
    Audio().PlayBgm(a);
    EXPECT_FALSE(IsPlaying(b));
    // Asking for the music that is already playing does not restart it, or the position would be
    // back at 0.
    EXPECT_GT(Audio().GetCurrentTime(a), 0.9f);
    Audio().StopBgm();
    EXPECT_FALSE(IsPlaying(a));
}

TEST_F(CachedAudioTest, DownloadsAreSharedAndTheCacheCanBeThinned) {
    Audio().Play(a);
    // Destroying the sound does not waste its download: the batches below share it, and `a` is
    // requested once in all.
    Audio().Destroy(a);
    Audio().PreDownloadAudioFiles({a, b, b}, calls("done"), calls.Text("fail"));
    Audio().PreDownloadAudioFiles({a}, calls("done"), calls.Text("fail"));
    ASSERT_TRUE(AwaitUntil([&] { return calls.names.size() == 2; }));
    // With everything cached the callback comes before the call returns; no frame runs before the
    // check.
    Audio().PreDownloadAudioFiles({a, b}, calls("cached"), calls.Text("fail"));
    EXPECT_THAT(calls.names, ElementsAre("done", "done", "cached"));
    EXPECT_EQ(server.Requests().size(), 2u);

    // The list names what to keep. `a` is deleted, which leaves the size of one tone.
    Audio().ClearCacheAudioFiles({b});
    std::int64_t size = 0;
    Audio().GetCacheSizeAsync([&](std::int64_t bytes) { size = bytes; });
    EXPECT_EQ(size, std::ssize(tone));
    EXPECT_TRUE(exists(LumoH5AudioUnity::CacheFile(b)));
}

TEST_F(CachedAudioTest, AFailedBatchFailsOnceAndCanBeTriedAgain) {
    log.ExpectError("下载失败");
    const std::vector urls{server.Url("/missing.wav"), server.Url("/partial.wav")};
    // The body is whole, but a status of 202 still counts as a failed download.
    server.Serve("/partial.wav", {tone, 202});
    Audio().PreDownloadAudioFiles(urls, calls("done"), calls.Text("fail"));
    // Each file logs its own error, while the batch reports a single failure.
    ASSERT_TRUE(AwaitUntil([&] { return log.Count("下载失败") == 2; }));
    EXPECT_THAT(calls.Take(), ElementsAre(StartsWith("fail:")));

    for (const char* path : {"/missing.wav", "/partial.wav"}) server.Serve(path, {tone});
    // The same addresses succeed now, so a failure is not remembered.
    Audio().PreDownloadAudioFiles(urls, calls("done"), calls.Text("fail"));
    ASSERT_TRUE(AwaitUntil([&] { return !calls.names.empty(); }));
    EXPECT_THAT(calls.names, ElementsAre("done"));
}

TEST_F(CachedAudioTest, AnotherFormatOrABrokenFileNeverBecomesReady) {
    log.ExpectError("只支持格式：mp3,wav,aac");
    // Here the content is good and the extension is refused; `a` has a good extension and content
    // that cannot be decoded.
    server.Serve("/c.ogg", {tone});
    server.Serve("/a.wav", {"<html>"});
    Audio().Play(server.Url("/c.ogg"));
    Audio().Play(a);
    ASSERT_TRUE(AwaitUntil([&] { return log.Has("只支持格式") && log.Has("音频加载失败"); }));
    EXPECT_FALSE(Instance(a).IsReady());
}

}  // namespace
