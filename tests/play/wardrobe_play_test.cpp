#include "data/progress_test.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "play/player.h"
#include "rover/pilot/pilot_skinner.h"
#include "ui/windows/ui_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;

bool IsWindowOpen(UI::UiWindows id) {
    const UI::WindowUI* window = UI::UIManager::Instance()->GetWindowByType(id);
    return window && window->IsActive();
}

/// The pictures that the race's pilot wears on its head, torso and hips.
std::vector<std::string> WornInTheRace() {
    const std::vector<PilotSkinner*> pilots = Scenes::FindAll<PilotSkinner>();
    if (pilots.size() != 1) return {"pilots: " + std::to_string(pilots.size())};
    std::vector<std::string> worn;
    for (const SkinPartElement part : {SkinPartElement::Head, SkinPartElement::Torso, SkinPartElement::Ass}) {
        const Object* limb = pilots.front()->GetPartTransform(part);
        const auto* picture = limb ? limb->Get<SpriteRenderer>() : nullptr;
        worn.push_back(picture ? picture->GetSprite().Name() : "nothing");
    }
    return worn;
}

/// Whether a picture of that name is drawn in the race.
bool IsDrawn(const std::string& sprite) {
    return std::ranges::any_of(Scenes::FindAll<SpriteRenderer>(), [&](const SpriteRenderer* renderer) {
        return renderer->IsRunning() && renderer->GetSprite().Name() == sprite;
    });
}

using WardrobePlay = Player;

// A player who has won a second outfit dresses the pilot in the wardrobe, opened from the garage, in its helmet and
// its trousers; the next race's pilot wears them, with the first outfit's jacket.
TEST_F(WardrobePlay, AnOutfitChangedInTheWardrobeIsWornInTheNextRace) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    GiveReward("ps_pilot_skin_nomad_helm-ps_pilot_skin_nomad_chest-ps_pilot_skin_nomad_pants");

    for (int i = 0; i < 40 && !CanTap("PilotSkins"); ++i) {
        if (CanTap("TipCatcher")) Tap("TipCatcher");
        RunFor(0.5);
    }
    TapWhenReady("PilotSkins");
    WaitFor([] { return IsWindowOpen(UI::UiWindows::PilotInfo); });
    RunFor(1);
    TapWhenReady("PilotInfo/Outfit1/Helmet");
    TapWhenReady("PilotInfo/Outfit1/Pants");
    RunFor(0.5);
    Screenshot("wardrobe_chosen");
    TapWhenReady("PilotInfo/Apply");
    WaitFor([] { return !IsWindowOpen(UI::UiWindows::PilotInfo); });
    RunFor(1);

    PutTheCargoOnTheGrid();
    TapWhenReady("Play");
    WaitForState(WAITING_RUN, 30);
    WaitUntilGone("LoadingScreen");
    RunFor(1);
    EXPECT_THAT(WornInTheRace(), testing::ElementsAre("pilot/nomad/head", "pilot/rookie/torso", "pilot/nomad/hips"));
    // The helmet brings its own detail, and the old helmet's goes.
    EXPECT_TRUE(IsDrawn("pilot/nomad/head_detail"));
    EXPECT_FALSE(IsDrawn("pilot/rookie/head_detail"));
    EXPECT_TRUE(IsDrawn("pilot/rookie/torso_detail"));
    Screenshot("wardrobe_in_race");

    // And so after a restart.
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    const auto& worn = Progress().PilotSkin().Value();
    EXPECT_EQ(worn.ValueOr(SkinPartClothes::Helm), "pilot_skin_nomad_helm");
    EXPECT_EQ(worn.ValueOr(SkinPartClothes::Chest), "pilot_skin_rookie_chest");
    EXPECT_EQ(worn.ValueOr(SkinPartClothes::Pants), "pilot_skin_nomad_pants");
}

}  // namespace
}  // namespace Testing
