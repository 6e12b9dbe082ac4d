#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/kinds/part_kinds.h"
#include "data/currency/currency_item.h"
#include "engine/base/ordered_map.h"
#include "engine/reactive/event.h"

namespace Quarn::Backend {
struct SubclassCardInfo;
}

/// The rules and switches that are built into the game, as against those of the game configuration document. Times are
/// in seconds.
namespace Quarn::GameConfig {

// What the channel allows.

bool IsMiniGame();
/// Whether the garage has hints.
bool HintValid();
/// Whether races have ghosts.
bool ReplayValid();
/// Whether sound goes through the web-audio player.
bool UseH5Audio();
/// Whether the settings offer gift codes.
bool CanExchange();

/// On the content host.
std::string REMOTE_AUDIO_URL();
std::string GIFT_LIST_CONFIG_URL();

// Cheat mode.

bool IsCheat();
void SetIsCheat(bool isCheat);
const Engine::Event<>& OnCheatModeChanged();
void NoticeOnCheatModeChanged();

// Cards.

/// How many cards a pack gives of a part that the player has.
struct CardProb {
    RarityType Rarity;
    float MinProb;
    float MaxProb;
    int MinCount;
    int MaxCount;

    /// Both ends included.
    int RandomCount() const;
};

inline constexpr std::array<CardProb, 3> CardProbs{{
    {RarityType::Common, 0, 0.61f, 15, 20},
    {RarityType::Rare, 0.61f, 0.95f, 10, 15},
    {RarityType::Epic, 0.95f, 1, 1, 5},
}};

/// Throws for a rarity without odds.
const CardProb& GetCardProb(RarityType rarity);
/// For looking at a new part for the first time.
GameCurrency::CurrencyItem GetSeemPartReward(RarityType rarity);

// Agendas and sales.

inline constexpr int AGENDA_COUNT_EVERY_WEEK = 15;
inline constexpr std::int64_t AGENDA_RESET_TIME = 604800;
inline constexpr char AGENDA_OPEN_MISSION[] = "l1_m5";
/// What is left of an agenda period, at most, once everything is claimed.
inline constexpr float AGENDA_CLEAR_MODIFY_TIME = 1800;
inline constexpr std::int64_t DAILY_SALE_RESET_TIME = 86400;
inline constexpr std::int64_t AD_SALE_RESET_TIME = 86400;

// Refuelling and sharing a race.

inline constexpr GameCurrency::CurrencyItem REFUEL_ENERGY_COST_CRYSTALS{6, CurrencyTypes::CRYSTALS};
inline constexpr float AD_REFUEL_ENERGY_FACTOR = 0.3f;
inline constexpr float CRYSTAL_REFUEL_ENERGY_FACTOR = 0.6f;
inline constexpr int BYTE_DANCE_SHARE_COIN = 30;
inline constexpr char BYTE_DANCE_SHARE_TITLE[] = "Brassmoor";
inline constexpr char BYTE_DANCE_SHARE_TOPICS[] = "Brassmoor";

// Offers.

/// The adverts that earn an offer, by the `ProductId` of its `iapProduct` row.
const Engine::OrderedMap<std::string, int>& AdCounts();

/// A one-time offer is valid until it has been granted.
bool FirstPackIsValid();
bool NewPeoplePackIsValid();
bool ProtoPackIsValid();

inline constexpr bool NewPlayer = false;
inline constexpr std::int64_t NEW_PEOPLE_PACK_DURATION = 86400;
/// When the new-player discount began, since 1970.
std::int64_t NewPeoplePackAppearTime();
void SetNewPeoplePackAppearTime(std::int64_t time);
/// What is left of the discount by the network's clock.
float GetNewPeoplePackCountDown();
bool NewPeoplePackInDiscountedTime();

/// How often the garage has opened in this run.
int BackMenuCount();
void SetBackMenuCount(int count);
const Engine::Event<>& OnBackMenuCountChanged();

// The sport pack.

inline constexpr GameCurrency::CurrencyItem SportPackCost{200, CurrencyTypes::CRYSTALS};
inline constexpr std::array SportPackParts{"part_speedpack_wheel", "part_speedpack_battery", "part_speedpack_cockpit",
                                           "part_speedpack_platform", "part_speedpack_turbine"};

/// The cards that a draw gives of a part that the player has.
int GetSportPackPartCardCountAfterUnlock(const std::string& partId);
/// Whether none of its parts can take another card.
bool SportPackAllClear();
/// Nothing when the pack is all clear.
std::optional<Backend::SubclassCardInfo> RandomSportPackReward();

}  // namespace Quarn::GameConfig
