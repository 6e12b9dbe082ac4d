#pragma once

#include "engine/scene/component.h"

namespace Quarn::UI {

/// A page of a window that is switched like a tab. A closed page takes no room in its parent's layout.
class BaseWindowGroup : public Engine::Component {
public:
    virtual void Open();
    virtual void Close();

protected:
    /// Cleared when the page closes.
    Engine::Subscriptions OnWindowActiveSubscriber;
};

}  // namespace Quarn::UI
