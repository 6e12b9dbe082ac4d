#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace Quarn::UI {

/// Keeps a shop section's head (its title, and the time left where it has one) inside the strip's visible part while
/// the section is partly swiped out of it, so that a section cut by the screen's edge still shows its whole name. The
/// head slides only within its own section, and stands in its middle whenever the section is in view as a whole.
class SectionTitleInView final : public Engine::Component {
public:
    /// `head` lies in `section`, which lies in the strip that `view` shows; `inset` is the section's own margin, kept
    /// from the screen's edge too.
    SectionTitleInView(Engine::UiRect& section, Engine::UiRect& head, Engine::UiRect& view, float inset)
        : _section(section), _head(head), _view(view), _inset(inset) {}

private:
    void OnCreate() override { _rest = _head->AnchoredPosition(); }
    void OnLateUpdate() override;

    Engine::Ref<Engine::UiRect> _section;
    Engine::Ref<Engine::UiRect> _head;
    Engine::Ref<Engine::UiRect> _view;
    float _inset;
    Engine::Vec2 _rest;
};

}  // namespace Quarn::UI
