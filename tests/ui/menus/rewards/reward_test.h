#pragma once

#include <string>

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/progress/user_progress.h"
#include "ui/menus/wiring.h"
#include "ui/window_test.h"

namespace Testing {

/// The menus' windows, and the things that a new player's rewards can name.
class RewardTest : public WindowTest {
protected:
    void AddViews(Quarn::UI::UIManager& manager) override { Quarn::AddMenusUiWindows(manager); }

    /// A part that a new player owns, so that its bar has a level to fill toward.
    static std::string OwnedPart() { return Progress().RoverParts().Value().Keys().front(); }
    static std::string AnySkin() { return Quarn::Data::SkinsManager::Instance().GetAllItemsID().front(); }
    static std::string AnyLocation() { return Quarn::Data::GameLocationsManager::Instance().GetAllItemsID().front(); }
};

}  // namespace Testing
