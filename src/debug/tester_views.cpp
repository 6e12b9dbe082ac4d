/*
 * Finds objects and buttons of the tester panel by path, and fills its labels and toasts.
 * `ButtonAt` builds on `FindPath`, so both fail by the same exception type when a step is missing.
 */
#include "debug/tester_views.h"

#include <stdexcept>
#include <string>

#include "core/texts/text_presets.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/lumo_sdk.h"

namespace Quarn::Cheat {

Engine::Object& FindPath(const Engine::Object& root, std::string_view path) {
    const Engine::Object* current = &root;
    for (const std::string& name : Engine::Split(std::string(path), '/')) {
        const Engine::Object* next = nullptr;
        // The first child of that name wins, so siblings that views look up by path need distinct
        // names.
        for (const Engine::Object* child : current->Children()) {
            if (child->Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) throw std::runtime_error(root.Path() + " has no " + std::string(path));
        current = next;
    }
    // The walk runs over const objects; the cast lets callers change what they find under a const
    // root.
    return const_cast<Engine::Object&>(*current);
}

Engine::Button& ButtonAt(const Engine::Object& root, std::string_view path) {
    Engine::Button* button = FindPath(root, path).Get<Engine::Button>();
    if (!button) throw std::runtime_error(root.Path() + "/" + std::string(path) + " is no button");
    return *button;
}

void TesterLabel::Refresh() {
    // The text component must sit on the label's own object, since the pointer is used without a
    // test.
    Owner().Get<Engine::Text>()->SetText(Presets::TextPresets::GetLocalization(_tag));
}

void TesterToast(const std::string& text) {
    constexpr float kToastSeconds = 1.5f;
    Lumo::LumoSdk::Instance().ShowToast(text, false, kToastSeconds);
}

}  // namespace Quarn::Cheat
