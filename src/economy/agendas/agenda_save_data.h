#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/all_table_extension.h"

namespace Quarn::Agenda {

/// One task of the period, as the agenda window lists it.
struct AgendaState {
    int AgendaID = 0;
    bool IsComplete = false;
    bool IsClaim = false;
};

/// One of the six gifts of the period. `RewardID` is a row of the gift items.
struct AgendaGiftState {
    int RewardID = 0;
    bool IsClaim = false;
    int NeedMedals = 0;
};

/// One agenda period as it is saved: which tasks were drawn, which are done, and what was claimed. Tasks keep the order
/// of the draw everywhere. Medals are not stored: they are the sum over the claimed tasks.
class AgendaSaveData {
public:
    /// The network clock's `TotalSeconds` at the draw, truncated.
    std::int64_t StartTimeStamp = 0;
    std::vector<int> Agendas;
    /// In the order they were done.
    std::vector<int> Complete;
    /// In the order they were claimed.
    std::vector<int> TaskClaims;
    std::vector<int> GiftClaims;
    /// The row of the gifts' table.
    int AdgendaRewardID = 0;

    /// The document's text, its members in the order above.
    std::string ToJson() const;
    /// Nothing for a text that is not such a document, that names a task or a row of gifts that the design tables do
    /// not hold, or that has done or claimed what is not of its period: the manager then draws a new period rather
    /// than fail at every start.
    static std::optional<AgendaSaveData> FromJson(std::string_view text);

    std::vector<const Tables::TableAgenda*> GetTableAgendas() const;
    int GetMaxMedals() const;
    int GetCurrentMedals() const;
    std::vector<AgendaState> GetStates() const;
    /// From 50 medals to 300.
    std::vector<AgendaGiftState> GetGiftState() const;
    bool CanClaimAgendaReward(int agendaID) const;
    bool CanClaimGift(int rewardID) const;
    bool IsAllClaim() const;
    bool CanClaim() const;
};

}  // namespace Quarn::Agenda
