/*
 * Builds a currency amount from its enum value by storing the matching text id.
 */
#include "data/profile/reward.h"

#include "data/currency/currency_item.h"

namespace Quarn::Backend {

SubclassCurrency::SubclassCurrency(CurrencyTypes type, int amount)
    : ID(GameCurrency::CurrencyTypesExtension::ToID(type)), count(amount) {}

}  // namespace Quarn::Backend
