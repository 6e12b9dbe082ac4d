#pragma once

#include <string>

#include "data/tables/table_rows.h"
#include "economy/shop/effects/shop_item_effect.h"
#include "economy/shop/effects/sprites_data.h"
#include "ui/kit/controls.h"

namespace Quarn::UI {

/// A crystal pack, earned by watching its number of rewarded adverts (`GameConfig::AdCounts`). Its counter is kept in
/// the preferences, so the adverts watched survive a restart; the advert that completes the count pays the crystals
/// and starts the counter again, both in one flush.
class CrystalsIAPItem final : public Engine::Component {
public:
    static CrystalsIAPItem& Create(Kit::Under parent, std::string name, const Kit::At& at);

    void SetCom(const Corvane::Excel2Json::Export::TableIapProduct& row);
    /// Asks for an advert; ignored while one that it asked for plays.
    void OnBtnClick();
    int TableId() const { return _tableId; }

    Engine::Ref<Kit::PushButton> BtnBuy;
    Engine::Ref<Engine::Text> TxtDesc;
    Engine::Ref<Engine::Text> TxtBtnBuy;
    Engine::Ref<Engine::Text> TxtLab;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Object> Lab;
    SpritesData Icons;
    Engine::Ref<ShopItemEffect> Effect;

private:
    void OnCreate() override;
    void OnWatched();
    /// Also starts the counter again, in the same flush.
    void AddCrystals(const std::string& productId, int count);
    void ShowLabel();

    int _tableId = 0;
    bool _isWatching = false;
};

}  // namespace Quarn::UI
