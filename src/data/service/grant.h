#pragma once

#include "data/service/local_service.h"

/// The steps that the local service's own source files share.
namespace Quarn::Backend::LocalService {

/// The live record, and the rewards that were stored in it.
ProfileRequest Answer();
ProfileAndRewardResponse Answer(std::vector<Reward> rewards);

/// Stores the reward, saves, and answers with it.
ProfileAndRewardResponse Grant(Reward reward, Reason reason);
/// Takes a price from the wallet, without saving.
void Charge(const GameCurrency::CurrencyItem& price, Reason reason);
Reward CurrencyReward(const Amounts& amounts);

}  // namespace Quarn::Backend::LocalService
