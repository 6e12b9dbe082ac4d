/*
 * Builds small table documents from JSON text and checks lookups by key, links between rows and
 * the errors for cells that cannot be used. The first four tests read the result of
 * `AllTables::Build` directly; the last goes through the shared `TableHelper` and restarts the
 * engine to get back to a state with nothing loaded.
 */
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/codec.h"
#include "engine/base/json_reader.h"
#include "support/engine_test.h"

using namespace Quarn;
using namespace Quarn::Tables;
using testing::ElementsAre;

namespace {

// Table and column names differ in letter case, which the lookups must ignore. Row `week` has one
// blank link, and `broken` links to a name that no item has.
constexpr char kGifts[] = R"({
    "adgendaReward": {"Data": [
        {"Id": 1, "Name": "week", "Medals50": "hat", "Medals100": "coins", "Medals150": " ", "Medals300": "suit"},
        {"Id": 2, "Name": "broken", "Medals50": "nothing"}]},
    "ADGENDAREWARDITEM": {"data": [
        {"id": 7, "name": "coins", "coins": 50, "unknown": true},
        {"Id": 8, "Name": "hat", "Skins": {"Names": ["helm"]}},
        {"Id": 9, "Name": "suit", "Skins": {"Names": ["chest", "pants"]}}]},
    "giftList": {"Data": [{"Code": "hello", "GiftItem": [{"ItemType": "coin", "Count": 5}]}]}})";

using TablesTest = Testing::EngineTest;

TEST_F(TablesTest, FindsRowsByEachKeyWhateverTheLetterCaseOfTheColumns) {
    const auto tables = AllTables::Build(kGifts);
    EXPECT_EQ(tables->FindTableAdgendaRewardItemById(7).Coins, 50);
    EXPECT_EQ(tables->FindTableAdgendaRewardItemByName("coins").Crystals, 0);
    EXPECT_EQ(tables->FindTableGiftListByCode("hello").GiftItem.at(0).Count, 5);
    EXPECT_TRUE(tables->HasTableValue("adgendaReward", "id", 2));
    EXPECT_FALSE(tables->HasTableValue("noTable", "id", 2));
    // ID 1 exists in `adgendaReward` but not in this table, and the next line asks for a table
    // that the document lacks altogether.
    EXPECT_THROW(tables->FindTableAdgendaRewardItemById(1), std::out_of_range);
    EXPECT_THROW(tables->FindTableAgendaById(1), std::out_of_range);
}

TEST_F(TablesTest, ABlankLinkIsNoRowAndAnUnknownOneIsAnError) {
    // Links are resolved against the tables built last, so following one before any `Build` is an
    // error.
    EXPECT_THROW(AllTables::GetLink("adgendaRewardItem", "name", "hat"), std::logic_error);
    const auto tables = AllTables::Build(kGifts);
    const TableAdgendaReward& week = tables->FindTableAdgendaRewardByName("week");
    EXPECT_EQ(week.Medals150Row(), nullptr);
    EXPECT_THAT(AllTableExtension::GetSkins(week), ElementsAre("helm", "chest", "pants"));
    // The document was built without complaint; a dangling link is noticed when it is followed.
    EXPECT_THROW(tables->FindTableAdgendaRewardByName("broken").Medals50Row(), std::out_of_range);
    // Row 7 exists but is not a `TableAgenda`, and a row of another type comes back as null.
    EXPECT_THAT(AllTables::GetLink<TableAgenda>("adgendaRewardItem", "id", std::vector{7}), ElementsAre(nullptr));
}

TEST_F(TablesTest, TrustsTheIndexesThatADocumentBrings) {
    const auto tables = AllTables::Build(
        R"({"agenda": {"Data": [{"Id": 1, "Name": "a"}, {"Id": 2, "Name": "b"}], "IntKeys": {"id": {"1": 1}}}})");
    // The index sends ID 1 to position 1, which is row `b`, although row `a` holds that ID. Keys
    // without an index of their own are not filled in, so the name lookup fails.
    EXPECT_EQ(tables->FindTableAgendaById(1).Name, "b");
    EXPECT_THROW(tables->FindTableAgendaByName("a"), std::out_of_range);
}

TEST_F(TablesTest, NamesTheCellThatCannotBeUsed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"agenda": {"Data": [{"Id": 1}, {"Id": 1}]}})", "allInOne: agenda.Data[1].id"},
        {R"({"agenda": {"Data": [{"Id": 1, "Medals": "many"}]}})", R"(allInOne: the entry "agenda.Data[0].Medals")"}};
    for (const auto& [json, place] : cases) {
        EXPECT_THAT([&] { AllTables::Build(json); },
                    testing::ThrowsMessage<Engine::DocumentError>(testing::HasSubstr(place)));
    }
}

TEST_F(TablesTest, LoadsOnceAndAlsoFromBase64) {
    TableHelper::CreateAllTable(Engine::Codec::ToBase64(kGifts), true);
    TableHelper::Build();
    EXPECT_EQ(TableHelper::AllTables().FindTableAdgendaRewardById(1).Name, "week");

    RestartEngine();
    Corvane::TableTool::Config::Current().LoadMode = Corvane::TableTool::LoadMode::Addressable;
    EXPECT_THROW(TableHelper::AllTables(), std::logic_error);
    // Must be announced before the load runs, as the failing load logs this error.
    log.ExpectError("请重新导表生成对应的TableTool");
    const Engine::Operation load = TableHelper::BuildAsync();
    RunFrames();
    EXPECT_FALSE(load.Succeeded());
}

}  // namespace
