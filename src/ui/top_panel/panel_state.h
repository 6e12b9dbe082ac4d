#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/kinds/currency_types.h"
#include "core/texts/in_game_text.h"

namespace Quarn::UI {

/// What the top panel shows while a view is on top. Also known as `TopPanel::State`.
struct PanelState {
    bool ShowBackButton = false;
    bool ShowPilotSkinsButton = false;
    bool ShowStarRoadButton = false;
    bool ShowSettingsButton = false;
    /// Unset shows the usual four counters; an empty list shows none.
    std::optional<std::vector<CurrencyTypes>> CurrenciesToShow;
    /// Moves the counters left, clear of the settings button.
    bool ShiftCurrencies = true;
    std::optional<Presets::InGameText> WindowTitle;
    bool ShowBackground = true;
    /// Shows the star counter without letting it open the star road.
    bool ShowStarRoadProgressOnly = false;
    std::function<void()> OnBackButtonClicked;
};

}  // namespace Quarn::UI
