// Whatever the player does, the live progress must be what the next start would load.

#include <set>

#include "data/catalogue/reward_road_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/config/game_config.h"
#include "data/profile/profile_json.h"
#include "data/progress_test.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/format.h"
#include "engine/base/random.h"

using namespace Engine;
using namespace Quarn;
using namespace Quarn::Backend;
using namespace Quarn::Data;
using namespace Quarn::GameCurrency;
using namespace Testing;
using enum CurrencyTypes;

namespace {

// An even pick among the 14 moves gives each about 36 tries, which leaves room for those that are
// often closed to the player.
constexpr int kOperations = 500;

/// With the balances of this moment.
std::set<std::string> Describe(const UserProgress& progress) {
    // A set makes the order of the containers irrelevant, and each line carries its own id, so a
    // mismatch shows exactly which entries differ.
    std::set<std::string> lines;
    // The balances come from the shared CurrencyManager and not from the progress passed in, so
    // two descriptions taken at different moments may differ in them.
    for (const CurrencyTypes type : EnumValues<CurrencyTypes>()) lines.insert(Format("{0} {1}", type, Balance(type)));
    for (const auto& [id, cards] : progress.PartCards().Value())
        lines.insert(Format("{0} cards {1}", id, cards->Value()));
    for (const auto& [id, part] : progress.RoverParts().Value()) {
        lines.insert(Format("{0} level {1} copies {2} extra {3}", id, part->Level.Value(), part->Count.Value(),
                            part->Extra.Value()));
    }
    for (const std::string& id : progress.AvailablePilotSkins().Value()) lines.insert("owns " + id);
    for (const auto& [slot, id] : progress.PilotSkin().Value()) lines.insert("wears " + id);
    for (const auto& [id, mission] : progress.CompanyMissions().Value()) {
        lines.insert(Format("{0} stars {1} completed {2}", id, mission->Stars, mission->IsCompleted));
    }
    lines.insert("chosen " + progress.ActiveCompanyMissionID().Value());
    return lines;
}

/// Each move tells whether it was open to the player.
class RandomPlayTest : public ProgressTest, public testing::WithParamInterface<int> {
public:
    bool Win() {
        WinMission(AnyMission(), _dice.Range(3000, 9000), _dice.Range(0, 400));
        return true;
    }
    bool Leave() {
        const CurrencyItem collected(_dice.Range(0, 50), COINS);
        Progress().ExitFromCompanyMission(AnyMission(), {500}, collected, {_dice.Range(0.0f, 150.0f), 0});
        // The same amount goes to the exit and to CurrencyManager. If the two differed, the live
        // balance would part from the stored one.
        CurrencyManager::AddCurrency(collected, true);
        return true;
    }
    bool Choose() {
        Progress().ChangeCompanyMission(AnyMission());
        return true;
    }
    bool Continue() {
        if (CurrencyManager::NeedMoreMoney(LocalService::kCheckpointPrice)) return false;
        // The price is taken from the live balance here, as a negative amount, next to the call
        // that uses the checkpoint; both belong to one move.
        CurrencyManager::AddCurrency(LocalService::kCheckpointPrice * -1, true);
        Progress().UseCheckpoint();
        return true;
    }
    bool Bonus() {
        // COINS stands twice in the list, so the live and the stored side must treat a repeated
        // currency alike.
        Progress().AdGetDoubleCurrencies({{_dice.Range(0, 900), COINS}, {_dice.Range(0, 40), KEYCARDS}, {7, COINS}});
        Progress().GetByteDanceShareReward({{_dice.Range(0, 30), CRYSTALS}});
        return true;
    }
    bool Upgrade() {
        const std::string id = AnyPart();
        if (!Progress().IsUpgradeByCardsAvailable(id) || !Progress().IsUpgradeByCurrenciesAvailable(id)) return false;
        Progress().UpgradePart(id);
        return true;
    }
    bool BuyExtra() {
        const std::string id = Pick(Catalogue().AllRoverPartsExtra().Keys());
        // The pick covers every part that has an extra, owned or not, so ownership is tested first
        // and the price is looked up only for an owned part.
        if (!Progress().IsRoverPartOwn(id) || CurrencyManager::NeedMoreMoney(Catalogue().GetPartExtraValues(id).Price))
            return false;
        Progress().UpgradePartExtra(id);
        return true;
    }
    bool Look() {
        // The part may have been seen already. The repeated call must then pay nothing, on either
        // side.
        Progress().MakePartSeemed(AnyPart(), GameConfig::GetSeemPartReward(RarityType::Common));
        return true;
    }
    bool ClaimStage() {
        // The stage may be out of reach or already claimed. The move still counts as played,
        // because a refused claim must leave both sides equal too.
        const int stars = Pick(RewardRoadManager::Instance().StarRoadResources().Keys());
        if (_dice.Value() < 0.5f) {
            Progress().GetStarroadReward(stars);
        } else {
            Progress().GetStarroadPremReward(stars);
        }
        return true;
    }
    bool OpenPack() {
        const auto pack = Pick(Tables::TableHelper::AllTables().partPack.Data);
        // The pack is free when the keycards do not cover all its boxes: at a cost of 10 and 3
        // boxes, 29 keycards make it free and 30 pay for it.
        const bool free = Balance(KEYCARDS) < pack.Cost * pack.BoxCount;
        Progress().GetPartPacksReward(UserProgress::Ids(static_cast<std::size_t>(pack.BoxCount), pack.Name), free);
        return true;
    }
    bool Exchange() {
        const auto product = Pick(Tables::TableHelper::AllTables().exchangeProduct.Data);
        if (Balance(CRYSTALS) < product.Cost) return false;
        Progress().ExchangeCurrency(product.Name);
        return true;
    }
    bool Dress() {
        const auto& skin = *Pick(SkinsManager::Instance().GameDataItems().Values());
        // The skin is granted first, so that the player owns what the next call puts on.
        GiveReward("ps_" + skin.ID());
        Progress().ChangePilotSkin({{skin.SkinClothes(), skin.ID()}});
        return true;
    }
    bool GiveStars() {
        Progress().SetMissionStar({{AnyMission(), _dice.Range(0, 4)}});
        // The STARS balance is derived from the stars of all missions, so it has to be set again
        // after one of them changes.
        CurrencyManager::SetCurrency({Progress().CollectedStars().Value(), STARS}, true);
        return true;
    }
    bool Cheat() {
        const std::string id = Pick(Catalogue().GetAllParts(true))->ID();
        Progress().UnlockPart({id});
        // Leaves the part at most a few cards below its maximum, so that later packs and rewards
        // run into the limit.
        Progress().SetPartCard(id, LocalService::GetMaxCardCount(id) - _dice.Range(0, 5));
        Progress().SetCurrency({_dice.Range(0, 9000), COINS});
        return true;
    }

protected:
    template <class Item>
    Item Pick(const std::vector<Item>& items) {
        // Returns a copy, so the result does not depend on the temporary list that Keys() hands
        // over. The list must not be empty.
        return items[_dice.Index(items.size())];
    }

private:
    static const RoverPartsManager& Catalogue() { return RoverPartsManager::Instance(); }
    std::string AnyMission() { return Pick(Progress().CompanyMissions().Value().Keys()); }
    std::string AnyPart() { return Pick(Progress().RoverParts().Value().Keys()); }

    // All choices of a run draw from this one source. An additional draw anywhere shifts every
    // choice after it, so the same seed then plays a different game.
    RandomSource _dice{static_cast<std::uint64_t>(GetParam())};
};

// Each step makes one random move, then builds a second UserProgress from the stored text and
// compares it with the live one, without restarting.
TEST_P(RandomPlayTest, TheLiveProgressAlwaysEqualsTheStoredOne) {
    using Play = RandomPlayTest;
    const std::vector<std::pair<std::string, bool (Play::*)()>> moves{
        {"win", &Play::Win},           {"leave", &Play::Leave},       {"choose", &Play::Choose},
        {"continue", &Play::Continue}, {"bonus", &Play::Bonus},       {"upgrade", &Play::Upgrade},
        {"extra", &Play::BuyExtra},    {"look", &Play::Look},         {"stage", &Play::ClaimStage},
        {"pack", &Play::OpenPack},     {"exchange", &Play::Exchange}, {"dress", &Play::Dress},
        {"stars", &Play::GiveStars},   {"cheat", &Play::Cheat}};

    std::set<std::string> played;
    for (int step = 0; step < kOperations; ++step) {
        const auto [name, move] = Pick(moves);
        if ((this->*move)()) played.insert(name);
        // Described before the second progress is built, so that nothing its construction does to
        // the shared balances can reach the live side.
        const std::set<std::string> live = Describe(Progress());
        const UserProgress loaded(ProfileJson::Read(StoredText(), "stored profile"));
        // Stops at the first difference, since later steps would only build on it; the message
        // names the move that caused it.
        ASSERT_THAT(live, testing::ContainerEq(Describe(loaded))) << "after step " << step << ", " << name;
    }
    // Every move must have been open at least once, or the run proves nothing about it. Changing
    // the odds, the seeds or kOperations can break this.
    EXPECT_EQ(played.size(), moves.size());

    // The steps above compare with a copy; this compares with a real restart, so the description
    // has to be taken before it.
    const std::set<std::string> beforeQuitting = Describe(Progress());
    Restart();
    EXPECT_THAT(Describe(Progress()), testing::ContainerEq(beforeQuitting));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2));

}  // namespace
