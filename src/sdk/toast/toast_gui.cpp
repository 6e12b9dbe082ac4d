#include "sdk/toast/toast_gui.h"

#include <algorithm>

#include "engine/draw/display.h"
#include "engine/scene/time.h"

namespace Lumo {

using namespace Engine;

namespace {

/// Of the screen's width that the background takes, and of that which the text may take.
constexpr float kWidthShare = 0.8f;
constexpr float kMinWidth = 600;
constexpr float kExtraHeight = 44;
constexpr float kPadding = 2;

GuiArea Centred(Vec2 size) {
    const Vec2 corner = (Display::Size() - size) / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void ToastGUI::Init() {
    Owner().SetName("LUMO_TOAST_GUI");
    Owner().KeepAcrossScenes();
    _background = Sprite::Find("ui/kit/toast");
    Keep(Gui::EachFrame([this](Gui& gui) { Draw(gui); }, kDepth));
    Keep(Display::Resized().Subscribe([this] { LayOut(); }));
}

int ToastGUI::ShowToast(std::string content, float duration) {
    _content = std::move(content);
    LayOut();
    _playing = true;
    _playingTime = 0;
    _duration = duration;
    return ++_popUpId;
}

void ToastGUI::LayOut() {
    const float width = std::max(Display::Size().x * kWidthShare, kMinWidth);
    const float textWidth = width * kWidthShare;
    Vec2 textSize;
    _style.wrap = false;
    for (const float size : FontSizeOptions) {
        _style.size = size;
        textSize = TextLayout::Measure(_content, _style) + 2 * kPadding;
        if (textSize.x < textWidth) break;
    }
    // A sentence too long for one line even at the smallest size takes more lines rather than leave the box.
    if (textSize.x >= textWidth) {
        _style.wrap = true;
        textSize = TextLayout::Measure(_content, _style, textWidth - 2 * kPadding) + 2 * kPadding;
    }
    _rectBg = Centred({width, textSize.y + kExtraHeight});
    _rectLabel = Centred(textSize);
}

void ToastGUI::OnUpdate() {
    if (!_playing) return;
    _playingTime += Time::RealDelta();
    _playing = _playingTime <= _duration;
}

void ToastGUI::Draw(Gui& gui) const {
    if (!_playing) return;
    gui.Picture(_rectBg, _background);
    gui.Label(_rectLabel, _content, _style);
}

}  // namespace Lumo
