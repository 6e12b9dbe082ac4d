#include "flow/splash/splash.h"

#include "core/presets/sorting_presets.h"
#include "data/documents/shipped_documents.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "flow/loading/scene_names.h"
#include "sdk/wiring.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using testing::ElementsAre;

class SplashTest : public UiTest {
protected:
    SplashTest() {
        Presets::SortingPresets::Install();
        WireSdk();
        Data::ShippedDocuments::LoadTexts();
        Scenes::Register(SceneNames::kSplash, [] {
            Object::Create("Splash").Add<Canvas>(UI::Kit::CanvasOrder::kInterface).Owner().Add<Splash>();
        });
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

TEST(SplashProgress, MostOfADownloadIsDoneBeforeTheBarMoves) {
    for (const auto& [completed, shown] : std::map<float, float>{{0, 0}, {0.8f, 0}, {0.9f, 0.5f}, {1, 1}})
        EXPECT_NEAR(AADownloader::ShownProgress(completed), shown, 1e-5f) << completed;
}

}  // namespace
}  // namespace Testing
