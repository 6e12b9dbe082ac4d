/*
 * Checks which scenes and resources stay in memory while the game loads others. The work is
 * asynchronous, so each test sets a flag or fills a list from a callback and runs frames until
 * that shows completion, for at most 2 seconds.
 */
#include "engine/scene/scenes.h"
#include "flow/flow_test.h"
#include "flow/loading/loading_commands.h"
#include "flow/loading/resources_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using ResourcesManagment::ResourcesManager;
using testing::UnorderedElementsAre;

using Loading = FlowTest;

TEST_F(Loading, TheLoadingSceneTakesThePlaceOfTheGamesAndKeepsTheRoot) {
    ASSERT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("_root", "uber"));
    bool isDone = false;
    const auto command = std::make_shared<SceneManagment::LoadLoadingCommand>();
    command->AddCompleteHandler([&](auto&) { isDone = true; });
    command->Execute();
    ASSERT_TRUE(RunUntil([&] { return isDone; }, 2));
    EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("_root", "loading"));
}

TEST_F(Loading, OneTrackAndOneBackgroundStayLoaded) {
    ResourcesManager& resources = *ResourcesManager::Instance();
    // These references turn null when their template is unloaded, which is how the test sees what
    // is gone. Order matters: the first track comes at 0, the background at 1 and the second track
    // at 2.
    std::vector<Ref<Object>> loaded;
    const auto keep = [&](Object* loadedTemplate) { loaded.emplace_back(loadedTemplate); };
    resources.LoadTrackAsync("l1_m2", keep);
    resources.LoadBackgroundAsync("terra", keep);
    ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }, 2));
    resources.LoadTrackAsync("l1_m3", keep);
    ASSERT_TRUE(RunUntil([&] { return loaded.size() == 3; }, 2));
    // Rules out a failed load, which would also look like an unloaded template below.
    ASSERT_TRUE(std::ranges::all_of(loaded, [](const Ref<Object>& item) { return item != nullptr; }));

    bool isUnloaded = false;
    resources.UnloadUnused([&] { isUnloaded = true; });
    ASSERT_TRUE(RunUntil([&] { return isUnloaded; }, 2));
    EXPECT_EQ(loaded[0], nullptr);
    EXPECT_NE(loaded[1], nullptr);
    EXPECT_NE(loaded[2], nullptr);
}

}  // namespace
}  // namespace Testing
