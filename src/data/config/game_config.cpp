/*
 * Answers the game's rule questions from three sources: tables fixed at compile time, switches in
 * the player's stored preferences, and state kept for one run. The channel checks build on one
 * another, and the discount functions all derive from one start time. The sport pack functions
 * share one test, the remaining card count of a part, so the pack is all clear exactly when a draw
 * has nothing to give.
 */
#include "data/config/game_config.h"

#include "core/settings.h"
#include "core/time/ntp.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "sdk/config/app_config.h"
#include "sdk/lumo_sdk.h"

using namespace Engine;
using Lumo::AppChannel;
using Lumo::AppConfig::CHANNEL;

namespace Quarn::GameConfig {
namespace {

constexpr int kCoinsForSeeingAPart = 5;
/// By rarity.
constexpr std::array kSportPackCardsAfterUnlock{45, 20, 8, 5};
/// By the ids of the crystal offers' rows, from 1.
constexpr std::array kAdvertsForCrystals{1, 2, 4, 6, 8, 12, 16};

// State that is not written to the preferences here. The discount's start is the UTC time at which
// this object is built, until `SetNewPeoplePackAppearTime` replaces it.
struct RunState {
    Event<> cheatModeChanged;
    Event<> backMenuCountChanged;
    int backMenuCount = 0;
    std::int64_t newPeoplePackAppearTime = static_cast<std::int64_t>(DateTimeExtension::TotalSeconds(Time::UtcNow()));
};

struct AdvertPrices {
    AdvertPrices() {
        using namespace AllTableExtension;
        const Tables::AllTables& tables = Tables::TableHelper::AllTables();
        byProduct = {{GetStartPassProduct(tables).ProductId, 4},
                     {GetProtoPackProduct(tables).ProductId, 3},
                     {GetFirstPackProduct(tables).ProductId, 2},
                     {GetNewPeoplePackProduct(tables).ProductId, 2},
                     {GetNewPeoplePackProductOriginal(tables).ProductId, 3}};
        // Row ids start at 1 while the array starts at 0: row 1 takes 1 advert, and row 7, the
        // last, takes 16. Each number in the array therefore needs a row in the table.
        int row = 1;
        for (const int adverts : kAdvertsForCrystals)
            byProduct.Add(tables.FindTableIapProductById(row++).ProductId, adverts);
    }

    OrderedMap<std::string, int> byProduct;
};

// Nothing is put between the two pieces, so `path` brings its own leading slash.
std::string OnContentHost(const char* path) {
    return Settings::Text("content.host") + path;
}

}  // namespace

bool IsMiniGame() {
    // The ByteDance iOS channel is a mini game that does not use web audio, so it is named here
    // and not in `UseH5Audio`. It still loses hints and replays.
    return UseH5Audio() || CHANNEL() == AppChannel::ByteDanceMiniGameIOS;
}

bool HintValid() {
    return !IsMiniGame();
}

bool ReplayValid() {
    return !IsMiniGame();
}

bool UseH5Audio() {
    const AppChannel channel = CHANNEL();
    return channel == AppChannel::WeChat || channel == AppChannel::OppoMini || channel == AppChannel::VivoMini;
}

bool CanExchange() {
    return Lumo::LumoSdk::Instance().CanGift() && CHANNEL() != AppChannel::IOSInland;
}

std::string REMOTE_AUDIO_URL() {
    return OnContentHost("/Games/brassmoor/audio");
}

std::string GIFT_LIST_CONFIG_URL() {
    return OnContentHost("/Games/brassmoor/giftList.json");
}

bool IsCheat() {
    return BoolPlayerPref::Get(BoolPrefKey::CheatMode);
}

// Stores the switch only; `NoticeOnCheatModeChanged` raises the event and has to be called
// separately.
void SetIsCheat(bool isCheat) {
    BoolPlayerPref::Set(BoolPrefKey::CheatMode, isCheat, true);
}

const Event<>& OnCheatModeChanged() {
    return PerRun<RunState>().cheatModeChanged;
}

void NoticeOnCheatModeChanged() {
    PerRun<RunState>().cheatModeChanged.Raise();
}

int CardProb::RandomCount() const {
    // The upper bound of `Range` is exclusive, hence the 1: a common card asks for 15 to 21 and
    // gets at most 20.
    return Random().Range(MinCount, MaxCount + 1);
}

const CardProb& GetCardProb(RarityType rarity) {
    const auto row = std::ranges::find(CardProbs, rarity, &CardProb::Rarity);
    if (row == CardProbs.end()) throw std::out_of_range(Format("未找到稀有度配置:{0}", rarity));
    return *row;
}

GameCurrency::CurrencyItem GetSeemPartReward(RarityType) {
    return {kCoinsForSeeingAPart, CurrencyTypes::COINS};
}

const OrderedMap<std::string, int>& AdCounts() {
    return PerRun<AdvertPrices>().byProduct;
}

bool FirstPackIsValid() {
    return !BoolPlayerPref::Get(BoolPrefKey::PayFirstPack);
}

bool NewPeoplePackIsValid() {
    return !BoolPlayerPref::Get(BoolPrefKey::PayNewPeoplePack);
}

bool ProtoPackIsValid() {
    return !BoolPlayerPref::Get(BoolPrefKey::PayProtoPack);
}

std::int64_t NewPeoplePackAppearTime() {
    return PerRun<RunState>().newPeoplePackAppearTime;
}

void SetNewPeoplePackAppearTime(std::int64_t time) {
    PerRun<RunState>().newPeoplePackAppearTime = time;
}

float GetNewPeoplePackCountDown() {
    const auto end = static_cast<double>(NewPeoplePackAppearTime() + NEW_PEOPLE_PACK_DURATION);
    // The subtraction is done in double, since a float cannot hold present-day epoch seconds
    // exactly. With a start of 1000 the end is 87400: at 87000 there are 400 seconds left, and at
    // 90000 the result stays at 0.
    return static_cast<float>(std::max(0.0, end - NTP::Instance().NowTimeStamp()));
}

bool NewPeoplePackInDiscountedTime() {
    return GetNewPeoplePackCountDown() > 0;
}

int BackMenuCount() {
    return PerRun<RunState>().backMenuCount;
}

void SetBackMenuCount(int count) {
    RunState& state = PerRun<RunState>();
    // The new count is stored before the event is raised, so listeners already read it. Setting
    // the same count again raises nothing.
    if (std::exchange(state.backMenuCount, count) != count) state.backMenuCountChanged.Raise();
}

const Event<>& OnBackMenuCountChanged() {
    return PerRun<RunState>().backMenuCountChanged;
}

int GetSportPackPartCardCountAfterUnlock(const std::string& partId) {
    const RarityType rarity = Data::RoverPartsManager::Instance().GetGameItemByID(partId).Rarity();
    // The rarity's numeric value is the index, so the order of the array must match the enum; a
    // value beyond the fourth entry throws.
    return kSportPackCardsAfterUnlock.at(static_cast<std::size_t>(rarity));
}

bool SportPackAllClear() {
    return std::ranges::all_of(SportPackParts,
                               [](const char* id) { return Backend::LocalService::GetRemainCount(id) <= 0; });
}

std::optional<Backend::SubclassCardInfo> RandomSportPackReward() {
    std::vector<Backend::SubclassCardInfo> draws;
    for (const char* id : SportPackParts) {
        const int remain = Backend::LocalService::GetRemainCount(id);
        if (remain <= 0) continue;
        const bool owned = Data::CoreData::BasicUserProgress().IsRoverPartOwn(id);
        // A part not yet owned gives a single card. An owned one gives its rarity's count, cut to
        // what it can still take: 20 with 7 remaining gives 7.
        draws.push_back({id, owned ? std::min(GetSportPackPartCardCountAfterUnlock(id), remain) : 1});
    }
    // This has to come before the draw, which needs at least one entry to index.
    if (draws.empty()) return std::nullopt;
    return draws[Random().Index(draws.size())];
}

}  // namespace Quarn::GameConfig
