#pragma once

#include <string>

#include "ui/kit/controls.h"

namespace Quarn::UI {

/// The pack of bells as a shop entry: free once a day, else for adverts. Its button opens the bell pack's pop-up. No
/// section of the shop holds one, so only its own tests make it.
class BellsIAPItem final : public Engine::Component {
public:
    static BellsIAPItem& Create(Kit::Under parent, std::string name, const Kit::At& at);

    /// Shows "free" while the day's free pack is still to be had, else what the adverts come to.
    void UpdateUI();
    void OnBtnApply();
    void SwitchOn();
    void SwitchOff();

    Engine::Ref<Engine::Text> TextDes;
    Engine::Ref<Engine::Object> WatchAd;
    Engine::Ref<Engine::Text> TextWatchAd;
    Engine::Ref<Kit::PushButton> BtnBuy;

private:
    void OnCreate() override;
};

}  // namespace Quarn::UI
