/*
 * Shows whether the bell pack is free or costs adverts, and opens the pop-up in both cases. The
 * text is read from the manager and the preferences only in UpdateUI, so it is to be called again
 * after either changes.
 */
#include "economy/shop/items/bells_iap_item.h"

#include "core/texts/translate.h"
#include "economy/bells/bell_pack_manager.h"
#include "engine/storage/preferences.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

void BellsIAPItem::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnApply(); }));
}

void BellsIAPItem::UpdateUI() {
    const bool free = BellPackManager::Instance().IsBellFree();
    TextDes->Owner().SetActive(free);
    WatchAd->SetActive(!free);
    if (free) {
        TextDes->SetText(Translate("免费"));
        return;
    }
    constexpr int kNeeded = BellPackManager::WatchAdCount;
    // The count is left out when one advert is enough; with 3 needed and 1 watched it ends in "1 /
    // 3".
    TextWatchAd->SetText(kNeeded < 2 ? Translate("<sprite=0> 观看")
                                     : Translate("<sprite=0> 观看{0} / {1}",
                                                 Preferences::GetInt(BellPackManager::kWatchAdCountKey), kNeeded));
}

void BellsIAPItem::OnBtnApply() {
    UIManager::Instance()->OpenWindow(UiWindows::PopUpBellPack);
}

void BellsIAPItem::SwitchOn() {
    Owner().SetActive(true);
}

void BellsIAPItem::SwitchOff() {
    Owner().SetActive(false);
}

}  // namespace Quarn::UI
