#pragma once

#include <string>
#include <vector>

#include "core/kinds/currency_types.h"

namespace Quarn::Backend {

/// An amount of one currency, which is named in lower case.
struct SubclassCurrency {
    SubclassCurrency() = default;
    SubclassCurrency(std::string id, int amount) : ID(std::move(id)), count(amount) {}
    SubclassCurrency(CurrencyTypes type, int amount);

    std::string ID;
    int count = 0;

    bool operator==(const SubclassCurrency&) const = default;
};

/// A number of cards of one part.
struct SubclassCardInfo {
    std::string ID;
    int count = 0;

    bool operator==(const SubclassCardInfo&) const = default;
};

/// What one operation of the local service gives.
struct Reward {
    std::string ID;
    /// To unlock.
    std::vector<std::string> missions;
    /// Negative amounts are costs.
    std::vector<SubclassCurrency> currencies;
    /// These two are only shown.
    int cards = 0;
    int stars = 0;
    std::vector<std::string> pilot_skins;
    std::vector<std::string> part_packs;
    /// Filled by the service: the cards that a full part refused. Their coins are among `currencies`.
    std::vector<SubclassCardInfo> part_cards_over;
    /// The service lowers each count to what the part accepted.
    std::vector<SubclassCardInfo> part_cards;

    bool operator==(const Reward&) const = default;
};

}  // namespace Quarn::Backend
