// What the code takes for granted about the shipped documents. Most slips here would only show in the middle of play.

#include <map>
#include <set>

#include "core/texts/text_presets.h"
#include "data/catalogue/constructor_hints_manager.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/part_packs_manager.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/config/game_config.h"
#include "data/config/paths.h"
#include "data/config/sub_game_config.h"
#include "data/currency/currency_manager.h"
#include "data/data_test.h"
#include "data/profile/profile_json.h"
#include "data/rewards/api_extension.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/json_reader.h"
#include "engine/base/strings.h"
#include "engine/draw/sprite.h"
#include "engine/storage/content.h"

using namespace Engine;
using namespace Quarn;
using namespace Quarn::Data;
using testing::AnyOf;
using testing::ElementsAre;
using Property = RoverPartProperties;
using Texts = std::map<std::string, std::string>;

namespace {

constexpr char kFirstWheel[] = "part_terra_wheel_basic";

Texts ReadTexts(const char* key) {
    Texts texts;
    for (const auto& [tag, text] : JsonReader::Parse(Content::ReadText(key), key).Members()) texts[tag] = text.String();
    return texts;
}

/// The digits of a text's places, such as "{0}".
std::set<char> Places(std::string_view text) {
    // A set, so neither the order nor a repeat matters: "{0} of {1}, {0}" gives 0 and 1. Only the
    // one character after the brace is taken, so "{10}" would count as 1.
    std::set<char> places;
    // Written as i + 1 < size rather than i < size - 1, which would wrap round for an empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '{') places.insert(text[i + 1]);
    }
    return places;
}

bool IsAscii(std::string_view text) {
    // The letter must be unsigned: where char is signed, the bytes of a Chinese character are
    // negative and would pass as ASCII.
    return std::ranges::all_of(text, [](unsigned char letter) { return letter < 0x80; });
}

// Base of the checks on the shipped documents. DataTest has loaded them before these members are
// made, so the references and texts below are ready in each test. The helpers use EXPECT, which
// goes on after a failure, so one run can name many slips, each with its id.
class ContentRulesTest : public Testing::DataTest {
protected:
    // Asks only the Chinese texts, since BothLanguagesHaveTheSameTagsAndPlaces demands each of
    // those tags in English too. The tag is lowered first because enum names carry capitals and
    // the documents' tags do not.
    void ExpectText(const std::string& tag) const {
        EXPECT_TRUE(chinese.contains(ToLower(tag))) << "There is no text for " << ToLower(tag);
    }
    void ExpectNameAndDescription(const DataItem::GameDataItem& item) const {
        ExpectText(item.LocalizationName());
        ExpectText(item.LocalizationCodeFullAnnotation());
    }
    /// A label of the tables stands there in Chinese.
    void ExpectLabel(const std::string& label) const {
        // Here the label itself is the key, taken exactly as it stands; an empty label passes.
        EXPECT_TRUE(label.empty() || english.contains(label)) << "There is no English for " << label;
    }
    static void ExpectSprite(const std::string& name) { EXPECT_TRUE(Sprite::Exists(name)) << "No sprite " << name; }
    void ExpectPart(const std::string& id) const { EXPECT_TRUE(parts.Find(id)) << "There is no part " << id; }
    static void ExpectSkin(const std::string& id) {
        EXPECT_TRUE(SkinsManager::Instance().Find(id)) << "No skin " << id;
    }
    // Text that is no number becomes 0 and fails together with zero and negative amounts.
    static void ExpectAmount(const std::string& text) { EXPECT_GT(ParseInt(text).value_or(0), 0) << text; }

    const RoverPartsManager& parts = RoverPartsManager::Instance();
    const GameLocationsManager& locations = GameLocationsManager::Instance();
    const RewardRoadManager& road = RewardRoadManager::Instance();
    const Backend::SubGameConfig& config = CoreData::ServerGameConfig();
    const Tables::AllTables& tables = Tables::TableHelper::AllTables();
    const Texts chinese = ReadTexts(Paths::ChineseSimplified_json);
    const Texts english = ReadTexts(Paths::English_json);
};

TEST_F(ContentRulesTest, BothLanguagesHaveTheSameTagsAndPlaces) {
    for (const auto& [tag, text] : chinese) {
        // ExpectText looks tags up in lower case, so one with a capital would never be found.
        EXPECT_EQ(tag, ToLower(tag));
        EXPECT_NE(text, "") << tag;
        EXPECT_TRUE(english.contains(tag)) << tag;
    }
    for (const auto& [tag, text] : english) {
        EXPECT_NE(text, "") << tag;
        // A fixed Chinese text is its own key.
        EXPECT_TRUE(chinese.contains(tag) || !IsAscii(tag)) << tag;
        // Places are compared because a text with {1} in one language and not in the other would
        // lose or misplace a value. Where the key is itself the Chinese text, its own places are
        // the measure.
        EXPECT_EQ(Places(text), Places(chinese.contains(tag) ? chinese.at(tag) : tag)) << tag;
    }
}

TEST_F(ContentRulesTest, EveryTagThatTheCodeMakesHasAText) {
    using namespace Presets::TextPresets;
    // The enums are walked rather than listed, so a new member without a text fails here. The
    // prefixes below must be those with which the game builds its tags.
    for (const auto text : EnumValues<InGameText>()) ExpectText(EnumName(text));
    for (const auto currency : EnumValues<CurrencyTypes>()) ExpectText(EnumName(currency));
    for (const auto difficulty : EnumValues<Difficulty>()) ExpectText(EnumName(difficulty));
    for (const auto reason : EnumValues<RaceEndReason>()) ExpectText("raceendreason_" + EnumName(reason));
    for (const auto property : EnumValues<Property>()) {
        ExpectText("roverpartproperties_" + EnumName(property));
        ExpectText("description_" + EnumName(property));
    }
    for (const auto& tips : {RaceFinishTips, PilotDownTips, FuelEmptyTips, MissingCargoTips}) {
        for (const std::string& tip : tips) ExpectText(tip);
    }
}

TEST_F(ContentRulesTest, EveryIdThatTheCodeNamesExists) {
    // Find gives nothing for an unknown id, so an id renamed in the documents alone fails here.
    for (const char* id : {kFirstWheel, "part_terra_turbine_basic", "part_terra_gyroscope_basic", "part_ice_chainsaw",
                           "part_ice_gyroturbine"}) {
        ExpectPart(id);
    }
    for (const char* id : GameConfig::SportPackParts) ExpectPart(id);
    for (const char* id : {"part_xmas_wheel_snowman", "part_xmas_wheel_deer", "part_xmas_cockpit"}) ExpectPart(id);
    // Chests draw every part of a reached biome, so the exclusive parts need biomes without a planet.
    for (const char* id : GameConfig::SportPackParts) EXPECT_EQ(parts.GetGameItemByID(id).Biome(), BiomeType::Speed);
    for (const char* id : {"part_xmas_wheel_snowman", "part_xmas_wheel_deer", "part_xmas_cockpit"}) {
        EXPECT_EQ(parts.GetGameItemByID(id).Biome(), BiomeType::Xmas);
    }
    for (const char* id : {"snowmen_helm", "snowmen_chest", "snowmen_pants", "hacked_helm"}) {
        ExpectSkin(std::string("pilot_skin_") + id);
    }
    for (const char* id : {ConstructorHintsManager::HINT_BOX, ConstructorHintsManager::HINT_ENERGY_CONTROL}) {
        EXPECT_TRUE(ConstructorHintsManager::Instance().Find(id)) << id;
    }
}

TEST_F(ContentRulesTest, EveryKindOfPartHasOneToShow) {
    // A part that plays each behaviour of the rover, so that none is left without a way into the game.
    const std::pair<const char*, const char*> kinds[] = {{"starter cockpit", "part_terra_cockpit_basic"},
                                                         {"ice cockpit", "part_ice_cockpit"},
                                                         {"acid cockpit", "part_acid_cockpit"},
                                                         {"battery", "part_terra_battery_basic"},
                                                         {"speed battery", "part_speedpack_battery"},
                                                         {"repair kit", "part_cave_repair_kit"},
                                                         {"cargo bomb", "pp_bomb"},
                                                         {"wheel", kFirstWheel},
                                                         {"big wheel", "part_sand_wheel_big"},
                                                         {"sticky wheel", "part_cave_wheel_sticky"},
                                                         {"multi wheel", "part_acid_wheel_multi"},
                                                         {"track wheel", "part_cave_track"},
                                                         {"turbo", "part_terra_turbine_basic"},
                                                         {"auto turbo", "part_acid_autoturbo"},
                                                         {"nitro", "part_ice_nitro"},
                                                         {"propeller", "part_sand_propeller"},
                                                         {"exhaust", "part_sand_exhaust"},
                                                         {"turbo broom", "part_acid_broom"},
                                                         {"chainsaw", "part_ice_chainsaw"},
                                                         {"damper", "part_sand_damper"},
                                                         {"gyro", "part_terra_gyroscope_basic"},
                                                         {"gyro platform", "part_speedpack_platform"},
                                                         {"gravity", "part_acid_gravity"},
                                                         {"lamp", "part_cave_lamp"},
                                                         {"frame", "part_terra_frame_basic"}};
    for (const auto& [kind, id] : kinds) EXPECT_TRUE(parts.Find(id)) << "No " << kind << " " << id;

    // The first planet's chests can give each rarity.
    std::set<RarityType> rarities;
    // Cargo packages share this list with the parts, so they are passed over; a rarity found only
    // on cargo would not help.
    for (const auto* part : parts.GetAllPartsByBiome(BiomeType::Terra)) {
        if (!RoverPartsManager::IsPackage(*part)) rarities.insert(part->Rarity());
    }
    using enum RarityType;
    // A set keeps the order of the enum, and the match is exact, so no further rarity may occur on
    // the first planet.
    EXPECT_THAT(rarities, ElementsAre(Common, Rare, Epic));
}

TEST_F(ContentRulesTest, PartsHaveEveryValueAtEveryLevel) {
    for (const auto& [id, part] : parts.AllRoverParts()) {
        SCOPED_TRACE(id);
        // ASSERT leaves the whole test, not just this turn of the loop: the lookups below need the
        // part in the configuration.
        ASSERT_TRUE(config.PartsConfig.contains(id));
        ASSERT_NE(part->Rarity(), RarityType::Legendary);
        EXPECT_TRUE(id.starts_with(RoverPartsManager::IsPackage(*part) ? "pp_" : "part_"));
        ExpectNameAndDescription(*part);
        ExpectSprite(part->IconModelElement());
        EXPECT_TRUE(parts.HasProperty(id, Property::Mass) && parts.HasProperty(id, Property::Health));
        EXPECT_GE(part->FirstAmount(), 1);
        // The stored copies of a new owner, and those that each level adds in the garage, start from here.
        EXPECT_EQ(APIExtension::CalculatePartAmount(config, id, part->FirstLevel()), part->FirstAmount());
        // The -1 makes a missing first level fail as well as one that adds copies.
        EXPECT_EQ(part->Amount().ValueOr("lvl_0", -1), 0);
        // Amount is marked exactly where the levels can bring a part above one copy; a mark
        // without copies, or copies without a mark, both fail.
        EXPECT_EQ(parts.HasProperty(id, Property::Amount), parts.PartMaxCount(id) > 1);
        for (int level = 0; level <= parts.PartMaxLevel(id); ++level) {
            EXPECT_TRUE(part->Amount().contains(RoverPartsManager::LevelKey(level))) << level;
            const CompositeResource& price = parts.GetLevelPrice(id, level);
            // The keys must be coins and nothing else: a price with a second currency would fail
            // even though coins were there too.
            EXPECT_THAT(price.CurrencyItems().Keys(), ElementsAre(CurrencyTypes::COINS));
            EXPECT_GT(price.Cards(), 0);
            for (const Property property : parts.GetProperties(id, true)) {
                // ToolbarComponent is excused from having a value above 0.
                if (property == Property::ToolbarComponent) continue;
                EXPECT_GT(parts.GetPropertyValue(id, property, level), 0) << EnumName(property) << " at " << level;
            }
        }
    }
}

TEST_F(ContentRulesTest, ExtrasAndModifiersChangeSomethingAndSayWhat) {
    for (const auto& [id, extra] : config.ExtraPartsConfig) {
        SCOPED_TRACE(id);
        EXPECT_EQ(parts.ExtraPartProperties().at(id), extra.GetProperties());
        // Both the service and the garage read the price, each in its own way; one currency reads the same in both.
        EXPECT_THAT(extra.Cost, testing::MatchesRegex("r_(coins|crystals|keycards) [0-9]+"));
        EXPECT_GT(parts.GetPartExtraValues(id).Price.Price(), 0);
        ExpectText("extra_header_" + id);
        ExpectText("extra_description_" + id);
    }
    for (const auto& [id, modifiers] : config.PartsModifiersConfig) {
        ExpectPart(id);
        // One place for each modifier, so a part with two needs {0} and {1} in its header. A tag
        // that is missing altogether makes at throw, which fails the test as well.
        EXPECT_EQ(Places(chinese.at("multiplier_header_" + id)).size(), modifiers.GetProperties().size()) << id;
    }
}

TEST_F(ContentRulesTest, FivePlanetsHaveEightMissionsEach) {
    std::vector<BiomeType> biomes;
    for (const auto* location : locations.GetAllSortedLocations()) {
        SCOPED_TRACE(location->ID());
        biomes.push_back(location->Biome());
        // The biome is pushed first, so the size is the planet's number counted from 1: the first
        // in the order must be l1, the fifth l5.
        EXPECT_EQ(location->ID(), "l" + std::to_string(biomes.size()));
        EXPECT_LT(location->Gravity(), 0);
        EXPECT_EQ(location->MissionsCount(), 8);
        EXPECT_EQ(location->CompanyMissions().size(), 8u);
        ExpectNameAndDescription(*location);
        ExpectSprite(location->MissionSprite());
        for (const auto* mission : location->CompanyMissions()) {
            const std::string& id = mission->ID();
            SCOPED_TRACE(id);
            // GetPositionInLocation counts from 1, so the third mission of l2 must be l2_m3.
            EXPECT_EQ(id, location->ID() + "_m" + std::to_string(locations.GetPositionInLocation(id)));
            EXPECT_EQ(mission->MaxStars(), 3);
            EXPECT_GT(mission->Length(), 0);
            EXPECT_EQ(config.Missions.at(id).FirstWinReward, "r_keycards 1");
            EXPECT_EQ(config.Missions.at(id).ThreeStarsReward, "r_keycards 1");
            for (const std::string& cargo : mission->PartPackagesIDs()) {
                EXPECT_TRUE(parts.Find(cargo) && RoverPartsManager::IsPackage(*parts.Find(cargo))) << cargo;
            }
        }
    }
    using enum BiomeType;
    EXPECT_THAT(biomes, ElementsAre(Terra, Sand, Cave, Ice, Acid));
}

TEST_F(ContentRulesTest, AStageOfTheStarRoadHoldsOneThing) {
    // The star counts must rise, and both roads must have the same ones, since a stage of the bar
    // is full only when its free and its paid reward are claimed under the same count.
    EXPECT_TRUE(std::ranges::is_sorted(config.RewardsRoad.Keys()));
    EXPECT_EQ(config.RewardsRoadPrem.Keys(), config.RewardsRoad.Keys());
    using testing::MatchesRegex;
    // MatchesRegex takes the whole text, so a stage with two things, such as "r_coins
    // 10;c_cave_lamp 1", fails although each half would pass.
    const auto goods = MatchesRegex("r_(coins|crystals|keycards) [0-9]+|c_[a-z_]+ [0-9]+");
    // The packs for which the reward window has a chest.
    const auto pack = MatchesRegex("pp_part_pack_(basic|free|sand|cave|ice)");
    for (const auto& [stars, text] : config.RewardsRoad) {
        // A free stage may also open the first mission of planets 2 to 5; l1_m1 is not among them,
        // for a new player has it already.
        EXPECT_THAT(text, AnyOf(goods, pack, MatchesRegex("m_l[2-5]_m1"))) << stars;
        if (!text.starts_with(CompositeResourceTokens::PartPack)) continue;
        // A pack that the player gets is opened with the keycards of its row.
        const std::string id = text.substr(CompositeResourceTokens::PartPack.size());
        EXPECT_TRUE(config.PartPacks.contains(id) && tables.partPack.Has("name", id)) << stars << " " << id;
    }
    for (const auto& [stars, text] : config.RewardsRoadPrem) EXPECT_THAT(text, goods) << stars;
}

TEST_F(ContentRulesTest, TheFreeStarRoadOpensEveryPlanetAndGivesAllItsParts) {
    CompositeResource all;
    // Adds the rewards of the whole road into one, so that a part's cards may stand at any stage.
    for (const auto& [stars, reward] : road.StarRoadResources()) all = all + reward;

    // The most stars that the planets before the current one can give: with 8 missions of 3 stars
    // each it is 0, 24, 48, 72 and 96 as the loop goes on. The first planet must therefore open
    // with no stars at all, and the sum grows only after the check, so a planet cannot count on
    // its own stars.
    int starsWithinReach = 0;
    for (const auto* location : locations.GetAllSortedLocations()) {
        SCOPED_TRACE(location->ID());
        EXPECT_LE(location->StarsForOpen(), starsWithinReach);
        if (location->GetPrevLocation()) {
            EXPECT_EQ(config.RewardsRoad.ValueOr(location->StarsForOpen()), "m_" + location->ID() + "_m1");
        }
        starsWithinReach += 3 * location->MissionsCount();
        for (const auto* part : parts.GetAllPartsByBiome(location->Biome())) {
            // Parts that the new player starts with need no cards from the road.
            if (RoverPartsManager::IsPackage(*part) || Progress().IsRoverPartOwn(part->ID())) continue;
            EXPECT_TRUE(all.RoverPartCards().contains(part->ID())) << part->ID();
        }
    }
    // After the loop the sum covers all five planets, 120 stars, and the road may not ask for
    // more.
    EXPECT_LE(road.MaxStars(), starsWithinReach);
}

TEST_F(ContentRulesTest, SkinsAndHintsHaveTheirPicturesAndTexts) {
    std::set<std::string> outfits;
    for (const auto& [id, skin] : SkinsManager::Instance().GameDataItems()) {
        // An id is the outfit's name, an underscore and the slot, as in pilot_skin_snowmen_helm.
        // Cutting at the last underscore leaves the outfit, pilot_skin_snowmen.
        EXPECT_TRUE(id.ends_with("_" + ToLower(EnumName(skin->SkinClothes())))) << id;
        outfits.insert(id.substr(0, id.rfind('_')));
        ExpectText(skin->LocalizationName());
        ExpectSprite(skin->Icon());
        for (const auto& limb : skin->GetSkinPartDataItem()) ExpectSprite(limb.Model);
        for (const auto& detail : skin->GetSkinPartDetailItem()) ExpectSprite(detail.Model);
    }
    // The wardrobe finds the pieces of an outfit by its name.
    for (const std::string& outfit : outfits) {
        // Each name contains itself, so the count is at least 1. A 2 would mean that one outfit's
        // name lies within another's, and a search by name would mix their pieces.
        EXPECT_EQ(std::ranges::count_if(outfits, [&](const auto& other) { return Contains(other, outfit); }), 1);
    }
    for (const auto* hint : ConstructorHintsManager::Instance().AllHints()) {
        SCOPED_TRACE(hint->ID());
        ExpectText(hint->ID());
        EXPECT_FALSE(hint->Frames().empty());
        for (const std::string& frame : hint->Frames()) ExpectSprite(frame);
        if (!hint->Sticker().empty()) ExpectSprite(hint->Sticker());
        EXPECT_TRUE(hint->MissionApearing().empty() || GameMissionsManager::Instance().Find(hint->MissionApearing()));
    }
}

TEST_F(ContentRulesTest, TheShopsRowsNameGoodsThatExist) {
    for (const auto& row : tables.partPack.Data) {
        SCOPED_TRACE(row.Name);
        const auto& pack = PartPacksManager::Instance().GetGameItemByID(row.Name);
        ExpectNameAndDescription(pack);
        ExpectLabel(row.DisplayName);
        EXPECT_EQ(pack.ContainsParts(), row.Parts);
        EXPECT_TRUE(locations.Find(row.Location));
        EXPECT_GT(row.Cost * row.BoxCount, 0);
        for (const std::string& id : row.Parts) ExpectPart(id);
    }
    // The other way round: a pack in the configuration without a row in the table would go
    // unnoticed by the loop above.
    for (const auto& [id, pack] : config.PartPacks) EXPECT_TRUE(tables.partPack.Has("name", id)) << id;
    for (const auto& row : tables.exchangeProduct.Data) {
        EXPECT_TRUE(row.ExchangeTypeRow() && row.Cost > 0 && row.Count > 0) << row.Name;
        ExpectSprite(row.Icon);
        ExpectLabel(row.Header);
    }
    // One of the three may carry the whole reward; a row that gives nothing fails.
    for (const auto& row : tables.adConfig.Data) EXPECT_GT(row.Coins + row.Crystals + row.Keycards, 0) << row.Name;
    for (const auto& row : tables.sound.Data) {
        EXPECT_TRUE(exists(Testing::ContentFolder() / "sound" / row.Folder / row.Clip)) << row.Clip;
    }
}

TEST_F(ContentRulesTest, EveryOfferHasItsGoodsAndItsOwnCountOfAdverts) {
    using namespace AllTableExtension;
    EXPECT_EQ(GameConfig::AdCounts().size(), tables.iapProduct.Data.size());
    for (const auto& row : tables.iapProduct.Data) {
        // Says two things at once: rows with ids up to 7 are crystals, and no later row is. The
        // loop below relies on it when it reads Arg as an amount.
        EXPECT_EQ(row.IapTypeRow()->Enum() == Tables::EnumIapType::Crystals, row.Id <= 7) << row.Name;
        ExpectLabel(row.Lab);
        ExpectLabel(row.ProductName);
    }
    for (int id = 1; id <= 7; ++id) {
        const auto& row = tables.FindTableIapProductById(id);
        ExpectAmount(row.Arg);
        ExpectSprite(row.Arg2);
        EXPECT_TRUE(ParseInt(row.Arg3)) << row.Name;
    }
    const auto &pass = GetStartPassProduct(tables), &first = GetFirstPackProduct(tables);
    const auto &proto = GetProtoPackProduct(tables), &fresh = GetNewPeoplePackProduct(tables);
    // The rows use their arguments differently: the last two packs keep part ids, split by bars,
    // in Arg and begin their amounts at Arg2.
    for (const std::string& amount : {pass.Arg, pass.Arg2, first.Arg, first.Arg2, first.Arg3, proto.Arg2, proto.Arg3,
                                      fresh.Arg2, fresh.Arg3, fresh.Arg4}) {
        ExpectAmount(amount);
    }
    for (const std::string& id : Split(proto.Arg + "|" + fresh.Arg, '|')) ExpectPart(id);
    // The full-price row is shown, but the discounted one is granted.
    const auto& full = GetNewPeoplePackProductOriginal(tables);
    // tie compares the four fields in turn without copying them, so a change to one row has to be
    // made in the other as well.
    EXPECT_EQ(std::tie(full.Arg, full.Arg2, full.Arg3, full.Arg4),
              std::tie(fresh.Arg, fresh.Arg2, fresh.Arg3, fresh.Arg4));
}

TEST_F(ContentRulesTest, EveryDailySaleCanBeFilledAndPricedOnTheFirstPlanet) {
    std::set<std::pair<int, std::string>> offered;
    for (const auto& row : tables.dailySales.Data) {
        SCOPED_TRACE(row.Name);
        // emplace gives false when the pair is there already, so the same item may come in two
        // groups but not twice in one.
        EXPECT_TRUE(offered.emplace(row.GroupId, row.SaleItem).second) << "A day's sales are told apart by their item";
        const auto& item = *row.SaleItemRow();
        const auto& cost = *row.CostRow();
        // Cards keep their amount in Arg2 and need a cost for each of three rarities, while other
        // goods keep it in Arg1 and need one cost. The continue keeps the two apart.
        if (item.ReawrdTypeRow()->Enum() != Tables::EnumDailyRewardType::card) {
            ExpectAmount(item.Arg1);
            EXPECT_TRUE(cost.ResCostTypeRow());
            continue;
        }
        ExpectAmount(item.Arg2);
        EXPECT_TRUE(cost.CommonCostTypeRow() && cost.RareCostTypeRow() && cost.EpicCostTypeRow());
        // Without a first-planet part of this rarity, a new player's sale would have no card to
        // offer.
        EXPECT_TRUE(std::ranges::any_of(parts.GetAllPartsByBiome(BiomeType::Terra), [&](const auto* part) {
            return !RoverPartsManager::IsPackage(*part) && part->Rarity() == AllTableExtension::GetPartRarityType(item);
        }));
    }
}

TEST_F(ContentRulesTest, AnyWeekOfAgendasReachesAllSixGifts) {
    constexpr int kLastGift = 300;
    for (const auto& row : tables.agenda.Data) {
        SCOPED_TRACE(row.Name);
        const TaskTypes type = AllTableExtension::ToTaskTypes(row);
        EXPECT_THAT(type, AnyOf(TaskTypes::CompleteMission, TaskTypes::FullHealth, TaskTypes::TimeMission));
        ExpectText("agenda_name_" + EnumName(type));
        ExpectText("agenda_details_" + EnumName(type));
        // Equal both ways: a timed task needs a time, and another kind may not carry one.
        EXPECT_EQ(type == TaskTypes::TimeMission, row.Timer > 0);
        EXPECT_EQ(locations.MissionIdMappingLocation().ValueOr(row.MissionId), row.Location);
        // Each row is measured as if a whole week were made of it. If every row passes, any mix of
        // rows reaches 300 as well, so it does not matter which ones a week draws.
        EXPECT_GE(row.Medals * GameConfig::AGENDA_COUNT_EVERY_WEEK, kLastGift);
    }
    // A player who has only the first planet still needs a full week of tasks from it.
    EXPECT_GE(std::ranges::count(tables.agenda.Data, "l1", &Tables::TableAgenda::Location),
              GameConfig::AGENDA_COUNT_EVERY_WEEK);

    bool hasWeekWithoutSkins = false;
    for (const auto& row : tables.adgendaReward.Data) {
        const auto gifts = row.GiftRows();
        // Rows are compared by address, so the same gift twice shrinks the set. A null among them
        // is refused too.
        const std::set distinct(gifts.begin(), gifts.end());
        EXPECT_TRUE(distinct.size() == 6 && !distinct.contains(nullptr)) << row.Name;
        for (const std::string& skin : AllTableExtension::GetSkins(row)) ExpectSkin(skin);
        hasWeekWithoutSkins |= AllTableExtension::GetSkins(row).empty();
    }
    EXPECT_TRUE(hasWeekWithoutSkins) << "A player who owns every outfit needs gifts too";
}

TEST_F(ContentRulesTest, ANewPlayerCanRaceAtOnceAndFinishTheTutorial) {
    // The first profile is read from its document, while Progress holds what the loading made of
    // it; the checks below use both.
    const auto first = Backend::ProfileJson::Read(Content::ReadText(Paths::profile_json), Paths::profile_json);
    EXPECT_THAT(Progress().CompanyMissions().Value().Keys(), ElementsAre("l1_m1"));
    EXPECT_EQ(first.company_mission_selected, "l1_m1");
    EXPECT_THAT(first.active_pilot_skin, testing::IsSubsetOf(first.available_pilot_skins));
    std::set<std::string> outfits;
    std::set<SkinPartClothes> slots;
    for (const std::string& id : first.active_pilot_skin) {
        outfits.insert(id.substr(0, id.rfind('_')));
        slots.insert(SkinsManager::Instance().GetGameItemByID(id).SkinClothes());
    }
    EXPECT_EQ(outfits.size(), 1u) << "The pilot starts in one whole outfit";
    // Three slots, all different, since a set drops a second piece for the same slot.
    EXPECT_EQ(slots.size(), 3u);

    for (const auto& part : first.rover_parts) {
        EXPECT_GE(Progress().CardCount(part.ID), 1) << part.ID;
        EXPECT_EQ(part.count, parts.GetGameItemByID(part.ID).FirstAmount()) << part.ID;
        EXPECT_LE(std::ranges::count(first.garage_1, part.ID, &Backend::SubclassRoverModelElement::ID), part.count);
    }
    // A multiset, because a second cockpit must be seen: the rover needs exactly one.
    std::multiset<RoverPartCategories> fitted;
    std::vector<std::string> cargo;
    for (const auto& element : first.garage_1) {
        fitted.insert(parts.GetGameItemByID(element.ID).PartCategory());
        // What is built in but not owned must be cargo, and exactly the first mission's, in the
        // same order.
        if (!Progress().IsRoverPartOwn(element.ID)) cargo.push_back(element.ID);
    }
    EXPECT_EQ(fitted.count(RoverPartCategories::Cockpit), 1u);
    EXPECT_TRUE(fitted.contains(RoverPartCategories::Battery));
    EXPECT_EQ(cargo, GameMissionsManager::Instance().GetGameItemByID("l1_m1").PartPackagesIDs());

    EXPECT_THAT(first.seemed_parts, testing::Contains(kFirstWheel));
    const CompositeResource& upgrade = parts.GetLevelPrice(kFirstWheel, 1);
    EXPECT_EQ(CardsManager::GetNeededCardsCount(kFirstWheel, upgrade.Cards()), 0);
    // The tutorial waits until the wheel's upgrade can be paid, so the first race's coins must be enough.
    const std::string& firstTrack = GameMissionsManager::Instance().GetGameItemByID("l1_m1").PrefabName();
    const std::string trackKey = "tracks/" + firstTrack;
    int coins = GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS).Balance().Value();
    for (const JsonReader& object : JsonReader::Parse(Content::ReadText(trackKey), trackKey)["objects"].Items()) {
        // An object without a look counts as a plain coin, and its count is added to what the
        // player starts with; coins of another look are left out of the sum.
        if (object["kind"].String() == "coins" && object["look"].String("coin") == "coin")
            coins += object["count"].Int();
    }
    EXPECT_GE(coins, upgrade.CurrencyItems().ValueOr(CurrencyTypes::COINS));
    EXPECT_EQ(parts.GetGameItemByID(kFirstWheel).Amount().at("lvl_1"), 1);
}

}  // namespace
