#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/events/event_listener.h"
#include "engine/reactive/subscription.h"
#include "ui/kit/controls.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// Where the player types a gift code, on a keyboard of its own with digits and small letters, and submits it. While it
/// is on top, the real keyboard types the same keys, Backspace takes the last one back and Enter submits. A toast says
/// whether it was granted or why not; a code that matches nothing shows nothing, and stays typed. Backspace and
/// Submit are dimmed and refuse taps while nothing is typed.
class PopUpExchange final : public WindowUI, public Corvane::Event::IHandleEvent {
public:
    static void Build(PopUpExchange& window);

    static constexpr std::array<const char*, 10> _keycode_num{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    static constexpr std::array<const char*, 10> _keycode_qp{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"};
    static constexpr std::array<const char*, 9> _keycode_al{"a", "s", "d", "f", "g", "h", "j", "k", "l"};
    static constexpr std::array<const char*, 7> _keycode_zm{"z", "x", "c", "v", "b", "n", "m"};

    void Open(bool isForce) override;
    void Close() override;
    std::vector<Corvane::Event::EventID> EventList() const override;
    void HandleEvent(Corvane::Event::EventID eventId, const std::any& data) override;

private:
    void OnCreate() override;
    void InitTextFields() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Submit();
    void Type(const std::string& key);
    void EraseLast();
    void SetCode(std::string code);

    Engine::Ref<Kit::PushButton> BtnKeycodePrefab;
    Engine::Ref<Engine::UiRect> Layout_Num;
    Engine::Ref<Engine::UiRect> Layout_QP;
    Engine::Ref<Engine::UiRect> Layout_AL;
    Engine::Ref<Engine::UiRect> Layout_ZM;
    Engine::Ref<Kit::PushButton> BtnBackspace;
    Engine::Ref<Engine::Text> TxtCode;
    Engine::Ref<Kit::PushButton> BtnSubmit;
    Engine::Ref<Kit::PushButton> BtnClose;
    Engine::Ref<Engine::Button> _backdrop;
    Engine::Ref<Engine::Text> _title;
    Engine::Transient<std::optional<Corvane::Event::EventListener>> _listener;
    std::string _code;
    /// Held while open, so that the keyboard's letters and digits arrive as text.
    Engine::Subscription _typing;
};

}  // namespace Quarn::UI
