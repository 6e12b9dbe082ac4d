#pragma once

#include "data/catalogue/catalogue_kinds.h"
#include "engine/reactive/event.h"
#include "engine/tween/tween.h"
#include "ui/kit/controls.h"
#include "ui/menus/rewards/reward_item_cards.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"
#include "ui/motion/animation_item_list_appear.h"

namespace Quarn::UI {

/// One piece of an outfit in the wardrobe: its picture, a lock while it may not be chosen, and a mark while chosen.
class SkinPartSelectorUI final : public Engine::Component {
public:
    enum class ClothesPartState : int { Locked = 0, Available = 1, Selected = 2 };

    /// Taps on the piece.
    Engine::Event<>& OnButtonClickEvent() const { return _selectButton->Clicked; }
    void SetState(ClothesPartState state);
    ClothesPartState SelectorState() const { return _selectorState; }
    /// The piece shown; null before one is given.
    const Data::DataItem::RoverPilotSkinDataItem* SkinDataItem = nullptr;
    /// Shows the piece and makes it available.
    void SetSkin(const Data::DataItem::RoverPilotSkinDataItem& item);
    AnimationItemListAppear& ListAppear() const { return *_listAppear; }

    Engine::Ref<AnimatedButtonWithGrayscale> _selectButton;
    Engine::Ref<Engine::Object> _lockMark;
    Engine::Ref<Engine::Object> _selectedMark;
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<AnimationItemListAppear> _listAppear;

private:
    ClothesPartState _selectorState = ClothesPartState::Available;
};

/// A row of the wardrobe: the helmet, chest and pants of one outfit, with the outfit on a small pilot.
class SkinVariantUI final : public BaseSkinPartContainerUI {
public:
    /// Hidden, with its selectors hidden, under `parent`: the template that the wardrobe copies.
    static SkinVariantUI& Create(Engine::UiRect& parent, std::string name, Engine::Vec2 size);

    /// Shows the piece in the selector of its slot. Throws `std::out_of_range` for an unknown slot.
    void SetSkinPartData(const Data::DataItem::RoverPilotSkinDataItem& item) override;
    /// The selector that shows `item`; null when none does.
    SkinPartSelectorUI* GetSkinPartByDataItem(const Data::DataItem::RoverPilotSkinDataItem& item) const;
    /// Hides the three selectors, so that a row shows only the pieces it is given.
    void HideSelectors();
    void ClearSequence();
    /// Lays the entrances of its shown selectors into its own sequence, each starting `overlap` into the last.
    void SetAllItemAnimation(float overlap);
    /// The row's own entrance, which then plays its selectors' entrances.
    Engine::Tween Appear();

    SkinPartSelectorUI& HelmetSelector() const { return *_helmetSelector; }
    SkinPartSelectorUI& ChestSelector() const { return *_chestSelector; }
    SkinPartSelectorUI& PantsSelector() const { return *_pantsSelector; }
    PilotSkinnerUI& Preview() const { return *SkinVariantSkinner; }

private:
    Engine::Ref<SkinPartSelectorUI> _helmetSelector;
    Engine::Ref<SkinPartSelectorUI> _chestSelector;
    Engine::Ref<SkinPartSelectorUI> _pantsSelector;
    Engine::Ref<AnimationItemListAppear> _listAppear;
    Engine::Tween _appearSequence;
};

}  // namespace Quarn::UI
