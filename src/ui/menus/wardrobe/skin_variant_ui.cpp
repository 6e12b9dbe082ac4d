/*
 * Runs a wardrobe row: each piece goes to the selector of its slot, which shows it and tracks
 * whether it is locked, available or selected. A row is prepared by hiding its selectors and then
 * giving it pieces. For the entrance, `ClearSequence` comes first, then `SetAllItemAnimation`,
 * then `Appear`, since they share `_appearSequence`.
 */
#include "ui/menus/wardrobe/skin_variant_ui.h"

#include <stdexcept>

#include "core/texts/text_presets.h"
#include "data/catalogue/skins_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/kit/style.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"
#include "ui/motion/rover_tween_extensions.h"

using namespace Engine;

namespace Quarn::UI {

using RoverTweenExtensions::KillAndNull;
using RoverTweenExtensions::ShiftAppend;

void SkinPartSelectorUI::SetState(ClothesPartState state) {
    _selectorState = state;
    switch (state) {
        // The selected mark stays as it is under the lock.
        case ClothesPartState::Locked: _lockMark->SetActive(true); break;
        case ClothesPartState::Selected:
            _lockMark->SetActive(false);
            _selectedMark->SetActive(true);
            break;
        case ClothesPartState::Available:
            _lockMark->SetActive(false);
            _selectedMark->SetActive(false);
            break;
    }
}

void SkinPartSelectorUI::SetSkin(const Data::DataItem::RoverPilotSkinDataItem& item) {
    Owner().SetActive(true);
    SkinDataItem = &item;
    // A piece without an icon leaves the previous picture in place.
    if (!item.Icon().empty()) _picture->SetSprite(item.Icon());
    SetState(ClothesPartState::Available);
}

void SkinVariantUI::SetSkinPartData(const Data::DataItem::RoverPilotSkinDataItem& item) {
    switch (item.SkinClothes()) {
        // Such an item reaches no selector but is still passed to the base. An unknown slot throws
        // before the base sees it.
        case SkinPartClothes::None: break;
        case SkinPartClothes::Helm: _helmetSelector->SetSkin(item); break;
        case SkinPartClothes::Chest: _chestSelector->SetSkin(item); break;
        case SkinPartClothes::Pants: _pantsSelector->SetSkin(item); break;
        default: throw std::out_of_range("SkinClothes");
    }
    BaseSkinPartContainerUI::SetSkinPartData(item);
    if (_uiTextSkinName) _uiTextSkinName->SetColor(Kit::kWhite);
}

SkinPartSelectorUI* SkinVariantUI::GetSkinPartByDataItem(const Data::DataItem::RoverPilotSkinDataItem& item) const {
    for (const Ref<SkinPartSelectorUI>& selector : {_helmetSelector, _chestSelector, _pantsSelector}) {
        // Items are matched by address, so an equal copy of a piece is not found.
        if (selector->Owner().IsActiveSelf() && selector->SkinDataItem == &item) return selector.Get();
    }
    return nullptr;
}

void SkinVariantUI::HideSelectors() {
    for (const Ref<SkinPartSelectorUI>& selector : {_helmetSelector, _chestSelector, _pantsSelector}) {
        selector->Owner().SetActive(false);
        selector->SkinDataItem = nullptr;
    }
}

void SkinVariantUI::ClearSequence() {
    KillAndNull(_appearSequence);
    // Paused, so that the selectors' entrances wait until `Appear` plays them.
    _appearSequence = Tween::Sequence(*this).Pause();
}

void SkinVariantUI::SetAllItemAnimation(float overlap) {
    for (const Ref<SkinPartSelectorUI>& selector : {_helmetSelector, _chestSelector, _pantsSelector}) {
        // Hidden selectors are left out, so they take up no time in the cascade.
        if (selector->Owner().IsActiveSelf()) {
            _appearSequence = ShiftAppend(_appearSequence, selector->ListAppear().Appear(), overlap);
        }
    }
}

Tween SkinVariantUI::Appear() {
    // The callback holds its own handle, so a later `ClearSequence` that replaces the field does
    // not make it play the new sequence.
    Tween sequence = _appearSequence;
    return _listAppear->Appear().OnComplete([sequence] { sequence.Play(); });
}

}  // namespace Quarn::UI
