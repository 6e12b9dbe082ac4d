#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds/part_kinds.h"
#include "data/catalogue/catalogue_kinds.h"
#include "data/currency/currency_item.h"
#include "data/profile/profile.h"
#include "data/service/answers.h"
#include "data/service/reason.h"
#include "engine/base/ordered_map.h"
#include "engine/reactive/event.h"
#include "engine/storage/preferences.h"

namespace Quarn {
struct AdSaleState;
struct DailySaleItemState;
}  // namespace Quarn

namespace Quarn::UI {
class RewardWindowConfig;
}

/// Stands in for a game server: it owns the stored profile, and has one operation for each lasting change.
///
/// An operation without a `save` argument saves before it answers, unless its comment says otherwise. Each is one
/// flush, and one that throws has changed nothing. None checks that a balance suffices, and none touches the live
/// progress: the caller mirrors the answer with `UserProgress::ApplyProfileAndResponseReward`, and takes prices from
/// the live balance itself. References to the profile's entries hold until the next operation.
namespace Quarn::Backend::LocalService {

using Ids = std::vector<std::string>;
using Amounts = std::vector<GameCurrency::CurrencyItem>;
using CountsById = Engine::OrderedMap<std::string, int>;

inline constexpr char KEY_SERVICE_PROFILE[] = "##lumo_key_service_profile";

// The stored document

/// The live record.
Profile& ProfileService();
/// Reads the stored profile, or on the first start the shipped one. A stored text that is not a whole and sound
/// profile is kept under another key, and the backup's, or else the first profile, takes its place. Then `Loaded`
/// tells what the player has yet to hear of: nothing, or the profile replaced by the backup's, or afresh, at this
/// load or at an earlier one that ended before they were told (the note `kProfileNote`, stored with the change).
void Load();
const Engine::Event<Engine::Preferences::Found>& Loaded();
inline constexpr char kProfileNote[] = "profile";
/// Called once the start that loaded the profile has reached the garage or a race: only then has it proved good enough
/// to become the backup, which a damaged profile must never replace. Only the first call after each `Load` does it.
void MarkStartGood();
void Save();

/// Makes all that happens while it lives one flush of the profile and the preferences. When an exception leaves it,
/// both are put back. Use it to store a claim's mark together with its goods, and never keep one across frames.
class Transaction {
public:
    Transaction();
    ~Transaction();

private:
    Engine::Preferences::FlushScope _flush;
    int _exceptionsAtStart;
    Profile _before;
};

// Rewards

/// Stores the reward, and edits it to say what was stored: each part and currency once, and the cards that a full part
/// refused moved to `part_cards_over` and paid as coins.
void AddRewardToProfile(Reward& reward, Reason reason, bool save);
/// Reads pieces such as "r_coins 10-c_terra_wheel_basic 2-m_l2_m1". Throws `std::invalid_argument` for a missing or
/// malformed amount, and for amounts of one thing that add up beyond an int.
Reward PaseToRewards(std::string_view text);

// Missions

/// `curTimes` are hundredths of a second, and `currencies` what was collected on the track, which is stored but is not
/// part of the answer's reward.
ProfileAndRewardResponse ProfileFinishCompanyMission(const std::string& missionID, const std::vector<int>& curTimes,
                                                     const Amounts& currencies, Engine::Vec2 realPosition);
/// The answer's reward is what was collected.
ProfileAndRewardResponse ProfileExitFromCompanyMission(const std::string& missionID, const std::vector<int>& curTimes,
                                                       const Amounts& currencies, Engine::Vec2 curPosition);
/// Also takes the last mission's packages off the stored rover.
ProfileRequest ProfileChangeCompanyMission(const std::string& missionId);

/// Null for a locked mission.
SubclassMissionProgress* TryGetMissionProgress(const std::string& missionId);
bool HasMissionProgress(const std::string& missionId);
/// A new entry that is not added to the profile.
SubclassMissionProgress CreateMissionProgress(const std::string& missionId);
/// Does not save.
SubclassMissionProgress& CreateOrGetMissionProgress(const std::string& missionId);
int CalculateTotalStars();
SubclassMissionProgress UnlockMission(const std::string& missionId, bool save);
std::vector<SubclassMissionProgress> UnlockMissions(const Ids& missionIds, bool save);
std::vector<SubclassMissionProgress> SetMissionStar(const CountsById& stars, bool save);

// The rover, hints and the tutorial

ProfileRequest ProfileSaveRoverConstruction(const StoredRover& rover);
/// A text that differs whenever the construction does.
std::string GetGarageJSON(const StoredRover& rover);
ProfileRequest ProfileViewHint(const std::string& hintId);
void ProfileOpenHint(const std::string& hintId);
void ProfileAddTutorialStep(int step);

// The wallet. A stored balance stops at zero, as the live one does.

/// Adds a signed amount, and reports it to the analytics.
void ModifyCurrency(const SubclassCurrency& currency, Reason reason, bool save);
SubclassCurrency SetCurrency(const SubclassCurrency& currency, bool save);
SubclassCurrency SetCurrency(const GameCurrency::CurrencyItem& currency);
/// Neither saves.
SubclassCurrency& CreateOrGetCurrency(const std::string& id);
SubclassCurrency& CreateOrGetCurrency(CurrencyTypes type);
ProfileRequest ProfileExchangeCurrency(const std::string& tableName);
void CrystalRefuelEnergy();
/// What it costs to go on from a checkpoint.
inline constexpr GameCurrency::CurrencyItem kCheckpointPrice{3, CurrencyTypes::CRYSTALS};
/// Takes `kCheckpointPrice` from the stored wallet, as the window has taken it from the balance, so that a restart does
/// not give it back. It is not for a continue that was earned otherwise.
ProfileRequest ProfileUseCheckpoint();
/// Changes nothing.
ProfileRequest ProfileUseRefuel();

// Cards and parts

/// The cards that all levels of a part take. Throws for a legendary one.
int GetMaxCardCount(RarityType rarity);
int GetMaxCardCount(const std::string& partId);
/// The cards that the part can still take.
int GetRemainCount(const std::string& partId);
/// Both throw `std::out_of_range` when the profile has no such entry.
SubclassCardInfo& GetCardInfo(const std::string& partId);
SubclassPartInfo& GetPartInfo(const std::string& partId);
/// Null for a locked part.
SubclassPartInfo* TryGetPartData(const std::string& partId);
bool HasPartData(const std::string& partId);
Ids GetLockParts(const Ids& parts);
Ids GetUnlockParts(const Ids& parts);
/// Whether all of them are unlocked.
bool IsUnlock(const Ids& parts);
/// Neither saves.
SubclassCardInfo& CreateOrGetPartCards(const std::string& partId);
SubclassPartInfo& CreateOrGetRoverPart(const std::string& partId);
/// Adds cards without a limit; the first unlocks the part.
void ModifyCardInfo(const SubclassCardInfo& info, bool save);
SubclassCardInfo SetCardInfo(const std::string& partId, int count, bool save);
std::vector<SubclassCardInfo> SetCardInfos(const CountsById& counts, bool save);

/// The entries of the parts that were asked for.
struct UnlockedParts {
    std::vector<SubclassPartInfo> parts;
    std::vector<SubclassCardInfo> cards;
};
/// Each gets at least one card.
UnlockedParts UnlockPart(const std::string& partId, bool save);
UnlockedParts UnlockParts(const Ids& partIds, bool save);

/// These three do nothing for a locked part, and the last two nothing the second time.
ProfileRequest ProfileUpgradePart(const std::string& roverPartID);
ProfileRequest ProfileOpenExtraPartProp(const std::string& roverPartID);
ProfileAndRewardResponse ProfileGetSeemedPartReward(const std::string& roverPartID,
                                                    const GameCurrency::CurrencyItem& reward);

// Part packs

/// Opens one box for each id, and answers with one reward for each. Throws when a box has nothing to draw from.
ProfileAndRewardResponse ProfileGetPartPacksReward(const Ids& partPackIds, bool free);
bool HasAvailablePartPack(const std::string& packId);

// Skins

void AddSkinToProfile(const std::string& skinId, bool save);
/// The slots that are not named keep their skins.
ProfileRequest ProfileChangePilotSkin(const Engine::OrderedMap<SkinPartClothes, std::string>& pilotSkin);

// The star road. A stage that was claimed before answers without a reward.

ProfileAndRewardResponse ProfileGetStarroadReward(int stars);
ProfileAndRewardResponse ProfileGetStarroadPremReward(int stars);
void MarkRoadStarDone(int star, bool save);
void MarkRoadStarPremDone(int star, bool save);

// Offers and sales. The caller decides whether one has been earned; a second call grants it again.

ProfileAndRewardResponse PayStarPass();
ProfileAndRewardResponse PayFirstPack();
ProfileAndRewardResponse PayNewPeoplePack();
ProfileAndRewardResponse PayProtoPack();
/// `config` gets a new configuration that shows the amount.
ProfileAndRewardResponse ReceiveIAPCurrencyItem(CurrencyTypes type, int count,
                                                std::shared_ptr<UI::RewardWindowConfig>& config);
/// Throws when the pack has no card left to give.
ProfileAndRewardResponse BuySportPack();
ProfileAndRewardResponse ClaimAdSaleReward(const AdSaleState& state);
/// `cardCount` gets the cards that were bought, or 0.
ProfileAndRewardResponse BuyDailySalesProduct(const DailySaleItemState& state, int& cardCount);
ProfileAndRewardResponse ProfileGetAgendaReward(int agendaID);
ProfileAndRewardResponse ProfileGetAgendaGift(int agendaRewardID);
/// Also marks the code as used.
ProfileAndRewardResponse RedeemCustomGift(Reward reward, const std::string& code);
ProfileAndRewardResponse ProfileAdGetDoubleCurrencies(const Amounts& currencies);
ProfileAndRewardResponse ProfileGetByteDanceShareReward(const Amounts& currencies);

// The prize wheel

/// How a pack of bells was obtained: for crystals, as the day's gift, or for an advert.
enum class ApplyBuyBellsType { Cry, Free, Ad };
inline constexpr GameCurrency::CurrencyItem kBellPackPrice{15, CurrencyTypes::CRYSTALS};

/// `count` is the price of the spin, as a negative amount. `rewardIndex` gets the sector.
ProfileAndRewardResponse ProfileGetXmas2023RouletteReward(CurrencyTypes type, int count, int& rewardIndex);
/// Draws a sector of `WheelDatas`.
int GetRandomWheelReward();
ProfileAndRewardResponse ProfileGetXmasBellReward(int count, ApplyBuyBellsType type);

// Requests for which the local service has no content. None of them saves.

ProfileRequest ProfileGetDailyDealsConfig();
ProfileRequest ProfileGetWeeklyOfferConfig();
ProfileRequest ProfileWeeklyOfferUpdate(const std::string& offerId);
ProfileRequest ProfileUnlockAgendaSlot(const std::string& slotId);
ProfileAndRewardResponse ProfileGetDailyDealsReward(const std::string& dealId);
ProfileAndRewardResponse ProfileGetUpdateReward();
ProfileAndRewardResponse ProfileGetSpecialPartPacksReward(const std::string& partPackId);
/// These two empty their field of the profile.
ProfileRequest ProfileGetAgendasConfig();
ProfileRequest ProfileGetShopConfig();

}  // namespace Quarn::Backend::LocalService
