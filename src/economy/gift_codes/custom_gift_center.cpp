/*
 * Checks one typed code at a time against a fetched list and grants the goods of the matching row.
 * Gift stores the code with its callbacks, and OnComplete settles it, either directly or when the
 * fetch ends. A code that matches and is unused goes to GetReward, everything else to GiftFail. An
 * empty `CacheCode` means that no check is pending.
 */
#include "economy/gift_codes/custom_gift_center.h"

#include "core/events/event_center.h"
#include "core/time/date_time.h"
#include "data/config/game_config.h"
#include "data/prefs/player_pref_tools.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/api_extension.h"
#include "data/service/local_service.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "sdk/lumo_sdk.h"

namespace Quarn {

using Corvane::Excel2Json::Export::TableGiftList;

void CustomGiftCenter::Init() {
    Owner().KeepAcrossScenes();
}

void CustomGiftCenter::Gift(const std::string& code, Success success, Fail fail) {
    _onSuccess = std::move(success);
    _onFail = std::move(fail);
    CacheCode = code;
    if (_giftList) return OnComplete();
    // The fetch under way will settle this newer code, since OnComplete reads the members and not
    // values captured at the start.
    if (_isLoadingConfig) return;
    const std::string address = GameConfig::GIFT_LIST_CONFIG_URL();
    // Without a host the game has nowhere to ask, which it tells as a network failure.
    if (address.starts_with("/")) return OnComplete();
    _isLoadingConfig = true;
    // The timestamp is in milliseconds and is sent in seconds. As it changes, a cache that goes by
    // the whole address finds no earlier copy of the list.
    const double seconds = static_cast<double>(CoreToolkit::CoreToolkitTime::CurrentTimestamp()) / 1000;
    // The reference is weak, so an answer that arrives after this object is destroyed is ignored.
    const Engine::Ref<CustomGiftCenter> self(*this);
    Lumo::LumoSdk::Instance().HttpGet(
        address + "?t=" + Engine::Format("{0}", seconds),
        [self](const Lumo::HttpGetSuccessResult& result) {
            if (!self) return;
            // Cleared before OnComplete, because a fail callback may call Gift again, and with the
            // flag still set that call would wait for a fetch that has ended.
            self->_isLoadingConfig = false;
            // An empty or unreadable answer leaves the list unset, so this check ends in
            // `GetConfigError` and the next one fetches again.
            if (!result.Data.empty()) {
                self->_giftList = TableListGiftList::Parse(result.Data);
                if (!self->_giftList) Engine::Log::Warning("CustomGiftCenter: the gift list cannot be read");
            }
            self->OnComplete();
        },
        [self](const std::string& error) {
            if (!self) return;
            Engine::Log::Warning("CustomGiftCenter: the gift list cannot be fetched: " + error);
            self->_isLoadingConfig = false;
            self->OnComplete();
        },
        {}, kTimeOutSeconds);
}

void CustomGiftCenter::Interrupt() {
    _onSuccess = {};
    _onFail = {};
    CacheCode.clear();
}

void CustomGiftCenter::GiftFail(CustomGiftErrorCode code) {
    // The member is emptied before the call, so the callback can start a new check without its own
    // callback being wiped, and a second failure reports nothing.
    if (const Fail fail = std::exchange(_onFail, {})) fail(code);
}

void CustomGiftCenter::OnComplete() {
    // After Interrupt a fetch that ends still stores its list but reports to nobody.
    if (CacheCode.empty()) return;
    if (!_giftList) return GiftFail(CustomGiftErrorCode::GetConfigError);
    // Both sides are lowered, so "Ab1" matches a listed "aB1". Where codes repeat, the first row
    // decides.
    const std::string code = Engine::ToLower(CacheCode);
    for (const TableGiftList& row : _giftList->Data) {
        if (Engine::ToLower(row.Code) != code) continue;
        if (PlayerPrefTools::GiftCodeIsUsed(code)) return GiftFail(CustomGiftErrorCode::GiftCodeIsUsed);
        return GetReward(row);
    }
    GiftFail(CustomGiftErrorCode::CodeIsNotMatch);
}

void CustomGiftCenter::GetReward(const TableGiftList& row) {
    Backend::Reward reward;
    // Each item adds its own entry, so two coin items stay two entries. A kind not named here adds
    // nothing, so a new kind needs a branch here and in IsGrantable.
    for (const auto& item : row.GiftItem) {
        if (item.ItemType == "res") {
            if (item.ItemName == "coin") reward.currencies.emplace_back(CurrencyTypes::COINS, item.Count);
            if (item.ItemName == "crystal") reward.currencies.emplace_back(CurrencyTypes::CRYSTALS, item.Count);
            if (item.ItemName == "keycard") reward.currencies.emplace_back(CurrencyTypes::KEYCARDS, item.Count);
        } else if (item.ItemType == "part") {
            reward.part_cards.push_back({item.ItemName, item.Count});
        }
    }
    const auto answer = Backend::LocalService::RedeemCustomGift(std::move(reward), row.Code);
    Data::CoreData::BasicUserProgress().ApplyProfileAndResponseReward(answer, true);
    // Taken first: the window that hears of the grant interrupts the check.
    const Success success = std::exchange(_onSuccess, {});
    Corvane::Event::EventCenter::Instance().Notice(
        ExchangedSuccessMessage{APIExtension::ToRewardWindowConfig(answer.Rewards())});
    if (success && !CacheCode.empty()) success();
    CacheCode.clear();
    _onFail = {};
}

}  // namespace Quarn
