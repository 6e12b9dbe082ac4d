/*
 * Runs the real splash against a bare root scene and checks when it hands over. The fixture wires
 * the SDK, loads the texts and loads the splash in its constructor, so each test body starts with
 * the splash already requested. A flag swaps in a store that wants the notice, which adds a
 * minimum wait. The last test needs no scene and checks only the mapping of download progress to
 * the bar.
 */
#include "flow/splash/splash.h"

#include "core/presets/sorting_presets.h"
#include "data/documents/shipped_documents.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "flow/loading/scene_names.h"
#include "sdk/channels/local_dovik_manager.h"
#include "sdk/config/channel_kinds.h"
#include "sdk/wiring.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using testing::ElementsAre;

/// A store that asks for the notice while the game starts.
struct NoticeStore final : Lumo::LocalDovikManager {
    int ChannelValue() override { return static_cast<int>(Lumo::ChannelName::Huawei); }
};

class SplashTest : public UiTest {
protected:
    explicit SplashTest(bool isNoticeStore = false) {
        Presets::SortingPresets::Install();
        WireSdk();
        if (isNoticeStore) Lumo::DovikManagerPort.Wire<NoticeStore>();
        Data::ShippedDocuments::LoadTexts();
        Scenes::Register(SceneNames::kSplash, [] {
            Object::Create("Splash").Add<Canvas>(UI::Kit::CanvasOrder::kInterface).Owner().Add<Splash>();
        });
        // The root scene holds a single object, whose presence tells the tests that the hand-over
        // happened.
        Scenes::Register(SceneNames::kRoot, [] { Object::Create("GameManager"); });
        Scenes::Load(SceneNames::kSplash, Scenes::LoadMode::Alone);
    }
};

TEST_F(SplashTest, ChecksTheContentAndThenHandsOverToTheRootScene) {
    EXPECT_TRUE(IsVisible("Splash"));
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("GameManager") != nullptr; }, 5));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre(SceneNames::kRoot));
    EXPECT_EQ(Scenes::FindObject("Splash"), nullptr);
}

class NoticeSplashTest : public SplashTest {
protected:
    // The store is chosen through the constructor because the base loads the splash there; a SetUp
    // override would come too late.
    NoticeSplashTest() : SplashTest(true) {}
};

// The content is there at once, so only the notice holds the game back.
TEST_F(NoticeSplashTest, TheNoticeStaysItsTimeAndUntilTheRootSceneTakesOver) {
    EXPECT_TRUE(IsVisible("Notice"));
    RunFor(Splash::NoticeViewMinDelay - 0.3);
    EXPECT_TRUE(IsVisible("Notice"));
    EXPECT_EQ(Scenes::FindObject("GameManager"), nullptr) << "entered before the notice's time was up";
    // With 0.3 s of the delay left, the 1 s limit allows the hand-over at most about 0.7 s past
    // it.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("GameManager") != nullptr; }, 1));
}

TEST(SplashProgress, MostOfADownloadIsDoneBeforeTheBarMoves) {
    // The points fit a line over the last fifth: (0.9 - 0.8) / 0.2 = 0.5.
    for (const auto& [completed, shown] : std::map<float, float>{{0, 0}, {0.8f, 0}, {0.9f, 0.5f}, {1, 1}})
        EXPECT_NEAR(AADownloader::ShownProgress(completed), shown, 1e-5f) << completed;
}

}  // namespace
}  // namespace Testing
