/*
 * Holds the rules of one agenda period: what it contains, what has been earned and what may be
 * claimed. `FromJson` admits only data whose ids the design tables know, and the other methods
 * look rows up by those ids. Medals, states and gifts are worked out from the id lists at each
 * call, so a change to a list shows at once and nothing derived has to be kept in step.
 * `AgendasManager` changes the lists and asks the `CanClaim` methods first.
 */
#include "economy/agendas/agenda_save_data.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/tables/table_helper.h"
#include "engine/base/json_numbers.h"

namespace Quarn::Agenda {
namespace {

using Json = nlohmann::ordered_json;
using Engine::JsonNumbers::Whole;
using Engine::JsonNumbers::Wholes;

/// The medals at which each of a period's gifts opens, in the order of the gift row's links.
constexpr int kGiftMedals[] = {50, 100, 150, 200, 250, 300};

const Tables::AllTables& DesignTables() {
    return Tables::TableHelper::AllTables();
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

template <class Row>
bool AllKnown(const Tables::Table<Row>& table, const std::vector<int>& ids) {
    return std::ranges::all_of(ids, [&](int id) { return table.Has(Tables::kIdColumn, id); });
}

// Serves both totals: with tasks worth 20, 30 and 50 medals the maximum is 100, and claiming the
// first and last gives a current 70. The ids must be in the table, as it is searched for each of
// them.
int SumOfMedals(const std::vector<int>& agendaIds) {
    int medals = 0;
    for (const int id : agendaIds) medals += DesignTables().FindTableAgendaById(id).Medals;
    return medals;
}

}  // namespace

// The key names must match those in `FromJson`, which would read a renamed key as its default and
// not report an error.
std::string AgendaSaveData::ToJson() const {
    Json document;
    document["StartTimeStamp"] = StartTimeStamp;
    document["Agendas"] = Agendas;
    document["Complete"] = Complete;
    document["TaskClaims"] = TaskClaims;
    document["GiftClaims"] = GiftClaims;
    document["AdgendaRewardID"] = AdgendaRewardID;
    return document.dump();
}

std::optional<AgendaSaveData> AgendaSaveData::FromJson(std::string_view text) {
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    AgendaSaveData data;
    try {
        // `value` supplies a default for a missing member: 0 for a number, an empty list for a
        // list. A missing gift row therefore reads as 0 and passes only if the table has a row 0.
        data.StartTimeStamp = Whole<std::int64_t>(document.value("StartTimeStamp", Json(0)));
        data.Agendas = Wholes<int>(document.value("Agendas", Json::array()));
        data.Complete = Wholes<int>(document.value("Complete", Json::array()));
        data.TaskClaims = Wholes<int>(document.value("TaskClaims", Json::array()));
        data.GiftClaims = Wholes<int>(document.value("GiftClaims", Json::array()));
        data.AdgendaRewardID = Whole<int>(document.value("AdgendaRewardID", Json(0)));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    const Tables::AllTables& tables = DesignTables();
    // This must come before `GetGiftState`, which looks up the row named by `AdgendaRewardID`.
    if (!AllKnown(tables.agenda, data.Agendas) || !tables.adgendaReward.Has(Tables::kIdColumn, data.AdgendaRewardID)) {
        return std::nullopt;
    }
    // What was done and claimed belongs to this period's tasks and gifts.
    const auto isTask = [&](int id) { return Contains(data.Agendas, id); };
    // `GiftClaims` holds ids of gift items, not positions or the id of the gift row, so the
    // period's gifts are resolved first to compare against.
    std::vector<int> gifts;
    try {
        for (const AgendaGiftState& gift : data.GetGiftState()) gifts.push_back(gift.RewardID);
    } catch (const std::out_of_range&) {
        // A lookup that fails while the gifts are resolved makes the save unusable like any other
        // mismatch, instead of stopping the start.
        return std::nullopt;
    }
    const auto isGift = [&](int id) { return Contains(gifts, id); };
    if (!std::ranges::all_of(data.Complete, isTask) || !std::ranges::all_of(data.TaskClaims, isTask) ||
        !std::ranges::all_of(data.GiftClaims, isGift)) {
        return std::nullopt;
    }
    return data;
}

std::vector<const Tables::TableAgenda*> AgendaSaveData::GetTableAgendas() const {
    std::vector<const Tables::TableAgenda*> rows;
    rows.reserve(Agendas.size());
    // The pointers lead into the design tables, so they are not the caller's to free.
    for (const int id : Agendas) rows.push_back(&DesignTables().FindTableAgendaById(id));
    return rows;
}

int AgendaSaveData::GetMaxMedals() const {
    return SumOfMedals(Agendas);
}

int AgendaSaveData::GetCurrentMedals() const {
    return SumOfMedals(TaskClaims);
}

std::vector<AgendaState> AgendaSaveData::GetStates() const {
    std::vector<AgendaState> states;
    states.reserve(Agendas.size());
    // Being done and being claimed are looked up separately, as a claimed task stays in
    // `Complete`.
    for (const int id : Agendas) states.push_back({id, Contains(Complete, id), Contains(TaskClaims, id)});
    return states;
}

std::vector<AgendaGiftState> AgendaSaveData::GetGiftState() const {
    const auto gifts = DesignTables().FindTableAdgendaRewardById(AdgendaRewardID).GiftRows();
    std::vector<AgendaGiftState> states;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        // An empty link is skipped, but its place still counts: without a second gift, the third
        // still needs 150 medals. `kGiftMedals` has six entries, so a row must not have more than
        // six links.
        if (gifts[i]) states.push_back({gifts[i]->Id, Contains(GiftClaims, gifts[i]->Id), kGiftMedals[i]});
    }
    std::ranges::stable_sort(states, {}, &AgendaGiftState::NeedMedals);
    return states;
}

bool AgendaSaveData::CanClaimAgendaReward(int agendaID) const {
    return Contains(Complete, agendaID) && !Contains(TaskClaims, agendaID);
}

bool AgendaSaveData::CanClaimGift(int rewardID) const {
    // Medals are earned by claiming tasks, not by doing them. At 100 medals the gifts for 50 and
    // 100 are both open, since reaching the limit is enough.
    const int medals = GetCurrentMedals();
    return std::ranges::any_of(GetGiftState(), [&](const AgendaGiftState& gift) {
        return gift.RewardID == rewardID && !gift.IsClaim && medals >= gift.NeedMedals;
    });
}

bool AgendaSaveData::IsAllClaim() const {
    // An empty list counts as fully claimed, because `all_of` is true when there is nothing to
    // test.
    return std::ranges::all_of(GetGiftState(), &AgendaGiftState::IsClaim) &&
           std::ranges::all_of(GetStates(), &AgendaState::IsClaim);
}

bool AgendaSaveData::CanClaim() const {
    const auto gifts = GetGiftState();
    // One open gift or one done but unclaimed task is enough for the notifier to report a claim.
    return std::ranges::any_of(gifts, [&](const AgendaGiftState& gift) { return CanClaimGift(gift.RewardID); }) ||
           std::ranges::any_of(Agendas, [&](int id) { return CanClaimAgendaReward(id); });
}

}  // namespace Quarn::Agenda
