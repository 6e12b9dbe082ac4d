// Parts, cards and upgrades.

#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/currency_manager.h"
#include "data/id_lists.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"

using namespace Engine;
using namespace Quarn::Backend;
using namespace Quarn::GameCurrency;
using Quarn::Data::ProfileItems::UserPart;

namespace Quarn::Data {

// A part not yet owned is created at the catalogue's first level and amount, without its extra.
// The reference is to an object behind a shared pointer, so it stays valid when _parts grows.
UserPart& UserProgress::OwnPart(const std::string& partId) {
    if (const auto* owned = _parts.Value().Find(partId)) return **owned;
    const auto& item = RoverPartsManager::Instance().GetGameItemByID(partId);
    return *_parts.Edit().Add(partId, std::make_shared<UserPart>(item, item.FirstLevel(), item.FirstAmount(), false));
}

// The index operator leaves a null pointer for a new id, so the counter is made here on first use.
Observable<int>& UserProgress::CardsOf(const std::string& partId) {
    auto& cards = _cards.Edit()[partId];
    if (!cards) cards = std::make_shared<Observable<int>>();
    return *cards;
}

// Gives 0 for a part without a counter and does not create one; IsNewItemInChest relies on the
// entry staying absent.
int UserProgress::CardCount(const std::string& partId) const {
    const auto* cards = _cards.Value().Find(partId);
    return cards ? (*cards)->Value() : 0;
}

const UserPart* UserProgress::GetRoverPartProgressByID(const std::string& partId) const {
    return _parts.Value().ValueOr(partId).get();
}

bool UserProgress::IsPartUpgradable(const std::string& partId) const {
    const UserPart* part = GetRoverPartProgressByID(partId);
    return part && part->Level.Value() < RoverPartsManager::Instance().PartMaxLevel(partId);
}

// Null for a part that is not owned or is at its highest level. With a maximum of 5, level 4 gives
// the price of level 5, and level 5 gives null.
const CompositeResource* UserProgress::NextLevelPrice(const std::string& partId) const {
    if (!IsPartUpgradable(partId)) return nullptr;
    return &RoverPartsManager::Instance().GetLevelPrice(partId, GetRoverPartProgressByID(partId)->Level.Value() + 1);
}

bool UserProgress::IsUpgradeByCardsAvailable(const std::string& partId) const {
    const CompositeResource* price = NextLevelPrice(partId);
    return price && CardsManager::GetNeededCardsCount(partId, price->Cards()) == 0;
}

// A price without currencies passes, as all_of is true for an empty range. Cards are tested apart,
// and UpgradePart itself repeats neither test.
bool UserProgress::IsUpgradeByCurrenciesAvailable(const std::string& partId) const {
    const CompositeResource* price = NextLevelPrice(partId);
    return price && std::ranges::all_of(price->CurrencyItems(), [](const auto& cost) {
               return CurrencyManager::NeedMoreMoney(cost.second, cost.first) == 0;
           });
}

void UserProgress::UpgradePart(const std::string& partId) {
    UserPart& part = *_parts.Value().at(partId);
    // Must be looked up before UpLevel: at level 3 this is the price of level 4, while after the
    // step the same expression would ask for level 5.
    const CompositeResource& price = RoverPartsManager::Instance().GetLevelPrice(partId, part.Level.Value() + 1);
    LocalService::ProfileUpgradePart(partId);
    part.UpLevel();
    // The stored profile has paid; the live balance follows at once, so that whatever watches the wallet never sees
    // the two apart.
    for (const auto& [type, amount] : price.CurrencyItems()) CurrencyManager::AddCurrency({-amount, type}, true);
}

void UserProgress::UpgradePartExtra(const std::string& partId) {
    UserPart& part = *_parts.Value().at(partId);
    // A repeated call ends here, before the service call and the payment.
    if (part.Extra.Value()) return;
    const CurrencyItem price = RoverPartsManager::Instance().GetPartExtraValues(partId).Price;
    LocalService::ProfileOpenExtraPartProp(partId);
    part.UnlockExtra();
    CurrencyManager::AddCurrency(price * -1, true);
}

void UserProgress::MakePartSeemed(const std::string& partId, const CurrencyItem& reward) {
    if (!IsRoverPartOwn(partId) || IdLists::Holds(_seemedParts.Value(), partId)) return;
    const Answer answer = LocalService::ProfileGetSeemedPartReward(partId, reward);
    // Listed before the reward is applied, so a call made in reaction to the reward stops at the
    // check above.
    _seemedParts.Edit().push_back(partId);
    ApplyProfileAndResponseReward(answer, false);
}

// Entries hold totals, which replace the live values. Level goes last, so whatever reacts to it
// already finds the new count and extra.
void UserProgress::ApplyPartsInfo(const std::vector<SubclassPartInfo>& entries) {
    for (const SubclassPartInfo& entry : entries) {
        UserPart& part = OwnPart(entry.ID);
        part.Count.Set(entry.count);
        part.Extra.Set(entry.extra);
        part.Level.Set(entry.level);
    }
}

// Counts replace the old ones: 7 cards and an entry of 3 leave 3. For a repeated part the last
// entry wins.
void UserProgress::ApplyCardsInfo(const std::vector<SubclassCardInfo>& entries) {
    for (const auto& [partId, count] : entries) CardsOf(partId).Set(count);
}

void UserProgress::ApplyCurrency(const SubclassCurrency& currency) {
    CurrencyManager::SetCurrency({currency.count, CurrencyTypesExtension::ToCurrencyTypes(currency.ID)}, true);
}

void UserProgress::UnlockPart(const Ids& partIds) {
    const LocalService::UnlockedParts unlocked = LocalService::UnlockParts(partIds, true);
    // Parts go first, so whatever watches the cards finds the part owned.
    ApplyPartsInfo(unlocked.parts);
    ApplyCardsInfo(unlocked.cards);
}

void UserProgress::SetPartCards(const ById<int>& counts) {
    ApplyCardsInfo(LocalService::SetCardInfos(counts, true));
}

void UserProgress::SetCurrency(const CurrencyItem& currency) {
    ApplyCurrency(LocalService::SetCurrency(currency));
}

}  // namespace Quarn::Data
