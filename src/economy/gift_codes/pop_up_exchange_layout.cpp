/*
 * Builds the exchange dialog: the code's field and the backspace button at the top, four rows for
 * keys below and the submit button at the bottom. The rows are left empty here, as OnCreate fills
 * them with clones of the single key made last among them.
 */
#include "economy/gift_codes/pop_up_exchange.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

// The longest rows hold ten keys and take 10 * 118 + 9 * 14 = 1306 units, which fits the dialog's
// width of 1640.
constexpr float kKey = 118;
constexpr float kKeyGap = 14;
constexpr float kRowHeight = 120;
constexpr float kRowGap = 10;

UiRect& AddKeyRow(UiRect& parent, std::string name, int row) {
    // Rows count from 0 at the top: row 2 gives y = -(120 + 10) * 2 = -260, which AlongTop
    // receives as 260.
    const float y = -(kRowHeight + kRowGap) * static_cast<float>(row);
    return AddRow(parent, std::move(name), At::AlongTop(kRowHeight, -y), kKeyGap);
}

}  // namespace

void PopUpExchange::Build(PopUpExchange& window) {
    const Dialog dialog = AddDialog(window, 1640, 960);
    window.BtnClose = dialog.close;
    window._title = dialog.title;
    window._backdrop = dialog.backdrop;
    // It stands alone, as the other pop-ups of the settings do: the settings window is wider, and its close button
    // showed beside this one's edge.
    window.HideViewBelow = true;

    Image& field = AddInset(dialog.body, "Field", At::Top(1100, 110, -110, 0));
    AddIcon(field, "Icon", At::Left(80, 80, 20, 0), "gift_code");
    window.TxtCode = AddText(field, "Code", At::Fill(120, 10, 30, 10), kTitle.Left());
    window.BtnBackspace = AddIconButton(dialog.body, "Backspace", At::Top(190, 110, 560, 0), Hue::Stop, "arrow_left");

    UiRect& keys = AddBox(dialog.body, "Keys", At::Fill(0, 140, 0, 140));
    window.Layout_Num = AddKeyRow(keys, "Numbers", 0);
    window.Layout_QP = AddKeyRow(keys, "RowQP", 1);
    window.Layout_AL = AddKeyRow(keys, "RowAL", 2);
    window.Layout_ZM = AddKeyRow(keys, "RowZM", 3);
    window.BtnKeycodePrefab = AddButton(keys, "Key", At::Size(kKey, kKey), Hue::Steel);

    window.BtnSubmit = AddButton(dialog.body, "Submit", At::Bottom(460, 120), Hue::Go);
}

}  // namespace Quarn::UI
