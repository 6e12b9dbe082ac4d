#pragma once

#include <array>
#include <string>

#include "core/singletons/mono_singleton.h"
#include "engine/ui/gui.h"

namespace Lumo {

/// The built-in toast: one line in the middle of the screen, above everything, as large as fits, or more lines at the
/// smallest size when one will not do. It takes no input.
class ToastGUI : public Corvane::MonoSingleton<ToastGUI> {
public:
    static constexpr int kDepth = 30000;
    /// Tried in this order.
    static constexpr std::array<float, 8> FontSizeOptions{118, 102, 96, 80, 64, 48, 32, 24};

    /// For `duration` real seconds, in place of the one that is showing. Returns its id, which counts from 1.
    int ShowToast(std::string content, float duration);

    /// Ends the toast that is showing, as when a window comes up that says the same in full.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// The id of the last toast shown; a toast shown again in the words of the one showing has a new one.
    int LastId() const { return _popUpId; }
    const std::string& TxtContent() const { return _content; }
    float FontSize() const { return _style.size; }
    const Engine::GuiArea& RectBg() const { return _rectBg; }
    const Engine::GuiArea& RectLabel() const { return _rectLabel; }

private:
    void Init() override;
    void OnUpdate() override;
    void LayOut();
    void Draw(Engine::Gui& gui) const;

    int _popUpId = 0;
    std::string _content;
    Engine::TextStyle _style;
    Engine::Sprite _background;
    Engine::GuiArea _rectBg;
    Engine::GuiArea _rectLabel;
    bool _playing = false;
    float _playingTime = 0;
    float _duration = 0;
};

}  // namespace Lumo
