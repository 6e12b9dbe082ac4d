#include <map>

#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/service/local_service.h"
#include "engine/base/strings.h"
#include "engine/ui/text.h"
#include "play/player.h"
#include "ui/menus/road_progress.h"
#include "ui/menus/star_road/star_road_window.h"
#include "ui/windows/ui_manager.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;

using ChestPlay = Player;

/// The stored cards of each part.
std::map<std::string, int> StoredCards() {
    std::map<std::string, int> cards;
    for (const auto& card : Backend::LocalService::ProfileService().part_cards) cards[card.ID] = card.count;
    return cards;
}

// The star road's pack stage gives a chest, which the reward window drops and opens. Taps while it drops are lost on
// nothing; then the player takes its goods tap by tap, and what the card showed is what the profile holds, also after
// a restart.
TEST_F(ChestPlay, AChestFromTheStarRoadOpensTapByTapAndItsCardsAreKept) {
    WaitForState(WAITING_RUN);
    EarnStarsOnFirstPlanet(14);
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    SettleInTheGarage();
    const std::map<std::string, int> before = StoredCards();

    auto& road = OpenTheStarRoad();
    ScrollRoadTo(road, 14);
    RunFrames(2);
    Tap("StarRoad/Stage14/Free/Plate");

    // The crate drops by itself, and quick taps on it skip nothing.
    const auto* rewards = UIManager::Instance()->GetWindowByType(UiWindows::RewardWindow);
    WaitFor([&] { return rewards->IsActive(); });
    RunFor(0.4);
    EXPECT_TRUE(IsVisible("RewardWindow/Crates/CrateSmall"));
    const Engine::Vec2 middle = CentreOf("RewardWindow/Crates/Landing");
    for (int i = 0; i < 4; ++i) {
        TapAt(middle);
        RunFrames(3);
    }
    EXPECT_TRUE(rewards->IsActive());
    WaitFor("RewardWindow/Item/Part", 10);
    RunFor(2);
    const std::string name = TextOf("RewardWindow/Item/Part/Title");
    const std::string shown = Find("RewardWindow/Item/Part").Find("Amount")->Get<Engine::Text>()->GetText();
    Screenshot("chest_play_card");

    // Each tap moves on, through the summary when there is one, until the window closes and the road is there again.
    for (int i = 0; i < 10 && rewards->IsActive(); ++i) {
        Tap("RewardWindow/TapToContinue");
        RunFor(2);
        if (IsVisible("RewardWindow/AllRewards")) {
            EXPECT_TRUE(ShowsText(shown));
            Screenshot("chest_play_list");
        }
    }
    EXPECT_FALSE(rewards->IsActive());
    EXPECT_TRUE(road.IsActive());

    // The stored cards grew by what the card said, on the part that it named.
    std::vector<std::string> grown;
    int gained = 0;
    for (const auto& [id, count] : StoredCards()) {
        const auto old = before.find(id);
        const int added = count - (old == before.end() ? 0 : old->second);
        if (added <= 0) continue;
        grown.push_back(id);
        gained += added;
        EXPECT_EQ(Presets::TextPresets::GetLocalization(
                      Data::RoverPartsManager::Instance().GetGameItemByID(id).LocalizationName()),
                  name);
    }
    ASSERT_EQ(grown.size(), 1u);
    // A part that was new took its first level's cards to become the player's; the card counts the rest, and says
    // nothing when no card is left over.
    const Data::RoverPartsManager& parts = Data::RoverPartsManager::Instance();
    const int unlocking = before.contains(grown.front()) ? 0 : parts.GetLevelPrice(grown.front(), 0).Cards();
    const int counted = gained - unlocking;
    EXPECT_EQ(shown, counted > 0 ? "+" + std::to_string(counted) : "");

    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_EQ(Progress().CardCount(grown.front()), StoredCards()[grown.front()]);
    EXPECT_EQ(StoredCards()[grown.front()], (before.contains(grown.front()) ? before.at(grown.front()) : 0) + gained);
}

}  // namespace
}  // namespace Testing
