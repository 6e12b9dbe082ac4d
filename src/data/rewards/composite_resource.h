#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/currency/currency_item.h"
#include "engine/base/ordered_map.h"

namespace Quarn::Backend {
struct Reward;
}

namespace Quarn::Data {

/// The pieces of the text that `CompositeResource::Parse` reads.
namespace CompositeResourceTokens {

inline constexpr char SplitResources = ';';
inline constexpr char SplitTokens = ' ';
inline constexpr char SplitRange = '-';
inline constexpr std::string_view Resources = "r_";
inline constexpr std::string_view PartCards = "c_";
inline constexpr std::string_view PartCardsOver = "co_";
inline constexpr std::string_view Cards = "cards";
inline constexpr std::string_view Stars = "stars";
inline constexpr std::string_view Mission = "m_";
inline constexpr std::string_view PilotSkin = "ps_";
inline constexpr std::string_view PartPack = "pp_";
inline constexpr std::string_view LV = "lvl_";

}  // namespace CompositeResourceTokens

/// Visits the entries of a bundle, in the order of these operations.
class ICompositeResourceHandler {
public:
    virtual ~ICompositeResourceHandler() = default;

    virtual void HandleCurrencyItems(CurrencyTypes type, int min, int max) = 0;
    virtual void HandleRoverPartCards(const std::string& partId, int min, int max) = 0;
    virtual void HandleRoverPartCardsOver(const std::string& partId, int min, int max) = 0;
    virtual void HandleMission(const std::string& missionId) = 0;
    virtual void HandlePilotSkin(const std::string& skinId) = 0;
    virtual void HandlePartPack(const std::string& packId) = 0;
    virtual void HandleCards(int cards) = 0;
    virtual void HandleStars(int stars) = 0;
};

/// A bundle: a price or a reward made of several things at once.
class CompositeResource {
public:
    using Amounts = Engine::OrderedMap<CurrencyTypes, int>;
    using CardCounts = Engine::OrderedMap<std::string, int>;
    /// Each id once, in the order they were added.
    using Ids = std::vector<std::string>;
    using FailureLog = std::function<void(const std::string&)>;

    CompositeResource() = default;
    CompositeResource(std::string id, Amounts currencyItems, CardCounts roverPartCards, CardCounts roverPartCardsOver,
                      const Ids& missions, const Ids& pilotSkins, const Ids& partPacks, int cards, int stars);

    /// Reads a text such as "r_coins 150; c_terra_wheel_basic 3; m_l2_m1; cards 5". An entry without a usable amount is
    /// skipped and told to `logFail`, or else logged as a warning. An id that the catalogue lacks and an amount that is
    /// no number throw.
    static CompositeResource Parse(std::string_view text, const FailureLog& logFail = {});
    /// The bundle of a reward from the local service. Entries of the same id add up.
    static CompositeResource Parse(const Backend::Reward& reward);

    /// "asis" for a bundle without a name.
    std::string ID() const { return _id.empty() ? "asis" : _id; }
    void SetID(std::string id) { _id = std::move(id); }
    const Amounts& CurrencyItems() const { return _currencyItems; }
    Amounts& CurrencyItems() { return _currencyItems; }
    /// By part id.
    const CardCounts& RoverPartCards() const { return _roverPartCards; }
    CardCounts& RoverPartCards() { return _roverPartCards; }
    /// The cards that a part could no longer use. They are only shown: their coins are among the currencies.
    const CardCounts& RoverPartCardsOver() const { return _roverPartCardsOver; }
    CardCounts& RoverPartCardsOver() { return _roverPartCardsOver; }
    const Ids& Missions() const { return _missions; }
    Ids& Missions() { return _missions; }
    const Ids& PilotSkins() const { return _pilotSkins; }
    Ids& PilotSkins() { return _pilotSkins; }
    const Ids& PartPacks() const { return _partPacks; }
    Ids& PartPacks() { return _partPacks; }
    /// In an upgrade's price: cards of the part that is upgraded.
    int Cards() const { return _cards; }
    void SetCards(int cards) { _cards = cards; }
    int Stars() const { return _stars; }
    void SetStars(int stars) { _stars = stars; }
    bool Given() const { return _given; }

    /// Whatever its amount.
    std::optional<GameCurrency::CurrencyItem> FirstCurrency() const;
    /// The first currency amount that is not 0.
    int ResourceAmount() const;
    bool IsEmpty() const;
    bool IsOnlyCurrency() const;
    /// The id of the first mission's location. Throws when there is no mission.
    std::string Location() const;
    Ids Locations() const;
    bool IsLocation() const { return !Locations().empty(); }

    CompositeResource operator+(const CompositeResource& other) const;
    /// Missions, skins and packs are left out.
    CompositeResource operator*(int multiplier) const;
    /// Compares the contents, not their order, the id or `Given`.
    bool operator==(const CompositeResource& other) const;
    int GetHashCode() const;

    /// Both copies are not given yet; only the second keeps the id.
    CompositeResource Clone() const { return *this + CompositeResource(); }
    CompositeResource ExtractResources() const;
    void ClearResources();

    /// Mirrors into the live progress what the local service has already stored. Throws the second time.
    void Give(bool updateBar);
    /// Amounts of 0 are left out.
    void Handle(ICompositeResourceHandler& handler) const;
    /// For logs; `Parse` does not read this form.
    std::string ToString() const;

private:
    void ParseEntry(const std::vector<std::string>& tokens, const FailureLog& logFail);
    bool HasMoreThanCurrency() const;

    std::string _id;
    Amounts _currencyItems;
    CardCounts _roverPartCards;
    CardCounts _roverPartCardsOver;
    Ids _missions;
    Ids _pilotSkins;
    Ids _partPacks;
    int _cards = 0;
    int _stars = 0;
    bool _given = false;
};

}  // namespace Quarn::Data
