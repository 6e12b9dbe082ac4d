/*
 * Assembles the two kinds of counter: a pill with a click area and a tip, and a star bar with
 * neither. Both derive their measures from the slot's height, so the box is placed before the
 * height is read. Each ends by adding the animation that fits its parts.
 */
#include "ui/kit/kit.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/top_panel/currency_slot_animation_ui.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

CurrencySlot& CurrencySlot::Create(Under parent, std::string name, const At& at) {
    return *Object::Build(std::move(name), &parent.object, [&at](Object& object) {
                auto& slot = object.Add<CurrencySlot>();
                at.Pivoted().ApplyTo(slot.Box());
                // At a height of 72 the icon is 84 square, larger than the slot, and the label is
                // inset by 86 to stay clear of it.
                const float side = slot.Box().Height();
                slot._background = AddImage(slot, "Background", At::Fill(side / 6, 0, 0, 0), "pill");
                slot._currencyLabel = AddText(slot, "Amount", At::Fill(side + 14, 0, side / 3, 0), kLabel.Right());
                slot._currencyIcon = AddIcon(slot, "Icon", At::Left(side + 12, side + 12, -4), "coin");
                slot._uiButtonAddCurrency = AddHitArea(slot, "Add", At::Fill());
                slot._tipAnchor = AddTip(slot, TipAnchor::Up);
                // Has to follow the icon, which the constructor takes by reference.
                slot._currencySlotAnimation = object.Add<CurrencySlotCoinsAnimationUI>(*slot._currencyIcon);
            }).Get<CurrencySlot>();
}

// The button and the tip anchor stay unset, so SetButtonsState does nothing here and TryShowTip
// returns false.
CurrencySlot& CurrencySlot::CreateForStars(Under parent, std::string name, const At& at) {
    return *Object::Build(std::move(name), &parent.object, [&at](Object& object) {
                auto& slot = object.Add<CurrencySlot>();
                at.Pivoted().ApplyTo(slot.Box());
                const float side = slot.Box().Height();
                CustomSliderUI& bar = AddFillBar(slot, "Bar", At::Fill(side * 0.7f, side / 7, 0, side / 7), Hue::Brass);
                Image& shine = AddImage(bar.FillRect(), "Shine", At::AlongRight(0), "");
                // The bar's own image serves as the background, so Background() gives access to
                // the bar and not to a separate plate.
                slot._background = bar.Owner().Get<Image>();
                slot._currencyLabel = AddText(bar, "Amount", At::Fill(24, 0, 12, 0), kLabel.Sized(36));
                slot._currencyIcon = AddIcon(slot, "Icon", At::Left(side + 12, side + 12, -4), "star");
                slot._currencySlotAnimation =
                    object.Add<CurrencySlotStarAnimationUI>(*slot._currencyIcon, bar, shine.Box());
            }).Get<CurrencySlot>();
}

}  // namespace Quarn::UI
