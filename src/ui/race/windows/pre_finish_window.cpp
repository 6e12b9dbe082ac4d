/*
 * Fills and opens the strip shown when a race ends. SetWindowConfig must come before Open, which
 * works out from the kept result whether this is a win or a farming record, then picks text,
 * colours, sound and clip to match. A tap does not close the window: it sets
 * IsOpenAnimationCompleted, a public flag for others to read.
 */
#include "ui/race/windows/pre_finish_window.h"

#include "core/texts/text_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/draw/animator.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

using Audio::AudioClipsEnum;
using GameModes::GameModeManager;
using GameModes::UserActivityGameState;
using Presets::InGameText;
using Presets::TextPresets::GetEnumValueLocalization;
using Presets::TextPresets::GetLocalization;

namespace {

struct StripColours {
    Color lower;
    Color upper;
    Color text;
};

// The two bands are faint, at alpha 0.2, so what lies behind shows through; the text is opaque.
constexpr StripColours kFailure{{0.44f, 0, 0, 0.2f}, {0.92f, 0.18f, 0.21f, 0.2f}, {1, 0.08f, 0, 1}};
constexpr StripColours kWin{{0.24f, 0.44f, 0, 0.2f}, {0.58f, 0.92f, 0.18f, 0.2f}, {0.79f, 1, 0, 1}};

}  // namespace

void PreFinishWindow::OnCreate() {
    WindowUI::OnCreate();
    Keep(_uiButtonTapToContinue->Clicked.Subscribe([this] { Skip(); }));
}

void PreFinishWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    // A null config or one of another type leaves null here, so Open throws instead of showing the
    // result of an earlier race.
    _raceEndConfig = std::dynamic_pointer_cast<RaceStatsWindowConfig>(config);
}

// Checks for a result first, so it may be asked before one is set.
bool PreFinishWindow::ShowPlanetCompleteFx() const {
    return _raceEndConfig && _raceEndConfig->EndReason == RaceEndReason::Finish &&
           _raceEndConfig->IsLastMissionOnPlanet;
}

bool PreFinishWindow::IsNewFarmingRecord() const {
    if (GameModeManager::CurrentUserActivityState() != UserActivityGameState::Farming) return false;
    // The progress's current mission is the campaign's; the farming run is on the chosen mission all the same.
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    const auto* mission = progress.CompanyMissions().Value().Find(progress.ActiveCompanyMissionID().Value());
    // The comparison is strict: with a best of 1200, a run of 1200 is no record and 1201 is. The
    // stored best must therefore still be the old one when the window opens. A mission not found
    // gives no record.
    return mission && (*mission)->BestMileagePosition.x < static_cast<float>(_raceEndConfig->Mileage);
}

void PreFinishWindow::Open(bool isForce) {
    _uiButtonTapToContinue->SetInteractable(false);
    if (!_raceEndConfig) throw std::logic_error("PreFinishWindow: opened without the race's result");

    const bool isRecord = IsNewFarmingRecord();
    // A farming run that ends in a crash but beats the best counts as a win, and gets the green
    // strip and the winning clip.
    const bool isWin = _raceEndConfig->EndReason == RaceEndReason::Finish || isRecord;

    // Later lines overrule earlier ones: the end reason gives way to the completed planet, and
    // both give way to a new record.
    std::string text = GetEnumValueLocalization(_raceEndConfig->EndReason);
    if (ShowPlanetCompleteFx()) text = GetLocalization(InGameText::PLANET_COMPLETE);
    if (isRecord) text = GetLocalization(InGameText::FARMING_NEW_RECORD);
    TxtContent->SetText(text);

    const StripColours& colours = isWin ? kWin : kFailure;
    BackgroundLower->SetColor(colours.lower);
    BackgroundUpper->SetColor(colours.upper);
    TxtContent->SetColor(colours.text);
    for (const char* edge : {"EdgeBelow", "EdgeAbove"}) {
        // Both edges are looked up by name under the lower band and used unchecked, so the layout
        // must keep these names.
        BackgroundLower->Owner().Find(edge)->Get<Image>()->SetColor(colours.text.WithAlpha(0.8f));
    }

    Audio::PlayInterfaceSound(isRecord ? AudioClipsEnum::FarmingNewRecord : AudioClipsEnum::OpenRaceEndWindow);

    UnlockContinueButton();
    // Cleared before the window opens, so that a tap from the previous showing does not count for
    // this one.
    IsOpenAnimationCompleted = false;
    WindowUI::Open(isForce);
    // After the opening, which switches the strip on: a clip player begins at its first clip whenever it is enabled.
    Animation->Play(isWin ? NAME_WIN : NAME_FAILED);
}

void PreFinishWindow::UnlockContinueButton() {
    _uiButtonTapToContinue->SetInteractable(true);
}

}  // namespace Quarn::UI
