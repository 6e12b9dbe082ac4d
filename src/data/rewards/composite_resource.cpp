/*
 * Holds the arithmetic, comparison and delivery of bundles. Operators build new bundles from the
 * maps and id lists through the small helpers below, and leave their operands unchanged. `Handle`
 * walks the contents in a fixed order for a visitor, and `Give` passes the bundle to the player's
 * progress once, guarded by a flag that copies made with `Clone` do not inherit.
 */
#include "data/rewards/composite_resource.h"

#include <numeric>

#include "data/catalogue/game_locations_manager.h"
#include "data/id_lists.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/rewards/value_equality.h"

namespace Quarn::Data {
namespace {

using Ids = CompositeResource::Ids;

// The first map is taken by value and serves as the result; a key found only in the second starts
// from 0.
template <class Counts>
Counts Sum(Counts sum, const Counts& other) {
    for (const auto& [key, count] : other) sum[key] += count;
    return sum;
}

template <class Counts>
Counts Times(Counts counts, int multiplier) {
    for (auto& [key, count] : counts) count *= multiplier;
    return counts;
}

// An entry of 0 counts as absent, so a map can have entries and still hold nothing. A negative
// count does count.
template <class Counts>
bool AnyCount(const Counts& counts) {
    return std::any_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second != 0; });
}

// Adds in 64 bits and then narrows, because overflow of a signed `int` is undefined: 2147483647
// and 1 give -2147483648. Keys play no part, so the order of the entries cannot change the result.
template <class Counts>
int WrappingTotal(const Counts& counts) {
    const std::vector<int> values = counts.Values();
    return static_cast<int>(std::accumulate(values.begin(), values.end(), std::int64_t{0}));
}

// Keeps the first occurrence of each id. With an empty first list it simply removes duplicates,
// which is how the constructor and `Locations` use it.
Ids Union(Ids all, const Ids& other) {
    for (const std::string& id : other) IdLists::AddOnce(all, id);
    return all;
}

}  // namespace

CompositeResource::CompositeResource(std::string id, Amounts currencyItems, CardCounts roverPartCards,
                                     CardCounts roverPartCardsOver, const Ids& missions, const Ids& pilotSkins,
                                     const Ids& partPacks, int cards, int stars)
    : _id(std::move(id)),
      _currencyItems(std::move(currencyItems)),
      _roverPartCards(std::move(roverPartCards)),
      _roverPartCardsOver(std::move(roverPartCardsOver)),
      _missions(Union({}, missions)),
      _pilotSkins(Union({}, pilotSkins)),
      _partPacks(Union({}, partPacks)),
      _cards(cards),
      _stars(stars) {}

std::optional<GameCurrency::CurrencyItem> CompositeResource::FirstCurrency() const {
    if (_currencyItems.empty()) return std::nullopt;
    const auto& [type, amount] = *_currencyItems.begin();
    return GameCurrency::CurrencyItem(amount, type);
}

int CompositeResource::ResourceAmount() const {
    for (const auto& [type, amount] : _currencyItems) {
        // Unlike `FirstCurrency`, this passes over zeros: for 0 coins followed by 5 crystals it
        // returns 5, where `FirstCurrency` returns the 0 coins.
        if (amount != 0) return amount;
    }
    return 0;
}

bool CompositeResource::HasMoreThanCurrency() const {
    return AnyCount(_roverPartCards) || AnyCount(_roverPartCardsOver) || !_missions.empty() || !_pilotSkins.empty() ||
           !_partPacks.empty() || _cards != 0 || _stars != 0;
}

bool CompositeResource::IsEmpty() const {
    return !AnyCount(_currencyItems) && !HasMoreThanCurrency();
}

bool CompositeResource::IsOnlyCurrency() const {
    // An empty bundle is not "only currency": at least one amount has to differ from 0.
    return AnyCount(_currencyItems) && !HasMoreThanCurrency();
}

std::string CompositeResource::Location() const {
    if (_missions.empty()) throw std::logic_error("CompositeResource <" + ToString() + "> holds no mission");
    return Locations().front();
}

Ids CompositeResource::Locations() const {
    Ids locations;
    for (const std::string& mission : _missions) {
        locations.push_back(GameLocationsManager::Instance().MissionIdMappingLocation().at(mission));
    }
    // Missions of the same place collapse into one entry, so the result can be shorter than the
    // list of missions. The order follows the first mission of each location.
    return Union({}, locations);
}

CompositeResource CompositeResource::operator+(const CompositeResource& other) const {
    return {"",
            Sum(_currencyItems, other._currencyItems),
            Sum(_roverPartCards, other._roverPartCards),
            Sum(_roverPartCardsOver, other._roverPartCardsOver),
            Union(_missions, other._missions),
            Union(_pilotSkins, other._pilotSkins),
            Union(_partPacks, other._partPacks),
            _cards + other._cards,
            _stars + other._stars};
}

CompositeResource CompositeResource::operator*(int multiplier) const {
    CompositeResource product;
    // Returns a bundle with no entries at all, so `FirstCurrency` finds nothing, instead of
    // entries whose amounts are 0.
    if (multiplier == 0) return product;
    product._currencyItems = Times(_currencyItems, multiplier);
    product._roverPartCards = Times(_roverPartCards, multiplier);
    product._roverPartCardsOver = Times(_roverPartCardsOver, multiplier);
    product._cards = _cards * multiplier;
    product._stars = _stars * multiplier;
    return product;
}

// An entry of 0 matters here, since the maps must have equally many keys: 0 coins is not equal to
// no coins, though `IsEmpty` is true for both.
bool CompositeResource::operator==(const CompositeResource& other) const {
    using DictionaryExtensions::DictionaryEqual;
    using std::ranges::is_permutation;
    return DictionaryEqual(_currencyItems, other._currencyItems) &&
           DictionaryEqual(_roverPartCards, other._roverPartCards) &&
           DictionaryEqual(_roverPartCardsOver, other._roverPartCardsOver) &&
           is_permutation(_missions, other._missions) && is_permutation(_pilotSkins, other._pilotSkins) &&
           is_permutation(_partPacks, other._partPacks) && _cards == other._cards && _stars == other._stars;
}

// Built from totals and list sizes, none of which depend on order, so bundles that compare equal
// get equal hashes. Different bundles may share one: 3 coins and 3 crystals do.
int CompositeResource::GetHashCode() const {
    const auto count = [](const Ids& ids) { return static_cast<int>(ids.size()); };
    return HashcodeUtils::CombineHashCodes(WrappingTotal(_currencyItems), WrappingTotal(_roverPartCards),
                                           WrappingTotal(_roverPartCardsOver), count(_missions), count(_pilotSkins),
                                           count(_partPacks), _cards, _stars);
}

CompositeResource CompositeResource::ExtractResources() const {
    CompositeResource copy = Clone();
    // Addition leaves the id empty, so it is put back here. A bundle without a name gets "asis"
    // stored as its id.
    copy._id = ID();
    return copy;
}

void CompositeResource::ClearResources() {
    const bool given = _given;
    *this = {};
    // The assignment resets the flag as well. Restoring it means that a bundle already given still
    // makes `Give` throw after it was cleared and refilled.
    _given = given;
}

void CompositeResource::Handle(ICompositeResourceHandler& handler) const {
    // A bundle holds fixed amounts, so the same number is passed as both minimum and maximum.
    for (const auto& [type, amount] : _currencyItems) {
        if (amount != 0) handler.HandleCurrencyItems(type, amount, amount);
    }
    for (const auto& [part, count] : _roverPartCards) {
        if (count != 0) handler.HandleRoverPartCards(part, count, count);
    }
    for (const auto& [part, count] : _roverPartCardsOver) {
        if (count != 0) handler.HandleRoverPartCardsOver(part, count, count);
    }
    for (const std::string& mission : _missions) handler.HandleMission(mission);
    for (const std::string& skin : _pilotSkins) handler.HandlePilotSkin(skin);
    for (const std::string& pack : _partPacks) handler.HandlePartPack(pack);
    if (_cards != 0) handler.HandleCards(_cards);
    if (_stars != 0) handler.HandleStars(_stars);
}

CompositeResource CompositeResource::Parse(const Backend::Reward& reward) {
    CompositeResource bundle(reward.ID, {}, {}, {}, reward.missions, reward.pilot_skins, reward.part_packs,
                             reward.cards, reward.stars);
    for (const auto& [id, count] : reward.currencies) {
        // A name that is no known currency is dropped without a message. Case is ignored, so 5 of
        // "coins" and 7 of "COINS" add up to 12.
        if (const auto type = Engine::ParseEnumIgnoringCase<CurrencyTypes>(id)) bundle._currencyItems[*type] += count;
    }
    for (const auto& [id, count] : reward.part_cards) bundle._roverPartCards[id] += count;
    for (const auto& [id, count] : reward.part_cards_over) bundle._roverPartCardsOver[id] += count;
    return bundle;
}

void CompositeResource::Give(bool updateBar) {
    // The flag is set before the progress is touched, so the bundle counts as given even if
    // `Receive` throws, and a second call cannot add it twice.
    if (std::exchange(_given, true)) throw std::logic_error("CompositeResource <" + ToString() + "> has already given");
    CoreData::BasicUserProgress().Receive(*this, updateBar);
}

}  // namespace Quarn::Data
