// Skins, the star road, hints, the tutorial, packs and offers.

#include "core/time/time_manager.h"
#include "data/catalogue/part_packs_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/currency_manager.h"
#include "data/id_lists.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_adapters.h"
#include "data/service/local_service.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/enum_names.h"
#include "engine/base/format.h"

using namespace Engine;
using namespace Quarn::Backend;
using namespace Quarn::GameCurrency;
using namespace Quarn::IdLists;

namespace Quarn::Data {

// The service receives the outfit as passed, while the live copy merges it slot by slot: slots
// that the argument leaves out keep what was worn, and an entry for None is skipped.
void UserProgress::ChangePilotSkin(const Outfit& outfit) {
    LocalService::ProfileChangePilotSkin(outfit);
    Outfit worn = _outfit.Value();
    for (const auto& [slot, skinId] : outfit) {
        if (slot != SkinPartClothes::None) worn[slot] = skinId;
    }
    _outfit.Force(std::move(worn));
}

bool UserProgress::HasStarPass() const {
    return BoolPlayerPref::Get(BoolPrefKey::PayStarPass);
}

bool UserProgress::IsStarResourceGiven(int stars, bool isPremRoad) const {
    return Holds((isPremRoad ? _claimedPremiumStages : _claimedStages).Value(), stars);
}

UserProgress::Answer UserProgress::GetStarroadReward(int stars) {
    return ClaimStage(stars, LocalService::ProfileGetStarroadReward(stars), _claimedStages);
}

UserProgress::Answer UserProgress::GetStarroadPremReward(int stars) {
    return ClaimStage(stars, LocalService::ProfileGetStarroadPremReward(stars), _claimedPremiumStages);
}

// The answer is an argument, so the service has already been asked when this runs. The claimed
// list then decides whether the live state follows: for a stage already listed the answer is
// returned with nothing applied, so a repeated claim does not pay twice here.
UserProgress::Answer UserProgress::ClaimStage(int stars, Answer answer, Observable<Numbers>& claimed) {
    if (AddOnce(claimed.Edit(), stars)) {
        ApplyProfileAndResponseReward(answer, false);
        UpdateAvailablePartPacks(answer.StoredProfile().available_part_packs);
    }
    return answer;
}

// Balances and card counts are overwritten with the stored totals, not added to, so running this
// twice leaves the same numbers. Wallet ids that name no currency are passed over.
void UserProgress::RereadStageClaims() {
    const Profile& stored = LocalService::ProfileService();
    _claimedStages.Set(stored.opened_stars_rewards);
    _claimedPremiumStages.Set(stored.opened_stars_prem_rewards);
    UpdateAvailablePartPacks(stored.available_part_packs);
    for (const auto& [id, count] : stored.wallet) {
        if (const auto type = ParseEnumIgnoringCase<CurrencyTypes>(id))
            CurrencyManager::SetCurrency({count, *type}, true);
    }
    // Only the cards that the running game could load: an entry that the catalogue lacks stays stored alone.
    std::vector<SubclassCardInfo> cards;
    for (const SubclassCardInfo& entry : stored.part_cards) {
        if (RoverPartsManager::Instance().Find(entry.ID)) cards.push_back(entry);
    }
    ApplyCardsInfo(cards);
}

// The live list is the gate: a hint already in it returns before the service call. Watchers are
// told last, when the service has the hint too.
void UserProgress::OpenHint(const std::string& hintId) {
    if (!AddOnce(_openedHints.Edit(), hintId)) return;
    LocalService::ProfileOpenHint(hintId);
    _openedHints.Announce();
}

void UserProgress::ViewHint(const std::string& hintId) {
    if (!AddOnce(_viewedHints.Edit(), hintId)) return;
    LocalService::ProfileViewHint(hintId);
    _viewedHints.Announce();
}

void UserProgress::AddTutorialStep(int step) {
    if (AddOnce(_tutorialSteps.Edit(), step)) LocalService::ProfileAddTutorialStep(step);
}

// The live list is rebuilt from nothing, so a pack missing from the argument disappears. If an id
// comes twice the first entry wins: end times 100 and 200 for one pack leave 100.
void UserProgress::UpdateAvailablePartPacks(const std::vector<SubclassPartPacks>& packs) {
    ById<DateTime>& available = _availablePacks.Edit();
    available.clear();
    for (const auto& [id, endTime] : packs) {
        if (!available.contains(id)) available.Add(id, DateTime(std::chrono::seconds(endTime)));
    }
    // Written after the loop, so that this fixed time replaces whatever end time the list held for
    // the pack.
    available[PartPacksManager::SPEED_PACK] = TimeManager::HumanityStartDateTime;
}

UserProgress::Answer UserProgress::GetPartPacksReward(const Ids& packIds, bool free) {
    Answer answer = LocalService::ProfileGetPartPacksReward(packIds, free);
    if (!free) {
        // Costs are summed per entry, so an id listed twice is charged twice: costs of 20, 20 and
        // 50 make one withdrawal of 90.
        int price = 0;
        for (const std::string& id : packIds)
            price += Tables::TableHelper::AllTables().FindTablePartPackByName(id).Cost;
        CurrencyManager::AddCurrency({-price, CurrencyTypes::KEYCARDS}, true);
    }
    ApplyProfileAndResponseReward(answer, true);
    return answer;
}

UserProgress::Answer UserProgress::GetSpecialPartPacksReward(const std::string& packId) {
    // Only the first currency of the first price is charged, and a pack without one is charged
    // nothing here.
    const auto price = PartPacksManager::Instance().GetGameItemByID(packId).FirstPrice().FirstCurrency();
    Answer answer = LocalService::ProfileGetSpecialPartPacksReward(packId);
    if (price) CurrencyManager::AddCurrency(*price * -1, true);
    ApplyProfileAndResponseReward(answer, true);
    return answer;
}

void UserProgress::ExchangeCurrency(const std::string& productName) {
    const auto& product = Tables::TableHelper::AllTables().FindTableExchangeProductByName(productName);
    const std::optional<CurrencyTypes> goods = AllTableExtension::GetExchangedCurrency(product);
    // Stands before the service call, so an unhandled type throws before the exchange has touched
    // the stored profile or the live balances.
    if (!goods) throw std::invalid_argument(Format("未处理的类型:{0}", product.ExchangeType));
    LocalService::ProfileExchangeCurrency(productName);
    CurrencyManager::AddCurrency({-product.Cost, CurrencyTypes::CRYSTALS}, false);
    CurrencyManager::AddCurrency({product.Count, *goods}, false);
}

void UserProgress::MarkOfferAsShowed(const std::string& offerId) {
    if (!_shownOffers.Value().contains(offerId)) _shownOffers.Edit().Add(offerId, TimeManager::RealUtcTime());
}

// The second test works once the chest's cards are counted in: a stock equal to the added amount
// means there was none before. With 5 added, a count of 5 is new and 8 is not. The contains check
// matters because CardCount gives 0 for an unknown part, which would match an AddedValue of 0.
bool UserProgress::IsNewItemInChest(const UI::PartCardUIAdapter& cards) const {
    return cards.IsNew || (_cards.Value().contains(cards.ID) && CardCount(cards.ID) == cards.AddedValue);
}

}  // namespace Quarn::Data
