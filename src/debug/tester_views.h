#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace Quarn::Cheat {

/// A tester view that is shown and hidden together with what hangs off it.
class ISwitch {
public:
    virtual ~ISwitch() = default;
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;
};

/// A tester view that finds its parts among its children by their fixed paths, so that the tree's names are its layout.
class ILoadComponentsInScene {
public:
    virtual ~ILoadComponentsInScene() = default;
    virtual void LoadComponentsInScene() = 0;
};

/// The descendant at a path such as "Layout_1/Password/TxtPassword", each name a direct child of the one before; throws
/// when a step is missing, since the views cannot work without their parts.
Engine::Object& FindPath(const Engine::Object& root, std::string_view path);

}  // namespace Quarn::Cheat
