#pragma once

#include <array>
#include <map>
#include <string>

#include "data/offers/wheel_data.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// One sector of the prize wheel: an amount of currency, a part or an outfit, on its wedge.
class RouletteItem final : public Engine::Component {
public:
    /// The picture of each sector's part, in the order of `partItems`.
    static const std::map<std::string, int>& PartItemData();
    static constexpr Engine::Color special = Engine::Color{1, 1, 1, 1};
    static constexpr Engine::Color normal = Engine::Color{0.7333333f, 0.8588235f, 0.9803922f, 1};

    void SetInfo(const WheelData& data, int index);
    void UpdateItem();
    int Index() const { return _index; }

    Engine::Ref<Engine::Image> backGround;
    Engine::Ref<Engine::Object> currency;
    Engine::Ref<Engine::Text> textCurrency;
    Engine::Ref<Engine::Image> imageCurrency;
    /// By `WheelType` from coins to crystals.
    std::array<std::string, 3> currencySprites;
    Engine::Ref<Engine::Object> skin;
    Engine::Ref<Engine::Object> part;
    std::array<Engine::Ref<Engine::Object>, 3> partItems;

private:
    int _index = 0;
    WheelData _data;
};

}  // namespace Quarn::UI
