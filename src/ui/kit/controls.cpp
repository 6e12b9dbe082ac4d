/*
 * Assembles the kit's interactive controls from boxes, pictures and texts, and adds the components
 * that drive them. Pointers are caught by a non-drawing graphic on the outer box, or by the
 * picture itself once its hit target is on. Push buttons, switches and sliders work out their
 * inner margins from the height they have at creation, so resizing one later leaves those margins
 * as they were. A push button swaps its sprite and shifts its content whenever its state or hue
 * changes.
 */
#include "ui/kit/controls.h"

#include "data/currency/currency_manager.h"
#include "ui/kit/gauges.h"
#include "ui/widgets/non_drawing_graphic_ui.h"

namespace Quarn::UI::Kit {

using namespace Engine;

namespace {

constexpr float kButtonHeight = 120;
/// The lip under a button's face, and how far the face sinks onto it, as parts of the height.
constexpr float kLip = 0.09f;
constexpr float kSink = 0.05f;

/// Gentler than the family's own motion, which suits small buttons only.
void SetUpDip(AnimatedButtonWithGrayscale& button) {
    button.SetIndependentUpdate(true);
    button.ScalePressSize = 0.93f;
    button.ScaleUnPressSize = 1.05f;
}

/// The hit area keeps its size while the face inside it shrinks.
PushButton& AddPushButton(Under parent, std::string name, const At& at, const char* family, Hue hue, const Words& words,
                          const std::string& icon, bool iconAlone) {
    UiRect& box = AddBox(parent, std::move(name), at);
    box.Owner().Add<NonDrawingGraphicUI>();
    // A box without a height of its own is laid out as if it were 120 high, and a tall one as if
    // it were 168 at most. At 90 the face gets a pixel scale of 0.75; at 200 the scale stops at
    // 1.2.
    const float height = box.Height() > 0 ? std::min(box.Height(), 1.4f * kButtonHeight) : kButtonHeight;
    Image& face = AddImage(box, "Face", At::Fill(), "");
    face.SetPixelScale(std::min(height / kButtonHeight, 1.2f));

    // Ends above the lip, so that label and icon are centred on the face proper. ShowFace reads
    // the lip back from this inset.
    UiRect& content = AddBox(face, "Content", At::Fill(0, height * kLip, 0, 0));
    const float margin = height * 0.2f;
    const float side = height * 0.6f;
    Image& picture =
        AddIcon(content, "Icon", iconAlone ? At::Fill(height * 0.15f) : At::Left(side, side, margin), icon);
    // The icon object exists even without a sprite name, because PushButton keeps a reference to
    // it.
    picture.Owner().SetActive(iconAlone || !icon.empty());
    // At a height of 120 the margin is 24 and the icon 72 wide, so the words start at 24 + 72 + 6
    // = 102; without an icon they start at 24.
    const float textStart = icon.empty() || iconAlone ? margin : margin + side + 6;
    Text& label = AddText(content, "Label", At::Fill(textStart, 4, margin, 4), kLabel.Sized(height * 0.39f), words);
    return box.Owner().Add<PushButton>(face, label, picture, family, hue);
}

}  // namespace

PushButton::PushButton(Image& face, Text& label, Image& icon, std::string family, Hue hue)
    : ApplyAnimatedButtonWithGrayscale(face, label), _icon(icon), _family(std::move(family)), _hue(hue) {
    MultiGraphics = {face, label, icon};
    GrayscaleContent = icon;
    TextNotEnoughCoinsColor = Color::Hex(0xff6a5c);
    SetUpDip(*this);
    // Needs the icon to be under its content box already, since ShowFace reaches that box through
    // the icon's parent.
    ShowFace(false);
}

void PushButton::SetPrice(const GameCurrency::CurrencyItem& price, const std::string& caption) {
    // The red of a price that cannot be paid belongs to the amount alone: a caption such as what the price buys keeps
    // the label's usual colour, which also reads on every hue of button.
    const std::string lead =
        caption.empty() ? "" : "<color=#" + TextNormalCoinsColor.ToHex() + ">" + caption + "</color>  ";
    // The caption's colour is written into the text here, so a later change of
    // TextNormalCoinsColor shows only after another call.
    SetText(lead + PriceText(price));
    // A shortfall of exactly zero counts as enough.
    SetIsEnoughCoinsState(GameCurrency::CurrencyManager::NeedMoreMoney(price) <= 0);
}

void PushButton::SetHue(Hue hue) {
    _hue = hue;
    // Keeps a button that is being held down in its pressed look.
    ShowFace(State() == ControlState::Pressed);
}

void PushButton::ShowState(ControlState state, bool instant) {
    CustomButton::ShowState(state, instant);
    ShowFace(state == ControlState::Pressed);
}

void PushButton::ShowFace(bool isPressed) {
    // The order has to match the values of Hue, which serve as the index; a value past the last
    // name makes at() throw. With the family "ui/kit/button_" the first name gives
    // "ui/kit/button_go", or "ui/kit/button_go_pressed" while held.
    constexpr std::array kNames{"go", "stop", "brass", "teal", "steel", "blue", "purple", "locked"};
    Background().SetSprite(_family + kNames.at(static_cast<std::size_t>(_hue)) + (isPressed ? "_pressed" : ""));
    UiRect& content = RectOf(*_icon->Owner().Parent());
    // The content is stretched, so its size delta is minus the lip. At a height of 120 the lip is
    // 10.8: the content rests 5.4 above the middle and, when pressed, sinks by 6 to -0.6.
    const float lip = -content.SizeDelta().y;
    content.SetAnchoredPosition({0, lip / 2 - (isPressed ? lip * kSink / kLip : 0)});
}

PushButton& AddButton(Under parent, std::string name, const At& at, Hue hue, const Words& words,
                      const std::string& icon) {
    return AddPushButton(parent, std::move(name), at, "ui/kit/button_", hue, words, icon, false);
}

PushButton& AddIconButton(Under parent, std::string name, const At& at, Hue hue, const std::string& icon) {
    return AddPushButton(parent, std::move(name), at, "ui/kit/button_", hue, {}, icon, true);
}

PushButton& AddRoundButton(Under parent, std::string name, const At& at, Hue hue, const std::string& icon) {
    PushButton& button = AddPushButton(parent, std::move(name), at, "ui/kit/button_round_", hue, {}, icon, true);
    // Replaces the inset of 0.15 that AddPushButton gave the icon. It is measured from the box's
    // real height, without the fallback or the cap used there.
    At::Fill(button.Box().Height() * 0.18f).ApplyTo(button.Icon().Box());
    return button;
}

PushButton& AddCloseButton(Under panel) {
    PushButton& button = AddIconButton(panel, "Close", At::TopRight(108, 108, 22, 34), Hue::Stop, "close");
    button.OnClickAudioEffect = Audio::AudioClipsEnum::BackClick;
    return button;
}

CustomButton& AddHitArea(Under parent, std::string name, const At& at) {
    Object& area = AddBox(parent, std::move(name), at).Owner();
    area.Add<NonDrawingGraphicUI>();
    return area.Add<CustomButton>();
}

AnimatedButtonWithGrayscale& MakeButton(Image& picture) {
    // Pictures made by AddImage and AddIcon let pointers through until this is set.
    picture.SetHitTarget(true);
    auto& button = picture.Owner().Add<AnimatedButtonWithGrayscale>(picture);
    SetUpDip(button);
    return button;
}

// Changes the look of this tab alone; the caller has to reset the one chosen before. It relies on
// the tab sharing its object with the face image, as AddTab arranges.
void Tab::SetChosen(bool isChosen) {
    Owner().Get<Image>()->SetSprite(isChosen ? "ui/kit/tab_on" : "ui/kit/tab_off");
    _label->SetColor(isChosen ? kWhite : kPale);
}

Tab& AddTab(Under parent, std::string name, const At& at, const Words& words) {
    Image& face = AddImage(parent, std::move(name), at, "tab_off");
    face.SetHitTarget(true);
    return face.Owner().Add<Tab>(AddText(face, "Label", At::Fill(22, 4, 22, 14), kLabel.In(kPale), words));
}

SwitcherUI& AddSwitch(Under parent, std::string name, const At& at) {
    UiRect& track = AddBox(parent, std::move(name), at);
    // The knob is a square as high as the track. At 200 by 80, "Off" gets the span from 80 to 180
    // and "On" the span from 20 to 120, each clear of the knob at its own end.
    const float side = track.Height();
    const Font font = kSmall.Sized(side * 0.4f);
    SwitcherUI::Parts parts;
    track.Owner().Add<NonDrawingGraphicUI>();
    parts.button = track.Owner().Add<Button>();
    parts.imageOff = AddImage(track, "TrackOff", At::Fill(), "switch_off");
    // Both looks lie on top of each other; the "on" picture and text start transparent, which
    // matches the knob's start on the left.
    parts.imageOn = AddImage(track, "TrackOn", At::Fill(), "switch_on", kWhite.WithAlpha(0));
    parts.textOff = AddText(track, "Off", At::Fill(side, 0, side / 4, 0), font.In(kMuted));
    parts.textOn = AddText(track, "On", At::Fill(side / 4, 0, side, 0), font.In(kWhite.WithAlpha(0)));
    parts.knob = AddImage(track, "Knob", At::Left(side, side), "switch_knob").Box();
    return track.Owner().Add<SwitcherUI>(parts);
}

Slider& AddSlider(Under parent, std::string name, const At& at) {
    UiRect& box = AddBox(parent, std::move(name), at);
    box.Owner().Add<NonDrawingGraphicUI>();
    const float side = box.Height();
    // Half a knob is left free at either end, so a knob centred on an end of the track still lies
    // within the box. At a height of 72 that is 36 on each side, and the track is about 32 thick.
    Image& track = AddImage(box, "Track", At::Fill(side / 2, side * 0.28f, side / 2, side * 0.28f), "slider_track");
    Slider& slider = box.Owner().Add<Slider>();
    slider.SetFill(&AddImage(track, "Fill", At::Fill(), "slider_fill").Box());
    UiRect& handle = AddBox(track, "Handle", At::Fill());
    AddImage(handle, "Knob", At::Centre(side, side), "slider_knob");
    slider.SetHandle(&handle);
    return slider;
}

TextField& AddTextField(Under parent, std::string name, const At& at, const Words& placeholder) {
    Image& well = AddImage(parent, std::move(name), at, "text_field");
    well.SetHitTarget(true);
    const Font font = kLabel.Outlined(false).Left();
    TextField& field = well.Owner().Add<TextField>();
    field.SetLabel(AddText(well, "Line", At::Fill(30, 8, 30, 8), font));
    // Has the same margins and font as the line, so that the hint stands where the typed text will
    // appear.
    field.SetPlaceholder(&AddText(well, "Placeholder", At::Fill(30, 8, 30, 8), font.In(kMuted), placeholder));
    return field;
}

}  // namespace Quarn::UI::Kit
