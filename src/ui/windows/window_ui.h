#pragma once

#include <memory>

#include "data/reward_windows/base_window_config.h"
#include "ui/windows/view_ui.h"

namespace Quarn::UI {

/// A view that the `UIManager` queues and stacks. docs/interface.md shows how to write one.
class WindowUI : public ViewUI {
public:
    std::string ToString() const override;
    void Open(bool isForce) override;

    virtual bool IsModal() const { return _isModal; }
    virtual void SetIsModal(bool isModal) { _isModal = isModal; }
    /// The window above has closed, and this one is the current window again.
    virtual void OnCloseHigherWindow() {}
    /// Comes when the window is queued, which may be before `OnCreate`; never with null. An override keeps the record:
    /// `_config = std::dynamic_pointer_cast<RewardWindowConfig>(config)`.
    virtual void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) { SetIsModal(config->IsModal); }

    /// The name of the window that was current when this one was asked for; empty when there was none.
    const std::string& Parent() const { return _parent; }
    /// How many windows lie below it.
    int Level() const { return _level; }
    void SetHierarchyProperty(int level, std::string parent);
    void DescLevel() { --_level; }

    /// Opening this window minimises the view below. Set it in the layout.
    bool HideViewBelow = false;
    /// The window opens outside the stack. The manager sets it.
    bool IgnoreHierarchy = false;

private:
    std::string _parent;
    int _level = 0;
    bool _isModal = false;
};

}  // namespace Quarn::UI
