#include "ui/windows/window_ui.h"

#include "core/tools/vosk_debug.h"
#include "engine/base/format.h"
#include "engine/ui/pointers.h"

namespace Quarn::UI {

std::string WindowUI::ToString() const {
    return Engine::Format("Level: {0}; IsModal: {1}; Parent: {2}; Name: {3}", _level, IsModal(), _parent, Name());
}

void WindowUI::Open(bool isForce) {
    VoskDebug::Log("Open window");
    // A finger already down on a control below was meant for that control, not for this window: letting it go over
    // the window must not click what the window now covers.
    Engine::Pointers::CoverHeldPresses(Owner());
    ViewUI::Open(isForce);
}

void WindowUI::SetHierarchyProperty(int level, std::string parent) {
    _level = level;
    _parent = std::move(parent);
}

}  // namespace Quarn::UI
