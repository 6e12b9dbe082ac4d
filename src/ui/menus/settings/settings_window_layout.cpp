#include <algorithm>

#include "engine/ui/layout.h"
#include "ui/kit/kit.h"
#include "ui/menus/settings/settings_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kRowWidth = 700;
constexpr float kRowHeight = 150;
/// Between the rows, and around the switches in their well.
constexpr float kSpacing = 20;
/// What the panel adds to its body: 90 above it for the title, 60 below it.
constexpr float kPanelFrame = 150;

/// A plate with an icon and a heading, the rest of it left to what the row controls.
Image& AddSettingRow(Under parent, std::string name, const std::string& icon, Ref<Text>& header, float headerWidth) {
    Image& plate = AddPlate(parent, std::move(name), At::Size(kRowWidth, kRowHeight));
    AddIcon(plate, "Icon", At::Left(88, 88, 32, 0), icon);
    header = AddText(plate, "Header", At::Left(headerWidth, 80, 140, 0), kHeading.Left());
    return plate;
}

Image& AddSwitchRow(Under parent, std::string name, const std::string& icon, Ref<Text>& header,
                    Ref<SwitcherUI>& switcher) {
    Image& plate = AddSettingRow(parent, std::move(name), icon, header, 300);
    switcher = AddSwitch(plate, "Switch", At::Right(200, 80, -40, 0));
    return plate;
}

/// A button whose caption the window writes.
PushButton& AddCaptioned(Under parent, std::string name, const At& at, Hue hue, const std::string& icon,
                         Ref<Text>& caption) {
    PushButton& button = AddButton(parent, std::move(name), at, hue, {}, icon);
    caption = button.Label();
    return button;
}

}  // namespace

void SettingsWindow::Build(SettingsWindow& window) {
    const Dialog dialog = AddDialog(window, 1640, 940);
    window._uiTextHeader = dialog.title;
    window._uiButtonEmptyBack = dialog.backdrop;
    window._uiButtonClose = dialog.close;

    window._panel = dialog.panel.Box();
    // Both columns start at the top, so that the first rows line up whatever the channel shows.
    Image& switches = AddInset(dialog.body, "Switches", At::AlongLeft(kRowWidth + 2 * kSpacing));
    UiRect& rows = AddColumn(switches, "Rows", At::Fill(kSpacing), kSpacing, Anchor::kTop);
    window._switchRows = rows;
    AddSwitchRow(rows, "Sound", "sound", window._uiTextSoundHeader, window._uiSwitcherSound);
    AddSwitchRow(rows, "Music", "music", window._uiTextMusicHeader, window._uiSwitcherMusic);
    window.ReplayPart = AddSwitchRow(rows, "Replays", "ghost", window._uiTextReplaysHeader, window._uiSwitcherReplays);
    window.SharePart = AddSwitchRow(rows, "Share", "share", window._uiTextShareHeader, window._uiSwitcherShare);

    UiRect& side = AddColumn(dialog.body, "Side", At::AlongRight(kRowWidth + 2 * kSpacing), kSpacing, Anchor::kTop);
    window._sideRows = side;
    Image& language = AddSettingRow(side, "Language", "language", window._uiTextLanguageHeader, 260);
    window._uiButtonLanguage =
        AddCaptioned(language, "Choose", At::Right(260, 110, -24, 0), Hue::Blue, {}, window._uiTextSelectedLanguage);

    // Without an icon, so that the heading has room beside the two pages.
    Image& social = AddPlate(side, "Social", At::Size(kRowWidth, kRowHeight));
    window.SocialPart = social;
    window._uiTextSocialHeader = AddText(social, "Header", At::Left(290, 80, 32, 0), kHeading.Left());
    window._uiButtonDiscord = AddButton(social, "Discord", At::Right(165, 110, -204, 0), Hue::Purple, "Discord");
    window._uiButtonReddit = AddButton(social, "Reddit", At::Right(165, 110, -24, 0), Hue::Stop, "Reddit");

    UiRect& more = AddGrid(side, "More", At::Size(kRowWidth, 240), {340, 110}, kSpacing);
    window._moreButtons = more;
    window._uiButtonHelpshiftHelp =
        AddCaptioned(more, "Help", At::Size(340, 110), Hue::Teal, "question", window._uiTextHelpshiftHelp);
    window._uiButtonWithdrawConsent =
        AddCaptioned(more, "Consent", At::Size(340, 110), Hue::Teal, "shield", window._uiTextGDPR);
    window.BtnExchange =
        AddCaptioned(more, "Exchange", At::Size(340, 110), Hue::Brass, "gift_code", window._uiTextExchange);
    window.BtnCustomer = AddCaptioned(more, "Customer", At::Size(340, 110), Hue::Teal, "info", window._uiTextCustomer);
    // Kept for channels that log in by hand; every opening hides it.
    window._uiButtonManualLogin =
        AddCaptioned(more, "ManualLogin", At::Size(340, 110), Hue::Teal, {}, window._uiTextManualLogin);

    UiRect& about = AddBox(side, "About", At::Size(kRowWidth, 110));
    window._uiTextAboutVersion = AddText(about, "Version", At::TopLeft(560, 50, 10, 0), kCaption.Left());
    window.TxtUserID = AddText(about, "UserID", At::BottomLeft(560, 50, 10, 0), kSmall.Left().In(kPale));
    window.BtnCopyUserID = AddIconButton(about, "Copy", At::Right(110, 110), Hue::Steel, "copy");

    window.HideViewBelow = true;
    window._topPanelState.ShowPilotSkinsButton = true;
    window._topPanelState.ShowStarRoadButton = true;
    window._topPanelState.ShowSettingsButton = true;
}

void SettingsWindow::FitToShownRows() {
    // Sized here, from what this opening shows, rather than by fitters inside the columns: those would settle a
    // frame late, and the first opening would keep the old heights.
    const auto preferred = [](const UiRect& box) { return Layout::Measure(box.Owner(), kVertical).preferred; };
    _moreButtons->SetHeight(preferred(*_moreButtons));
    // The well holds its switches with a margin all round; the other column lines its first row up with them.
    const float left = preferred(*_switchRows) + 2 * kSpacing;
    const float right = preferred(*_sideRows) + 2 * kSpacing;
    _sideRows->Place({1, 1}, {-kSpacing, -kSpacing}, {kRowWidth, right - 2 * kSpacing});
    _panel->SetHeight(std::max(left, right) + kPanelFrame);
    Layout::RebuildNow(_panel->Owner());
}

}  // namespace Quarn::UI
