#include "data/config/game_config.h"
#include "data/progress_test.h"
#include "play/player.h"
#include "ui/fx/ui_fx_component.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/top_panel/top_panel.h"
#include "ui/windows/ui_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;

constexpr char kBeam[] = "part_terra_frame_beam";

using NewPartPlay = Player;

// The coins for a first look at a newly found part are seen on their way: they fly from the card's mark to the coin
// counter, which counts up only as they land.
TEST_F(NewPartPlay, TheCoinsOfAFirstLookFlyFromTheMarkToTheCounter) {
    Resize(1280, 720);
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    OwnPart(kBeam);
    TapWhenReady("PartsButton");
    RunFor(0.8);
    // The lesson left the wheels open over the frames, which open for their new part.
    TapWhenReady("Wheels");
    RunFor(0.8);

    UI::UIManager& manager = *UI::UIManager::Instance();
    const UI::CurrencySlot& counter = *manager.TopPanel().GetCurrencySlotPosition(CurrencyTypes::COINS);
    const auto flying = [&] { return manager.Owner().GetAllInChildren<UI::Fx::UIFxParticleEntity>().size(); };
    const int before = counter.FormattedCount();
    const int reward = GameConfig::GetSeemPartReward(RarityType::Common).Price();

    TapWhenReady(std::string(kBeam) + "/New");
    RunFor(0.3);
    Screenshot("new_part_coins_flying_1280x720");
    EXPECT_GT(flying(), 0u);
    EXPECT_EQ(counter.FormattedCount(), before);
    RunFor(0.6);
    Screenshot("new_part_coins_landing_1280x720");
    RunFor(3);
    EXPECT_EQ(flying(), 0u);
    EXPECT_EQ(counter.FormattedCount(), before + reward);
}

}  // namespace
}  // namespace Testing
