#include <map>

#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/service/local_service.h"
#include "engine/base/strings.h"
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

// The star road's pack stage gives a chest. The player opens it tap by tap, skipping its drop with the back key, and
// what the card showed is what the profile holds, also after a restart.
TEST_F(ChestPlay, AChestFromTheStarRoadOpensTapByTapAndItsCardsAreKept) {
    WaitForState(WAITING_RUN);
    EarnStarsOnFirstPlanet(14);
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    for (int i = 0; i < 40 && !CanTap("TopPanel/StarRoadButton"); ++i) {
        if (CanTap("TipCatcher")) Tap("TipCatcher");
        RunFor(0.5);
    }
    const std::map<std::string, int> before = StoredCards();

    Tap("TopPanel/StarRoadButton");
    auto& road = *UIManager::Instance()->GetWindowByType<StarRoadWindow>(UiWindows::StarRoad);
    WaitFor([&] { return road.IsActive(); });
    RunFor(0.6);
    ScrollRoadTo(road, 14);
    RunFrames(2);
    Tap("StarRoad/Stage14/Free/Plate");

    // The crate drops by itself; the back key in mid-flight finishes its opening, and the card is out.
    WaitFor([] { return UIManager::Instance()->GetWindowByType(UiWindows::ChestReward)->IsActive(); });
    RunFrames(5);
    EXPECT_FALSE(CanTap("ChestReward/TapToContinue"));
    TapKey(Engine::Key::Escape);
    RunFor(2);
    ASSERT_TRUE(IsVisible("ChestReward/Stage/Item/Part"));
    const std::string name = TextOf("ChestReward/Stage/Item/Part/Name");
    const std::string shown = TextOf("ChestReward/Stage/Item/Part/Quantity");
    Screenshot("chest_play_card");

    // A tap brings the list, which says the same; the next closes the window, and the road is there again.
    Tap("ChestReward/TapToContinue");
    RunFor(1.5);
    ASSERT_TRUE(IsVisible("ChestReward/AllRewards"));
    EXPECT_TRUE(ShowsText(shown));
    Screenshot("chest_play_list");
    Tap("ChestReward/TapToContinue");
    RunFor(1);
    EXPECT_FALSE(UIManager::Instance()->GetWindowByType(UiWindows::ChestReward)->IsActive());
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
    // A part that was new took its first level's cards to become the player's; the card counts the rest.
    const Data::RoverPartsManager& parts = Data::RoverPartsManager::Instance();
    const int unlocking = before.contains(grown.front()) ? 0 : parts.GetLevelPrice(grown.front(), 0).Cards();
    EXPECT_EQ(shown, "+" + std::to_string(gained - unlocking));

    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_EQ(Progress().CardCount(grown.front()), StoredCards()[grown.front()]);
    EXPECT_EQ(StoredCards()[grown.front()], (before.contains(grown.front()) ? before.at(grown.front()) : 0) + gained);
}

}  // namespace
}  // namespace Testing
