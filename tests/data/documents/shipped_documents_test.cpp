/*
 * Loads the shipped documents as a start-up does, first as they are and then with one deliberate
 * slip, and checks what comes of it. The fixture copies the content, points the engine at the copy
 * and rewrites one document there. The tests then load or check again and look at the exception's
 * message, the log or the operations' results. A good load may be repeated, and a bad one must
 * name the document and the entry.
 */
#include <fstream>

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/paths.h"
#include "data/data_test.h"
#include "data/progress/user_profile.h"
#include "engine/base/strings.h"
#include "engine/storage/content.h"

using namespace Engine;
using namespace Quarn;
using namespace Quarn::Data;
using testing::HasSubstr;

namespace {

class ShippedDocumentsTest : public Testing::DataTest {
protected:
    /// Restarts the engine on a copy of the documents in which one has a slip.
    void Spoil(const char* key, std::string_view right, std::string_view wrong) {
        using enum std::filesystem::copy_options;
        // Each call copies afresh, and overwrite_existing restores the document that the previous
        // call spoiled, so slips do not add up within a test.
        for (const char* entry : {"Assets", "Config", "TableTool", "settings.json"}) {
            copy(Testing::ContentFolder() / entry, _copy.Path() / entry, recursive | overwrite_existing);
        }
        // The folder is switched before the restart, because the write through Content below must
        // land in the copy.
        options.contentFolder = _copy.Path();
        RestartEngine();
        const std::string text = Content::ReadText(key);
        // Guards against a slip that matches nothing and would leave the document intact. A
        // failure here leaves Spoil, but not the test that called it.
        ASSERT_THAT(text, HasSubstr(std::string(right)));
        // The text is read in full beforehand, since opening the stream empties the file. The
        // temporary stream closes with the statement, so the next load finds everything written.
        std::ofstream(Content::PathOf(key)) << ReplaceAll(text, right, wrong);
    }

private:
    Testing::TemporaryFolder _copy;
};

TEST_F(ShippedDocumentsTest, ASecondStartUpReplacesTheCatalogue) {
    // An equal count after the second load shows that the parts were replaced and not appended.
    const std::size_t parts = RoverPartsManager::Instance().AllRoverParts().size();
    int completions = 0;
    ShippedDocuments::LoadCollections([&] {
        ++completions;
        ShippedDocuments::CreateCoreData();
        ShippedDocuments::ReadGameConfig();
        ShippedDocuments::ApplyGameConfig();
    });
    RunFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RoverPartsManager::Instance().AllRoverParts().size(), parts);
    EXPECT_EQ(GameLocationsManager::Instance().GetLocationByMissionID("l2_m3")->Biome(), BiomeType::Sand);
}

TEST_F(ShippedDocumentsTest, LoadsTheChosenLanguageIfThereIsSuchAOne) {
    // "profile" matches no language and ends with the Chinese texts instead of an error.
    for (const auto& [chosen, name] : {std::pair{"English", "English"}, {"", "简体中文"}, {"profile", "简体中文"}}) {
        CoreData::BasicUserProfile().SetPrefLanguage(chosen);
        ShippedDocuments::LoadTexts();
        EXPECT_EQ(Presets::TextPresets::GetLocalization(Presets::InGameText::CURRENT_LANGUAGE), name) << chosen;
    }
}

TEST_F(ShippedDocumentsTest, AMalformedDocumentStopsTheStartAndIsNamedWithItsEntry) {
    const struct {
        const char *key, *right, *wrong, *entry;
    } cases[] = {
        {Paths::AllParts, R"("ID": "pp_egg")", R"("ID": "pp_safe")", "duplicate items (pp_safe)"},
        {Paths::AllLocations, R"("l3_m4")", R"("l3_m44")", "l3: there is no mission l3_m44"},
        {Paths::game_config_json, R"("biome": "ice")", R"("biome": "slush")", "part_ice_wheel_spiked.biome"},
        {Paths::game_config_json, "m_l2_m1", "m_l2_m0", "rewards_road.24"},
        {Paths::game_config_json, "Rotate", "Spin", "parts_config.part_terra_wheel_basic"},
        {Paths::game_config_json, R"("part_rarities")", R"("rarities")", "part_rarities"},
        {Paths::ChineseSimplified_json, R"("确定")", "1", "ok"},
        {Paths::tables_json, R"("Cost": 25,)", R"("Cost": "plenty",)", "exchangeProduct.Data[1].Cost"},
        {Paths::profile_json, R"("ttl_stars": 0)", R"("ttl_stars": "none")", "ttl_stars"},
    };
    options.dataFolder.clear();
    for (const auto& test : cases) {
        Spoil(test.key, test.right, test.wrong);
        // The message must hold both the document and the place: "l3_m4" turned into "l3_m44" has
        // to be reported under l3.
        EXPECT_THAT(Testing::LoadShippedData,
                    testing::ThrowsMessage<std::exception>(AllOf(HasSubstr(test.key), HasSubstr(test.entry))));
    }
}

// The results' lessons and the garage's hints are shown by their tags, so a language without one would show the player
// the bare tag.
TEST_F(ShippedDocumentsTest, ALanguageThatLacksAShownTextStopsTheStart) {
    for (const char* tag : {"broken_cargo_tip_1", "bomb_tip_2", "stuck_tip_1", "fly_tip_2", "pool_tip_1", "acid_tip_2",
                            "battery_lost_tip_1", "hint_energy_control"}) {
        SCOPED_TRACE(tag);
        const std::string quoted = "\"" + std::string(tag) + "\"";
        // Renaming the key keeps the JSON well formed, so the missing tag is the only thing to
        // complain of. The quotes keep longer tags that contain this one from being renamed too.
        Spoil(Paths::ChineseSimplified_json, quoted, R"("unused")");
        EXPECT_THAT(ShippedDocuments::CheckAll, testing::ThrowsMessage<std::exception>(AllOf(
                                                    HasSubstr(Paths::ChineseSimplified_json), HasSubstr(quoted))));
    }
}

TEST_F(ShippedDocumentsTest, OneFailedCollectionHoldsTheStartUpBack) {
    Spoil(Paths::AllMissions, R"("Items")", R"("Missions")");
    log.ExpectError(R"(AllMissions: the entry "Items")");
    // The completion callback must not run at all once one collection has failed, so calling it
    // fails the test.
    const std::vector<Operation> loads = ShippedDocuments::LoadCollections([] { ADD_FAILURE(); });
    RunFrames(3);
    // Counts the operations whose Succeeded is false: the spoiled one fails alone, and the others
    // still finish.
    EXPECT_EQ(std::ranges::count(loads, false, &Operation::Succeeded), 1);
}

}  // namespace
