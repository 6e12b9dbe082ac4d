#pragma once

#include <string>
#include <vector>

#include "data/tables/table_rows.h"
#include "ui/kit/controls.h"

namespace Quarn::UI {

/// A part pack of the shop, bought with keycards: its chest in the look of its planet, its price, and a red badge with
/// how many the player can pay for.
class PartPackSaleItemUI final : public Engine::Component {
public:
    /// A look that the pack's row names by its `Binding`.
    struct PackItemUIBinding {
        std::string Name;
        Engine::Sprite Bg;
        Engine::Sprite Chest;
        Engine::Color ColorBottom;
        Engine::Color ColorGlow;
    };

    static PartPackSaleItemUI& Create(Kit::Under parent, std::string name, const Kit::At& at);

    const Corvane::Excel2Json::Export::TablePartPack& GetTable() const;
    void SetCom(int partPackId);
    void UpdateUI();
    void UpdateBuyCount();
    /// Asks to confirm one box.
    void OnBtnClick();
    /// Throws for a name that no look has.
    const PackItemUIBinding& GetBinding(const std::string& name) const;
    void SwitchBinding(const PackItemUIBinding& binding);
    void SwitchToBinding(const std::string& name) { SwitchBinding(GetBinding(name)); }
    /// An index past the looks does nothing.
    void Preview(std::size_t index);

    int PartPackId = 0;
    std::vector<PackItemUIBinding> Bindings;
    Engine::Ref<Engine::Text> TxtHeader;
    Engine::Ref<Engine::Text> TxtPrice;
    Engine::Ref<Engine::Text> TxtCount;
    Engine::Ref<Engine::Image> IconChest;
    Engine::Ref<Engine::Image> ImgBg;
    Engine::Ref<Engine::Image> Glow;
    Engine::Ref<Engine::Image> Bottom;
    Engine::Ref<Engine::Image> Shine;
    Engine::Ref<Kit::PushButton> BtnBuy;
    Engine::Ref<Engine::Object> RedTips;

private:
    void OnCreate() override;
};

}  // namespace Quarn::UI
