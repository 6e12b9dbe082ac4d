// The two texts of a bundle: the one that designers write, and the one that logs show.

#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/part_packs_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/id_lists.h"
#include "data/rewards/composite_resource.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

using namespace Engine;
using Quarn::IdLists::AddOnce;

namespace Quarn::Data {
namespace {

namespace Tokens = CompositeResourceTokens;

// Collects one text per visited entry and joins them with ";". Currencies, parts and other ids are
// written without the prefixes that `Parse` looks for.
class TextWriter : public ICompositeResourceHandler {
public:
    std::string Text() const { return Join(_entries, ";"); }

    void HandleCurrencyItems(CurrencyTypes type, int min, int max) override { Write(EnumName(type), min, max); }
    void HandleRoverPartCards(const std::string& partId, int min, int max) override { Write(partId, min, max); }
    void HandleRoverPartCardsOver(const std::string& partId, int min, int max) override { Write(partId, min, max); }
    void HandleMission(const std::string& missionId) override { Write(missionId); }
    void HandlePilotSkin(const std::string& skinId) override { Write(skinId); }
    void HandlePartPack(const std::string& packId) override { Write(packId); }
    void HandleCards(int cards) override { Write(Tokens::Cards, cards, cards); }
    void HandleStars(int stars) override { Write(Tokens::Stars, stars, stars); }

private:
    // Starts a new entry and leaves the separator at its end, so that the other overload can
    // append the amount. An id without an amount therefore ends in a space.
    void Write(std::string_view key) { _entries.push_back(std::string(key) + Tokens::SplitTokens); }
    void Write(std::string_view key, int min, int max) {
        Write(key);
        _entries.back() += std::to_string(min);
        // A range such as "3-5" appears only when the bounds differ; `CompositeResource::Handle`
        // passes equal ones.
        if (max != min) _entries.back() += Tokens::SplitRange + std::to_string(max);
    }

    std::vector<std::string> _entries;
};

/// Nothing for a missing amount or a range, both of which are told to `logFail`.
std::optional<int> ReadAmount(const std::vector<std::string>& tokens, bool refuseRange,
                              const CompositeResource::FailureLog& logFail) {
    // Needs at least one token, which `Parse` makes sure of.
    const std::string& key = tokens.front();
    if (tokens.size() < 2) {
        logFail("Missing reward amount value for " + key);
        return std::nullopt;
    }
    const std::string& amount = tokens[1];
    // Counting the non-empty pieces tells a range from a minus sign: "3-5" has two and is refused,
    // "-5" has one and goes on to `ParseInt`. Cards and stars skip this check, so for them a range
    // reaches `ParseInt` as it is.
    if (refuseRange && SplitNonEmpty(amount, Tokens::SplitRange).size() != 1) {
        logFail("Invalid reward amount (" + amount + ") value for " + key);
        return std::nullopt;
    }
    if (const std::optional<int> number = ParseInt(amount)) return number;
    throw std::invalid_argument("The amount \"" + amount + "\" of " + key + " is not a whole number");
}

}  // namespace

CompositeResource CompositeResource::Parse(std::string_view text, const FailureLog& logFail) {
    CompositeResource bundle;
    for (const std::string& entry : Split(text, Tokens::SplitResources)) {
        // Trimming allows a space after the ";", and dropping empty pieces allows several spaces
        // between key and amount.
        const std::vector<std::string> tokens = SplitNonEmpty(Trim(entry), Tokens::SplitTokens);
        // An empty entry, as after a final ";", has no tokens and is passed over, and so is one
        // with three or more; neither is told to `logFail`.
        if (tokens.size() == 1 || tokens.size() == 2)
            bundle.ParseEntry(tokens, logFail ? logFail : FailureLog(Log::Warning));
    }
    return bundle;
}

void CompositeResource::ParseEntry(const std::vector<std::string>& tokens, const FailureLog& logFail) {
    const std::string& key = tokens.front();
    const std::string lowerKey = ToLower(key);
    const auto store = [&](auto& counts, const auto& id) {
        // Assigns and does not add: "r_coins 5;r_coins 7" gives 7, whereas the bundle of a
        // `Reward` sums its entries. The id is looked up before this runs, so an unknown card
        // throws even when its amount is missing.
        if (const std::optional<int> amount = ReadAmount(tokens, true, logFail)) counts[id] = *amount;
    };

    // A key is what it begins with, and only that: found anywhere, the markers would read a skin such as
    // "ps_basic_helm" as cards of a part "basic_helm" too, and fail on it.
    if (key.starts_with(Tokens::PartCards)) {
        store(_roverPartCards, RoverPartsManager::Instance().PickupCardToPart(key));
    } else if (key.starts_with(Tokens::PartCardsOver)) {
        // The catalogue is asked with the ordinary card key, so "co_terra_wheel_basic" is looked
        // up as "c_terra_wheel_basic".
        const std::string cardId = std::string(Tokens::PartCards) + key.substr(Tokens::PartCardsOver.size());
        store(_roverPartCardsOver, RoverPartsManager::Instance().PickupCardToPart(cardId));
    } else if (key.starts_with(Tokens::Mission)) {
        // Missions, skins and packs are owned or not, so a second token is never read for them,
        // and a repeated id is kept once.
        AddOnce(_missions, GameMissionsManager::Instance().PickupConfMissionToMission(key));
    } else if (key.starts_with(Tokens::PilotSkin)) {
        AddOnce(_pilotSkins, SkinsManager::Instance().PickupConfSkinToSkin(key));
    } else if (key.starts_with(Tokens::PartPack)) {
        AddOnce(_partPacks, PartPacksManager::Instance().PickupConfPartPackToPartPack(key));
    } else if (lowerKey.starts_with(Tokens::Resources)) {
        const auto type = ParseEnumIgnoringCase<CurrencyTypes>(key.substr(Tokens::Resources.size()));
        // An unknown currency is skipped without a message. Case is ignored for currencies,
        // "cards" and "stars", but not for the prefixes above.
        if (type) store(_currencyItems, *type);
    } else if (lowerKey == Tokens::Cards) {
        // Without an amount the earlier value stays, so "cards 5;cards" keeps 5.
        _cards = ReadAmount(tokens, false, logFail).value_or(_cards);
    } else if (lowerKey == Tokens::Stars) {
        _stars = ReadAmount(tokens, false, logFail).value_or(_stars);
    }
}

// Goes through `Handle`, so amounts of 0 do not appear and an empty bundle gives an empty text.
std::string CompositeResource::ToString() const {
    TextWriter writer;
    Handle(writer);
    return writer.Text();
}

}  // namespace Quarn::Data
