/*
 * Shows the loading text, the progress and the build version on the shared title picture.
 * `OnAttach` creates the widgets that all other methods use. `OnEnable` resets the bar and
 * translates a remembered fixed text again.
 */
#include "flow/loading/loading_screen.h"

#include "core/texts/translate.h"
#include "engine/ui/ui_tweens.h"
#include "flow/game_manager.h"
#include "flow/loading/loading_picture.h"
#include "sdk/lumo_sdk.h"
#include "ui/kit/kit.h"

using namespace Engine;
using namespace Quarn::UI::Kit;

namespace {

constexpr float kSliderMoveTime = 0.5f;

}  // namespace

void LoadingScreen::OnAttach() {
    const auto picture = Quarn::LoadingPicture::Build(Owner());
    _loadingSlider = picture.slider;
    _loadingText = picture.text;
    _buildVersionText = AddText(*this, "Version", At::BottomRight(800, 50, -40, 16), kSmall.Right());
}

void LoadingScreen::OnEnable() {
    // A glide left over from the last showing would otherwise pull the bar away from zero.
    _sliderMove.Kill();
    _loadingSlider->SetValue(0);
    if (!_fixedLoadingText.empty()) _loadingText->SetText(Quarn::Translate(_fixedLoadingText));
    SetBuildVersion(Lumo::LumoSdk::Instance().GetVersionCode());
}

void LoadingScreen::SetLoadingText(std::string text) {
    if (!Owner().IsActive()) return;
    // Forgets the fixed text, or `OnEnable` would put it back in place of this one.
    _fixedLoadingText.clear();
    _loadingText->SetText(std::move(text));
}

void LoadingScreen::SetFixedLoadingText(std::string_view text) {
    if (!Owner().IsActive()) return;
    _loadingText->SetText(Quarn::Translate(text));
    _fixedLoadingText = text;
}

void LoadingScreen::SetLoadingProgress(float value) {
    if (!Owner().IsActive()) return;
    // The old glide is stopped so that two tweens do not fight over the slider; the new one sets
    // out from where the bar stands.
    _sliderMove.Kill();
    _sliderMove = Tweens::Slide(*_loadingSlider, value, kSliderMoveTime);
}

void LoadingScreen::SetBuildVersion(const std::string& text) {
    if (Owner().IsActive()) _buildVersionText->SetText(Quarn::Translate("版本: ") + text);
}

void ShowLoadingText(std::string_view text) {
    GameManager::Instance()->LoadingScreen->SetFixedLoadingText(text);
}
