#pragma once

#include "engine/ui/text.h"
#include "ui/kit/controls.h"
#include "ui/menus/wardrobe/pilot_skin_window_group.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// The wardrobe: the player tries pieces of the owned outfits on the pilot, and keeps them with Apply. Back forgets
/// what was tried.
class PilotInfoWindow final : public WindowUI {
public:
    static void Build(PilotInfoWindow& window);
    const PanelState& TopPanelState() const override { return _topPanelState; }
    void Open(bool isForce) override;
    void Close() override;

    PilotSkinWindowGroup& Clothes() const { return *_clothesGroup; }

private:
    void OnCreate() override;
    void InitTextFields() override;
    void InitButtons() override;

    Engine::Ref<Kit::PushButton> _applyButton;
    Engine::Ref<Engine::Text> _pilotName;
    Engine::Ref<Engine::Text> _applyCaption;
    Engine::Ref<PilotSkinWindowGroup> _clothesGroup;
};

}  // namespace Quarn::UI
