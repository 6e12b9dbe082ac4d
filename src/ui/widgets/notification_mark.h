#pragma once

#include "core/texts/in_game_text.h"
#include "data/progress/notifier.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

class UITipAnchorComponent;

/// The badge on something that leads to news: a flag with a word, or a circle with a count. `Kit::AddBadge` makes one.
class NotificationMark : public Engine::Component {
public:
    /// Each text stands directly under its image.
    NotificationMark(Engine::Text& flagText, Engine::Text& circleCounter)
        : _flagText(flagText), _circleCounter(circleCounter) {}

    void Refresh(const INotifier& notifier);
    void RefreshCircleCount(int count);
    /// New comes before free, and either before the circle.
    void SetActiveMark(bool hasNew, bool hasFree, bool hasAny);
    /// A red flag with this word.
    void FlagState(Presets::InGameText gameText);
    /// The circle, which is blank unless the number is positive.
    void CircleState(int circle);
    void Hide() { SetActiveMark(false, false, false); }

    /// Otherwise the circle shows "!".
    bool ShowExactAmount = true;
    /// Optional: explains a new item, while `AllowTip` is set.
    Engine::Ref<UITipAnchorComponent> Tip;
    bool AllowTip = false;

private:
    Engine::Image& Flag() const { return *_flagText->Owner().Parent()->Get<Engine::Image>(); }

    Engine::Ref<Engine::Text> _flagText;
    Engine::Ref<Engine::Text> _circleCounter;
};

}  // namespace Quarn::UI
