#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/events/event_id.h"
#include "core/singletons/mono_singleton.h"
#include "economy/gift_codes/gift_list.h"

namespace Quarn::UI {
class ChestsRewardWindowConfig;
}

namespace Quarn {

enum class CustomGiftErrorCode { GetConfigError = 0, GiftCodeIsUsed = 1, CodeIsNotMatch = 2 };

/// Posted once a code has been granted, with what the reward window is to show.
struct ExchangedSuccessMessage {
    static constexpr Corvane::Event::EventID kEventId = Corvane::Event::EventID::ExchangedSuccess;
    std::shared_ptr<UI::ChestsRewardWindowConfig> RewardConfig;
};

/// Checks the gift codes that a player types against the list on the publisher's server, which it fetches at the first
/// check and keeps for the run once it has one. A code is granted once on a device: its goods and its used mark are
/// stored in one flush. The list's address is a setting; without it every check answers `GetConfigError`.
class CustomGiftCenter : public Corvane::MonoSingleton<CustomGiftCenter> {
public:
    using Success = std::function<void()>;
    using Fail = std::function<void(CustomGiftErrorCode)>;

    static constexpr int kTimeOutSeconds = 60;

    /// Replaces the check that is pending. The answer comes at once when the list is held, else after the fetch.
    void Gift(const std::string& code, Success success, Fail fail);
    /// Forgets the pending check.
    void Interrupt();
    void GiftFail(CustomGiftErrorCode code);
    /// Grants a row, marks its code used and posts `ExchangedSuccess`.
    void GetReward(const Corvane::Excel2Json::Export::TableGiftList& row);

    const std::optional<TableListGiftList>& GiftList() const { return _giftList; }
    bool IsLoadingConfig() const { return _isLoadingConfig; }

private:
    void Init() override;
    void OnComplete();

    std::optional<TableListGiftList> _giftList;
    std::string CacheCode;
    bool _isLoadingConfig = false;
    Success _onSuccess;
    Fail _onFail;
};

}  // namespace Quarn
