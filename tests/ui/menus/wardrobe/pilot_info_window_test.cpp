/*
 * Plays through the pilot's wardrobe and the profile card as a player would, by taps. A tapped
 * piece changes only the figure in the window; Apply moves the choice into the progress and the
 * stored profile, while Back drops it. The tests therefore compare three places: the figure's
 * sprite, the worn outfit in the progress and the text in the preferences. Rewards and outfit
 * changes come before the window is opened, because its rows, locks and scroll position are
 * checked as they stand on opening.
 */
#include "ui/menus/wardrobe/pilot_info_window.h"

#include "data/service/local_service.h"
#include "engine/storage/preferences.h"
#include "ui/kit/controls.h"
#include "ui/menus/wardrobe/pilot_skin_window_group.h"
#include "ui/menus/wardrobe/pilot_stats_window.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using Outfit = Data::UserProgress::Outfit;

class PilotInfoWindowTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override {
        manager.AddWindow<PilotInfoWindow>(UiWindows::PilotInfo);
        manager.AddWindow<PilotStatsWindow>(UiWindows::PilotStats);
    }
    // Opens the window on each call, so call it after the rewards are given. Tests go on using the
    // returned group after the window has closed.
    PilotSkinWindowGroup& Wardrobe() { return Open<PilotInfoWindow>(UiWindows::PilotInfo).Clothes(); }
    /// The worn outfit as the profile stores it.
    static std::string Stored() {
        const std::string profile = Engine::Preferences::GetString(Backend::LocalService::KEY_SERVICE_PROFILE);
        const std::size_t start = profile.find("active_pilot_skin");
        // Cuts the profile from the key up to the next closing bracket, so a piece that is merely
        // owned and listed elsewhere cannot satisfy a search. With the key at 40 and the bracket
        // at 120, it returns 80 characters. A missing key gives an empty string.
        return start == std::string::npos ? std::string() : profile.substr(start, profile.find(']', start) - start);
    }
    // Reads the progress, not the figure, so a piece that is only being tried on does not show up
    // here.
    static std::string Worn(SkinPartClothes slot) { return Progress().PilotSkin().Value().ValueOr(slot); }
    // Names the sprite on the figure's head, which tells what is being tried on, worn or not.
    static std::string Head(const PilotSkinWindowGroup& group) {
        return group._mainSkinner->Limb(SkinPartElement::Head)->GetSprite().Name();
    }
};

TEST_F(PilotInfoWindowTest, AChosenPieceIsWornAndStoredOnApply) {
    GiveReward("ps_pilot_skin_nomad_helm-ps_pilot_skin_nomad_chest-ps_pilot_skin_nomad_pants");
    PilotSkinWindowGroup& group = Wardrobe();
    // One row for the rookie outfit and one for the nomad. The names in the paths count from zero,
    // so Outfit1 is the second row.
    ASSERT_EQ(group.Rows().size(), 2u);

    Tap("PilotInfo/Outfit1/Helmet");
    EXPECT_EQ(Head(group), "pilot/nomad/head");
    // The tap has changed the figure, but the progress keeps the old helmet until Apply.
    EXPECT_EQ(Worn(SkinPartClothes::Helm), "pilot_skin_rookie_helm");
    Tap("PilotInfo/Apply");

    EXPECT_FALSE(IsOpen(UiWindows::PilotInfo));
    EXPECT_EQ(Worn(SkinPartClothes::Helm), "pilot_skin_nomad_helm");
    // The nomad chest is owned too, but it was not tapped, so the rookie one stays on.
    EXPECT_EQ(Worn(SkinPartClothes::Chest), "pilot_skin_rookie_chest");
    EXPECT_NE(Stored().find("pilot_skin_nomad_helm"), std::string::npos);
    // The new helmet has to replace the old one in the stored outfit, not stand beside it.
    EXPECT_EQ(Stored().find("pilot_skin_rookie_helm"), std::string::npos);
}

TEST_F(PilotInfoWindowTest, BackForgetsWhatWasTried) {
    GiveReward("ps_pilot_skin_nomad_helm");
    PilotSkinWindowGroup& group = Wardrobe();
    Tap("PilotInfo/Outfit1/Helmet");
    Tap("TopPanel/Back");
    // Lets the closing finish before the window and its figure are examined.
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PilotInfo));
    EXPECT_EQ(Head(group), "pilot/rookie/head");
    EXPECT_FALSE(group.Changed());
    EXPECT_EQ(Worn(SkinPartClothes::Helm), "pilot_skin_rookie_helm");
}

TEST_F(PilotInfoWindowTest, ReopeningKeepsItsRowsAndAddsNewOutfits) {
    auto& window = Open<PilotInfoWindow>(UiWindows::PilotInfo);
    // Kept to compare addresses later: the reopened window has to use this same row object again,
    // not an equal new one.
    const SkinVariantUI* first = window.Clothes().Rows().at(0);
    window.Close();
    Settle();
    GiveReward("ps_pilot_skin_diver_pants");
    PilotSkinWindowGroup& group = Wardrobe();
    ASSERT_EQ(group.Rows().size(), 2u);
    EXPECT_EQ(group.Rows()[0], first);
    // The second row exists because of the diver pants, so its pants selector has to be showing.
    EXPECT_TRUE(group.Rows()[1]->PantsSelector().Owner().IsActiveSelf());
}

TEST_F(PilotInfoWindowTest, AHelmetWithoutARowStaysOnWhenApplying) {
    // Worn but not owned, as a restored profile may have it: no row offers it, so no helmet is chosen.
    Progress().ChangePilotSkin({{SkinPartClothes::Helm, "pilot_skin_miner_helm"}});
    GiveReward("ps_pilot_skin_nomad_chest");
    Wardrobe();
    Tap("PilotInfo/Outfit1/Chest");
    Tap("PilotInfo/Apply");
    EXPECT_EQ(Worn(SkinPartClothes::Helm), "pilot_skin_miner_helm");
    EXPECT_EQ(Worn(SkinPartClothes::Chest), "pilot_skin_nomad_chest");
    // The slot without a choice must not be filled with the hacked skin when the outfit is stored.
    EXPECT_EQ(Stored().find(PilotSkinWindowGroup::kHackedSkinName), std::string::npos);
}

TEST_F(PilotInfoWindowTest, EveryOwnedPieceHasARow) {
    // Two helmets and two chests of different outfits: the chests alone would name only rookie and miner.
    GiveReward("ps_pilot_skin_nomad_helm-ps_pilot_skin_miner_chest");
    PilotSkinWindowGroup& group = Wardrobe();
    // Row 0 is the rookie outfit, row 1 has the miner chest but no helmet, and row 2 has the nomad
    // helmet but no chest. Selectors for pieces that are not owned are switched off.
    ASSERT_EQ(group.Rows().size(), 3u);
    EXPECT_FALSE(group.Rows()[1]->HelmetSelector().Owner().IsActiveSelf());
    EXPECT_FALSE(group.Rows()[2]->ChestSelector().Owner().IsActiveSelf());

    Tap("PilotInfo/Outfit2/Helmet");
    Tap("PilotInfo/Apply");
    EXPECT_EQ(Worn(SkinPartClothes::Helm), "pilot_skin_nomad_helm");
}

TEST_F(PilotInfoWindowTest, TheListScrollsToTheFirstWornOutfitAndNoFurther) {
    std::string reward;
    for (const char* outfit : {"nomad", "miner", "diver", "snowmen"}) {
        for (const char* piece : {"_helm", "_chest", "_pants"}) {
            // Joins four outfits of three pieces into one reward of twelve entries. The dash is
            // left out before the first entry only.
            reward += std::string(reward.empty() ? "" : "-") + "ps_pilot_skin_" + outfit + piece;
        }
    }
    GiveReward(reward);
    struct Case {
        const char* worn;
        float position;
    };
    // Five outfits, more than the list shows at once. No row offers the hacked outfit.
    for (const Case& c : {Case{"rookie", 0}, Case{"miner", 0.5f}, Case{"snowmen", 1}, Case{"hacked", 1}}) {
        SCOPED_TRACE(c.worn);
        const std::string outfit = std::string("pilot_skin_") + c.worn;
        // All three slots change together, so no piece from the case before can count as the first
        // worn outfit.
        Progress().ChangePilotSkin({{SkinPartClothes::Helm, outfit + "_helm"},
                                    {SkinPartClothes::Chest, outfit + "_chest"},
                                    {SkinPartClothes::Pants, outfit + "_pants"}});
        auto& window = Open<PilotInfoWindow>(UiWindows::PilotInfo);
        EXPECT_FLOAT_EQ(window.Clothes()._scrollRect->NormalizedPosition(Engine::kHorizontal), c.position);
        // The scroll position is checked on opening, so the window has to be fully closed before
        // the next case.
        window.Close();
        Settle();
    }
}

TEST_F(PilotInfoWindowTest, TheHackedHelmetStaysOnAndLocksTheHelmets) {
    GiveReward("ps_pilot_skin_hacked_helm-ps_pilot_skin_nomad_helm-ps_pilot_skin_nomad_chest");
    // Has to be worn before the window opens, as the locks are checked right afterwards.
    Progress().ChangePilotSkin({{SkinPartClothes::Helm, PilotSkinWindowGroup::kHackedSkinName}});
    PilotSkinWindowGroup& group = Wardrobe();
    for (const SkinVariantUI* row : group.Rows()) {
        EXPECT_EQ(row->HelmetSelector().SelectorState(), SkinPartSelectorUI::ClothesPartState::Locked);
    }
    // Neither a tap on a locked helmet nor the dice may take the hacked helmet off. The chest is
    // tapped after the dice, so the final chest does not depend on what they drew.
    Tap("PilotInfo/Outfit1/Helmet");
    Tap("PilotInfo/Random");
    Tap("PilotInfo/Outfit1/Chest");
    Tap("PilotInfo/Apply");
    EXPECT_EQ(Worn(SkinPartClothes::Helm), PilotSkinWindowGroup::kHackedSkinName);
    EXPECT_EQ(Worn(SkinPartClothes::Chest), "pilot_skin_nomad_chest");
}

TEST_F(PilotInfoWindowTest, ANewPilotsOneOutfitStandsMidListAndTheDiceAreGreyTillThereIsAChoice) {
    ExpectLooksRight("PilotInfo_NewPilot", [&] { Wardrobe(); });
    RebuildInterface("English");
    // Fetched after the interface has been rebuilt, so that the group belongs to the windows now
    // in use.
    PilotSkinWindowGroup& group = Wardrobe();
    EXPECT_FALSE(Find<Kit::PushButton>("PilotInfo/Random").IsVisualActive) << "one piece of each kind, worn";
    // A function rather than a stored rectangle, since the bounds have to be measured again after
    // each resize. The parent of the scrolled content is the frame in which the row should stand
    // centred.
    const auto list = [&] { return Engine::RectOf(*group._scrollRect->Content()->Owner().Parent()).WorldBounds(); };
    // Screen shapes of 4:3, 16:9 and 21:9. The row may be off the middle by at most one unit.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
        Resize(width, height);
        EXPECT_NEAR(Engine::RectOf(*group.Rows().front()).WorldCentre().x, list().Centre().x, 1) << width;
    }
    Tap("TopPanel/Back");
    Settle();

    GiveReward("ps_pilot_skin_nomad_chest-ps_pilot_skin_nomad_helm-ps_pilot_skin_nomad_pants");
    Wardrobe();
    EXPECT_TRUE(Find<Kit::PushButton>("PilotInfo/Random").IsVisualActive) << "two of each to draw from";
    ExpectLooksRight("PilotInfo_TwoOutfits", [&] { Wardrobe(); });
}

TEST_F(PilotInfoWindowTest, OneOutfitScrollsNowhere) {
    // A single row leaves no distance to scroll, and the position must still read as plain 0.
    EXPECT_FLOAT_EQ(Wardrobe()._scrollRect->NormalizedPosition(Engine::kHorizontal), 0);
}

TEST_F(PilotInfoWindowTest, LooksRight) {
    // The tap belongs to the preparation, so the picture shows a piece being tried on among
    // outfits that are only partly owned.
    ExpectLooksRight("PilotInfo", [this] {
        GiveReward(
            "ps_pilot_skin_nomad_helm-ps_pilot_skin_nomad_chest-ps_pilot_skin_miner_pants-ps_pilot_skin_diver_chest-ps_"
            "pilot_skin_snowmen_helm");
        Open(UiWindows::PilotInfo);
        Tap("PilotInfo/Outfit1/Chest");
    });
}

TEST_F(PilotInfoWindowTest, TheProfileCardStoresAnEditedName) {
    PilotStatsWindow& card = Open<PilotStatsWindow>(UiWindows::PilotStats);
    card.NameField().SetText("Ada");
    // Setting the text does not stand for finishing the edit, so the test raises that event itself
    // before it looks for the saved name.
    card.NameField().EditEnded.Raise("Ada");
    EXPECT_EQ(Progress().PlayerName().Value(), "Ada");
    EXPECT_EQ(Engine::Preferences::GetString("ProfileName"), "Ada");
    // A name changed elsewhere shows in the open card.
    Progress().ChangeProfileName("Bo");
    RunFrames();
    EXPECT_EQ(card.NameField().GetText(), "Bo");
    Tap("PilotStats/Close");
    EXPECT_FALSE(IsOpen(UiWindows::PilotStats));
}

TEST_F(PilotInfoWindowTest, TheProfileCardLooksRight) {
    ExpectLooksRight(UiWindows::PilotStats);
}

}  // namespace
}  // namespace Testing
