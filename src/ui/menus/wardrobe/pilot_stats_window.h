#pragma once

#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "ui/kit/controls.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// The player's card: a name to edit, and how far the player has driven and how many parts are collected.
class PilotStatsWindow final : public WindowUI {
public:
    static void Build(PilotStatsWindow& window);
    void Open(bool isForce) override;
    void Close() override;

    Engine::TextField& NameField() const { return *_nameInput; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void InitTextFields() override;
    void InitButtons() override;

    Engine::Ref<Engine::Button> _backgroundCloseButton;
    Engine::Ref<Kit::PushButton> _closeButton;
    Engine::Ref<Engine::TextField> _nameInput;
    Engine::Ref<Engine::Text> _header;
    Engine::Ref<Engine::Text> _statisticsHeader;
    Engine::Ref<Engine::Text> _totalDistanceLabel;
    Engine::Ref<Engine::Text> _totalDistanceValue;
    Engine::Ref<Engine::Text> _totalPartsLabel;
    Engine::Ref<Engine::Text> _totalPartsValue;
    Engine::Subscription _nameEdited;
    /// The name last written into the field, so that it is written only when the profile's changes.
    std::string _shownName;
    bool _followsName = false;
};

}  // namespace Quarn::UI
