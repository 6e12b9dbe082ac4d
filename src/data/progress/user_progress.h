#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/kinds/part_kinds.h"
#include "core/time/date_time.h"
#include "data/catalogue/catalogue_kinds.h"
#include "data/currency/currency_item.h"
#include "data/profile/stored_rover.h"
#include "data/progress/notifier.h"
#include "data/progress/user_mission.h"
#include "data/progress/user_part.h"
#include "data/service/answers.h"
#include "engine/base/ordered_map.h"
#include "engine/reactive/event.h"
#include "engine/reactive/observable.h"

namespace Quarn::Backend {
struct SubclassMissionProgress;
struct SubclassPartInfo;
struct SubclassPartPacks;
}  // namespace Quarn::Backend

namespace Quarn::UI {
struct CurrencyUIAdapter;
struct PartCardUIAdapter;
}  // namespace Quarn::UI

namespace Quarn::Data::DataItem {
class RoverPilotSkinDataItem;
}

namespace Quarn::Data {

class CompositeResource;

/// The player's progress as the game sees it, from `CoreData::BasicUserProgress()`. Each change goes to the local
/// service first, and is mirrored here once it is stored. The balances are in `CurrencyManager`.
///
/// Collections grow without telling their subscribers, except where a comment says that they are announced.
class UserProgress {
public:
    template <class T>
    using Observable = Engine::Observable<T>;
    template <class T>
    using ById = Engine::OrderedMap<std::string, T>;
    using Ids = std::vector<std::string>;
    using Numbers = std::vector<int>;
    using Amounts = std::vector<GameCurrency::CurrencyItem>;
    using Missions = ById<std::shared_ptr<ProfileItems::UserMission>>;
    using Parts = ById<std::shared_ptr<ProfileItems::UserPart>>;
    using Cards = ById<std::shared_ptr<Observable<int>>>;
    using Outfit = Engine::OrderedMap<SkinPartClothes, std::string>;
    using Notifier = std::shared_ptr<const UI::INotifier>;
    using Answer = Backend::ProfileAndRewardResponse;

    /// Also refills the balances. An entry whose id is unknown or repeated is logged and left out.
    explicit UserProgress(const Backend::Profile& profile);
    UserProgress(const UserProgress&) = delete;
    UserProgress& operator=(const UserProgress&) = delete;

    // The player

    const std::string& UserID() const { return _userId; }
    int SessionIndex() const { return _sessionIndex; }
    const Observable<std::string>& PlayerName() const { return _playerName; }
    void ChangeProfileName(const std::string& name);
    int ADCounter() const { return _adCounter; }
    void SetADCounter(int count) { _adCounter = count; }
    void UpdateADCounter(const Backend::ProfileRequest& answer);
    DateTime ServerGMTTime() const { return _serverTime; }
    /// Server time minus device time.
    TimeSpan DeltaTime() const { return _deltaTime; }

    /// Gives the rewards that the local service has stored. `updateBar` moves the currency bars at once.
    void ApplyProfileAndResponseReward(const Answer& answer, bool updateBar);

    // Missions. Times are hundredths of a second.

    /// The unlocked ones. Announced when one is added, and after each sync.
    const Observable<Missions>& CompanyMissions() const { return _missions; }
    const Observable<std::string>& ActiveCompanyMissionID() const { return _activeMissionId; }
    /// The chosen mission; null outside the campaign.
    const ProfileItems::UserMission* CurrentMission() const;
    bool HasFirstMissionOnly() const;
    /// The stars of all missions.
    const Observable<int>& CollectedStars() const { return _collectedStars; }
    /// The total that the profile was shipped with.
    const Observable<int>& TtlStars() const { return _ttlStars; }

    bool IsMissionUnlocked(const std::string& missionId) const { return _missions.Value().contains(missionId); }
    bool IsMissionUnlocked(const DataItem::GameMissionDataItem& mission) const;
    bool IsLocationUnlocked(const DataItem::GameLocationDataItem& location) const;
    int GetLocationEarnedStars(const DataItem::GameLocationDataItem& location) const;
    /// Missions that are still locked do not count.
    bool IsAllLocationMissionsComplete(const DataItem::GameLocationDataItem& location) const;
    /// The id of the unlocked mission after the chosen one, or else of the chosen one.
    std::string GetNextMission() const;
    bool IsNextMissionOnUnlockedLocation() const;
    /// The preference whose presence says that the player has chosen the mission before.
    static std::string MissionVisitedKey(const std::string& missionId);
    /// Raised as a progress is built whose stored rover could not be used, so that the first rover takes its place
    /// until the player leaves the garage with it. The stored one stays until then, and so does the telling.
    static const Engine::Event<>& RoverReplaced();

    /// Also takes the old packages off the rover, and opens the mission's hints.
    void ChangeCompanyMission(const std::string& missionId, const std::function<void()>& callback = {});
    /// Ends the ghost's recording, stores the win and gives its rewards without moving the bars. The live balances of
    /// the collected `currency` and of the stars are the caller's to raise. `realPosition` is the farthest point.
    Answer FinishCompanyMission(const std::string& missionId, const Numbers& curTimes,
                                const GameCurrency::CurrencyItem& currency, Engine::Vec2 realPosition);
    /// The same for a race that ended any other way; `curPosition` is the farthest point.
    void ExitFromCompanyMission(const std::string& missionId, const Numbers& curTimes,
                                const GameCurrency::CurrencyItem& currency, Engine::Vec2 curPosition);
    /// Whether a run that was left is too short to be recorded.
    static bool IgnoredEndMission(int coins, Engine::Vec2 curPosition) { return curPosition.x < 1 && coins == 0; }
    /// Stores the price of a continue that was paid with crystals. The caller takes it from the live balance.
    void UseCheckpoint();
    void UseRefuel();
    /// Gives a race's reward again, without moving the bars.
    Answer AdGetDoubleCurrencies(const Amounts& currencies);
    Answer GetByteDanceShareReward(const Amounts& currencies);
    /// Takes over all but `IsCompleted` for the missions that are unlocked already, and adds the others.
    void SyncMissionProgress(const std::vector<Backend::SubclassMissionProgress>& entries);

    // The rover

    const Backend::StoredRover& Garage_1() const { return _garage; }
    const Backend::StoredRover& ActiveRoverConstruction() const { return _garage; }
    /// Stores nothing when it is unchanged.
    void SaveCompanyRoverConstruction(const Backend::StoredRover& rover);

    // Parts and cards

    /// The owned ones.
    const Observable<Parts>& RoverParts() const { return _parts; }
    /// All cards ever received, by part.
    const Observable<Cards>& PartCards() const { return _cards; }
    /// 0 for a part without an entry.
    int CardCount(const std::string& partId) const;
    const Observable<Ids>& SeemedParts() const { return _seemedParts; }

    bool IsRoverPartOwn(const std::string& partId) const { return _parts.Value().contains(partId); }
    /// Null for a part that is not owned.
    const ProfileItems::UserPart* GetRoverPartProgressByID(const std::string& partId) const;
    /// Owned, and below its highest level.
    bool IsPartUpgradable(const std::string& partId) const;
    bool IsUpgradeByCardsAvailable(const std::string& partId) const;
    bool IsUpgradeByCurrenciesAvailable(const std::string& partId) const;

    /// Takes the level's price from the stored and the live balances together.
    void UpgradePart(const std::string& partId);
    /// Takes the price itself.
    void UpgradePartExtra(const std::string& partId);
    /// Gives the reward once for each owned part, without moving the bar.
    void MakePartSeemed(const std::string& partId, const GameCurrency::CurrencyItem& reward);
    /// These three only mirror what is stored.
    void ApplyPartsInfo(const std::vector<Backend::SubclassPartInfo>& entries);
    void ApplyCardsInfo(const std::vector<Backend::SubclassCardInfo>& entries);
    void ApplyCurrency(const Backend::SubclassCurrency& currency);

    // Skins

    const Observable<Ids>& AvailablePilotSkins() const { return _ownedSkins; }
    /// What the pilot wears. Announced.
    const Observable<Outfit>& PilotSkin() const { return _outfit; }
    void ChangePilotSkin(const Outfit& outfit);

    // The star road. A stage is known by the stars it needs.

    const Observable<Numbers>& OpenedStarsRewards() const { return _claimedStages; }
    const Observable<Numbers>& OpenedStarsPremRewards() const { return _claimedPremiumStages; }
    bool HasStarPass() const;
    bool IsStarResourceGiven(int stars, bool isPremRoad) const;
    /// Both give the stage's reward the first time, without moving the bars.
    Answer GetStarroadReward(int stars);
    Answer GetStarroadPremReward(int stars);
    /// After a claim whose flush was put back, such as a stage whose chest could not be opened, takes the stages'
    /// marks, the balances and the cards from the store again, so that the running game does not keep what was never
    /// stored.
    void RereadStageClaims();

    // Hints and the tutorial

    /// Both are announced.
    const Observable<Ids>& OpenedHints() const { return _openedHints; }
    const Observable<Ids>& ViewedHints() const { return _viewedHints; }
    void OpenHint(const std::string& hintId);
    void ViewHint(const std::string& hintId);
    const Observable<Numbers>& TutorialSteps() const { return _tutorialSteps; }
    void AddTutorialStep(int step);

    // Packs, the exchange and offers

    /// With their end times.
    const Observable<ById<DateTime>>& AvailablePartPacks() const { return _availablePacks; }
    void UpdateAvailablePartPacks(const std::vector<Backend::SubclassPartPacks>& packs);
    /// Opens one box for each id. Takes the price and gives the cards, moving the bars.
    Answer GetPartPacksReward(const Ids& packIds, bool free);
    Answer GetSpecialPartPacksReward(const std::string& packId);
    /// Takes the crystals and gives the goods, without moving the bars.
    void ExchangeCurrency(const std::string& productName);

    const Observable<Ids>& AllInApps() const { return _allInApps; }
    void UpdateAllInApps(Ids offers) { _allInApps.Force(std::move(offers)); }
    const Observable<Numbers>& OpenedUpdateRewards() const { return _openedUpdateRewards; }
    /// When each offer was first shown.
    const Observable<ById<DateTime>>& ShownOffers() const { return _shownOffers; }
    /// For this run only.
    void MarkOfferAsShowed(const std::string& offerId);

    /// Whether a reward window marks the item as new.
    bool IsNewItemInChest(const UI::PartCardUIAdapter& cards) const;
    bool IsNewItemInChest(const UI::CurrencyUIAdapter&) const { return false; }
    bool IsNewItemInChest(const DataItem::RoverPilotSkinDataItem&) const { return true; }
    bool IsNewItemInChest(const DataItem::GameLocationDataItem&) const { return true; }

    // For the tester's console

    void SetMissionStar(const ById<int>& stars);
    void UnlockMissions(const Ids& missionIds);
    void UnlockPart(const Ids& partIds);
    void SetPartCard(const std::string& partId, int count) { SetPartCards({{partId, count}}); }
    void SetPartCards(const ById<int>& counts);
    void SetCurrency(const GameCurrency::CurrencyItem& currency);

    // Badges. A notifier reads this progress, so do not keep one.

    const ById<Notifier>& MissionsNotifiers() const { return _badges.missions; }
    /// By location id.
    const ById<Notifier>& BiomNotifiers() const { return _badges.locations; }
    const UI::INotifier& GlobalMissionsNotifier() const { return *_badges.allMissions; }
    const auto& PartsNotifiers() const { return _badges.parts; }
    const auto& PartCategoriesNotifiers() const { return _badges.categories; }
    const UI::INotifier& GlobalPartsNotifier() const { return *_badges.allParts; }
    const UI::INotifier& HintsNotifier() const { return *_badges.hints; }
    const UI::INotifier& StarRoadNotifier() const { return *_badges.starRoad; }
    /// The shop has no badges of this kind: the two maps are empty, and the notifier is null.
    const ById<Notifier>& OffersNotifiers() const { return _badges.none; }
    const ById<Notifier>& DailyDealsNotifiers() const { return _badges.none; }
    const UI::INotifier* GlobalShopNotifier() const { return nullptr; }

private:
    friend CompositeResource;

    struct Badges {
        ById<Notifier> missions;
        ById<Notifier> locations;
        Engine::OrderedMap<const DataItem::RoverPartDataItem*, Notifier> parts;
        Engine::OrderedMap<RoverPartCategories, Notifier> categories;
        ById<Notifier> none;
        Notifier allMissions;
        Notifier allParts;
        Notifier hints;
        Notifier starRoad;
    };

    void LoadMissions(const Backend::Profile& profile);
    void LoadGarage(const Backend::Profile& profile);
    void LoadSkins(const Backend::Profile& profile);
    /// Leaves out the parts that the catalogue lacks. Says whether the first rover took the place of one that could not
    /// be used.
    bool TakeRover(const Backend::StoredRover& rover);
    void LoadBalances(const Backend::Profile& profile);
    void InitMissionsNotifiers();
    void InitPartsNotifiers();

    void Receive(const CompositeResource& bundle, bool updateBar);
    /// Both add the entry when it is missing.
    ProfileItems::UserPart& OwnPart(const std::string& partId);
    Observable<int>& CardsOf(const std::string& partId);
    /// Null for a part that cannot be upgraded.
    const CompositeResource* NextLevelPrice(const std::string& partId) const;
    Answer ClaimStage(int stars, Answer answer, Observable<Numbers>& claimed);

    std::string _userId;
    int _sessionIndex;
    int _adCounter = 0;
    DateTime _serverTime;
    TimeSpan _deltaTime;
    Observable<std::string> _playerName;

    Observable<Missions> _missions;
    Observable<std::string> _activeMissionId;
    Observable<int> _collectedStars;
    Observable<int> _ttlStars;

    Backend::StoredRover _garage;
    Observable<Parts> _parts;
    Observable<Cards> _cards;
    Observable<Ids> _seemedParts;
    Observable<Ids> _ownedSkins;
    Observable<Outfit> _outfit;

    Observable<Numbers> _claimedStages;
    Observable<Numbers> _claimedPremiumStages;
    Observable<Ids> _openedHints;
    Observable<Ids> _viewedHints;
    Observable<Numbers> _tutorialSteps;
    Observable<ById<DateTime>> _availablePacks;
    Observable<Ids> _allInApps;
    Observable<Numbers> _openedUpdateRewards;
    Observable<ById<DateTime>> _shownOffers;

    Badges _badges;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Quarn::Data
