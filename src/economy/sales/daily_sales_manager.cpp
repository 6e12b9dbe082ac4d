#include "economy/sales/daily_sales_manager.h"

namespace Quarn {

void DailySalesManager::Init() {
    Owner().KeepAcrossScenes();
}

std::vector<DailySaleItemState> DailySalesManager::GetStates() const {
    return {};
}

float DailySalesManager::GetCountDown() const {
    return 0;
}

void DailySalesManager::TryRest() {}

}  // namespace Quarn
