/*
 * Puts up a flag, a circle or neither. `SetActiveMark` makes that choice: `Refresh` feeds it from
 * a notifier, while `FlagState` and `CircleState` use it to clear the other badge first. The
 * images are the parents of the texts, so switching a parent takes its text along.
 */
#include "ui/widgets/notification_mark.h"

#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "ui/kit/elements.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

void NotificationMark::Refresh(const INotifier& notifier) {
    const int count = notifier.TargetsCount();
    RefreshCircleCount(count);
    SetActiveMark(notifier.HasNew(), notifier.HasFree(), count > 0);
}

void NotificationMark::RefreshCircleCount(int count) {
    _circleCounter->SetText(ShowExactAmount ? std::to_string(count) : "!");
    // `CircleState` may have switched the number off.
    _circleCounter->Owner().SetActive(true);
}

void NotificationMark::SetActiveMark(bool hasNew, bool hasFree, bool hasAny) {
    const bool hasFlag = hasNew || hasFree;
    if (hasFlag) {
        Flag().SetSprite(hasNew ? SpriteHelperUI::RedFlag() : SpriteHelperUI::GreenFlag());
        Kit::SetWords(*_flagText, Translate(hasNew ? Presets::TextPresets::NEW : Presets::TextPresets::FREE));
    }
    Flag().Owner().SetActive(hasFlag);
    _circleCounter->Owner().Parent()->SetActive(hasAny && !hasFlag);
    // The tip follows new items alone: a mark that is merely free closes it, and so does a cleared
    // `AllowTip`.
    if (Tip) hasNew&& AllowTip ? Tip->Show() : Tip->Close(false);
}

void NotificationMark::FlagState(Presets::InGameText gameText) {
    // Takes down the circle and closes the tip before the flag goes up.
    Hide();
    Flag().SetSprite(SpriteHelperUI::RedFlag());
    Kit::SetWords(*_flagText, gameText);
    Flag().Owner().SetActive(true);
}

void NotificationMark::CircleState(int circle) {
    SetActiveMark(false, false, true);
    _circleCounter->SetText(std::to_string(circle));
    _circleCounter->Owner().SetActive(circle > 0);
}

}  // namespace Quarn::UI
