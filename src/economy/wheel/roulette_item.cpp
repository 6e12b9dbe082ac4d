/*
 * Shows one prize on its wedge by switching between three groups: currency, part and skin. SetInfo
 * only stores the data and UpdateItem draws it, so a change needs both, in that order.
 */
#include "economy/wheel/roulette_item.h"

namespace Quarn::UI {

const std::map<std::string, int>& RouletteItem::PartItemData() {
    static const std::map<std::string, int> parts{
        {"part_xmas_wheel_snowman", 0}, {"part_xmas_cockpit", 1}, {"part_xmas_wheel_deer", 2}};
    return parts;
}

void RouletteItem::SetInfo(const WheelData& data, int index) {
    _data = data;
    _index = index;
}

void RouletteItem::UpdateItem() {
    switch (_data.type) {
        case WheelType::coin:
        case WheelType::keycard:
        case WheelType::crystal:
            currency->SetActive(true);
            skin->SetActive(false);
            part->SetActive(false);
            // The enum's value is the index, so these three types must keep the values 0 to 2.
            imageCurrency->SetSprite(currencySprites[static_cast<std::size_t>(_data.type)]);
            textCurrency->SetText(std::to_string(_data.count));
            backGround->SetColor(normal);
            break;
        case WheelType::part: {
            part->SetActive(true);
            currency->SetActive(false);
            skin->SetActive(false);
            // Without ids, or with an unknown one, no picture is shown, though the wedge still
            // takes the special colour. "part_xmas_cockpit" gives 1 and shows the second picture.
            const auto found = _data.ids.empty() ? PartItemData().end() : PartItemData().find(_data.ids.front());
            for (std::size_t i = 0; i < partItems.size(); ++i) {
                partItems[i]->SetActive(found != PartItemData().end() && found->second == static_cast<int>(i));
            }
            backGround->SetColor(special);
            break;
        }
        case WheelType::skin:
            skin->SetActive(true);
            currency->SetActive(false);
            part->SetActive(false);
            backGround->SetColor(special);
            break;
        // Nothing is switched, so the wedge keeps its last look.
        case WheelType::card: break;
    }
}

}  // namespace Quarn::UI
