/*
 * Switches a page's object and its place in the layout together, adding the layout element if
 * there is none.
 */
#include "ui/windows/base_window_group.h"

#include "engine/ui/layout.h"

namespace Quarn::UI {

void BaseWindowGroup::Open() {
    Owner().GetOrAdd<Engine::LayoutElement>().SetIgnored(false);
    Owner().SetActive(true);
}

void BaseWindowGroup::Close() {
    Owner().SetActive(false);
    Owner().GetOrAdd<Engine::LayoutElement>().SetIgnored(true);
    OnWindowActiveSubscriber.Clear();
}

}  // namespace Quarn::UI
