#pragma once

#include "ui/kit/elements.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/widgets/notification_mark.h"

namespace Quarn::UI::Kit {

/// "Badge", hidden at first, on the parent's upper right corner and moved from there by `x` and `y`. `circle` is the
/// sprite of its count, a name in ui/kit/.
NotificationMark& AddBadge(Under parent, float x = 0, float y = 0, const std::string& circle = "badge_red");
/// A tip that opens beside the parent and closes on any touch. With `Up` it hangs below, with `Down` it stands above.
UITipAnchorComponent& AddTip(Under parent, TipAnchor side);
/// The cream bubble of the tips, for one that is part of a layout. Returns its text.
Engine::Text& AddBubble(Under parent, std::string name, const At& at, const Words& words = {});

}  // namespace Quarn::UI::Kit
