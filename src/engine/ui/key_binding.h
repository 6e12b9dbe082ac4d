#pragma once

#include <vector>

#include "engine/input/key.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

/// Makes keys act as one more finger on the control of its object: down with the first key, up with the last. They do
/// nothing while the control is hidden or covered, or while text is typed. A control that is held and not clicked, such
/// as a pedal, also takes a key that was already down when it came within reach.
class KeyBinding final : public UiComponent {
public:
    explicit KeyBinding(Key key) : _keys{key} {}
    KeyBinding(Key key, Key other) : _keys{key, other} {}
    explicit KeyBinding(std::vector<Key> keys) : _keys(std::move(keys)) {}

    const std::vector<Key>& Keys() const { return _keys; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Key> _keys;
};

}  // namespace Engine
