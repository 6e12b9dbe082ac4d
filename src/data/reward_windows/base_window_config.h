#pragma once

namespace Quarn::UI {

/// What a window is opened with. The window shares it with whoever made it.
class BaseWindowConfig {
public:
    virtual ~BaseWindowConfig() = default;

    bool IsModal = true;
};

}  // namespace Quarn::UI
