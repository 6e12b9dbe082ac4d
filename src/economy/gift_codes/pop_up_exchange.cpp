/*
 * Collects a gift code from on-screen keys or the real keyboard and hands it to the gift center.
 * Both ways of typing end in SetCode, which keeps the code, its label and the look of the two
 * buttons in step. Opening clears the code and turns the event listener on; closing clears it
 * again and turns the listener off. A failure comes back through Submit's callback as a toast,
 * while the rewards arrive as an event that closes this window and opens the reward window.
 */
#include "economy/gift_codes/pop_up_exchange.h"

#include "core/texts/translate.h"
#include "data/reward_windows/reward_window_config.h"
#include "economy/gift_codes/custom_gift_center.h"
#include "engine/input/input.h"
#include "sdk/lumo_sdk.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using Corvane::Event::EventID;

namespace {

constexpr float kToastSeconds = 1.5f;

void Toast(const char* text) {
    Lumo::LumoSdk::Instance().ShowToast(Translate(text), false, kToastSeconds);
}

/// The typed character as the on-screen key that bears it, or none: the keyboard has digits and small letters only.
std::optional<char> AsKey(char typed) {
    if (typed >= '0' && typed <= '9') return typed;
    if (typed >= 'a' && typed <= 'z') return typed;
    // The distance from 'A' is carried over to 'a': 'Q' is 16 letters on and becomes 'q'.
    if (typed >= 'A' && typed <= 'Z') return static_cast<char>(typed - 'A' + 'a');
    return std::nullopt;
}

}  // namespace

void PopUpExchange::OnCreate() {
    WindowUI::OnCreate();
    // The prefab is only a pattern for the clones, so it stays hidden and each clone is turned on
    // after its setup.
    BtnKeycodePrefab->Owner().SetActive(false);
    const auto addRow = [this](UiRect& row, const auto& keys) {
        for (const char* key : keys) {
            Object& clone = Instantiate(BtnKeycodePrefab->Owner(), &row.Owner());
            clone.SetName(std::string("Key_") + key);
            Kit::PushButton& button = *clone.Get<Kit::PushButton>();
            button.SetText(key);
            // Captured by value, as a tap comes after this loop has ended.
            const std::string typed = key;
            Keep(button.Clicked.Subscribe([this, typed] { Type(typed); }));
            clone.SetActive(true);
        }
    };
    addRow(*Layout_Num, _keycode_num);
    addRow(*Layout_QP, _keycode_qp);
    addRow(*Layout_AL, _keycode_al);
    addRow(*Layout_ZM, _keycode_zm);
    Keep(BtnBackspace->Clicked.Subscribe([this] { EraseLast(); }));
    Keep(BtnSubmit->Clicked.Subscribe([this] { Submit(); }));
    Keep(BtnClose->Clicked.Subscribe([this] { Close(); }));
    Keep(_backdrop->Clicked.Subscribe([this] { Close(); }));
    _listener.emplace(*this, true);
    // Listening waits for Open, so a window that was only created doesn't react to a granted gift.
    _listener->DisableAll();
}

void PopUpExchange::InitTextFields() {
    _title->SetText(Translate("兑换码"));
    BtnSubmit->SetText(Translate("兑换"));
}

void PopUpExchange::OnDestroy() {
    if (_listener.has_value()) _listener->Dispose();
    WindowUI::OnDestroy();
}

void PopUpExchange::Open(bool isForce) {
    WindowUI::Open(isForce);
    SetCode("");
    if (_listener.has_value()) _listener->EnableAll();
    _typing = Input::BeginTyping();
}

void PopUpExchange::Close() {
    WindowUI::Close();
    _typing = {};
    SetCode("");
    if (_listener.has_value()) _listener->DisableAll();
    CustomGiftCenter::Instance().Interrupt();
}

void PopUpExchange::OnUpdate() {
    // Only the window on top takes the keys, as only it takes the taps.
    if (UIManager::Instance()->CurrentWindow() != this) return;
    using Kind = InputEvent::Kind;
    for (const InputEvent& event : Input::Events()) {
        if (event.kind == Kind::Text) {
            for (const char typed : event.text) {
                // Characters without a key are dropped one at a time, so the text "AB-1" types
                // "ab1".
                if (const auto key = AsKey(typed)) Type(std::string(1, *key));
            }
        } else if ((event.kind == Kind::KeyDown || event.kind == Kind::KeyRepeat) && event.key == Key::Backspace) {
            // A held Backspace goes on erasing through its repeats, whereas Enter counts only on
            // the first press and so submits once.
            EraseLast();
        } else if (event.kind == Kind::KeyDown && event.key == Key::Enter) {
            Submit();
        }
    }
}

void PopUpExchange::Type(const std::string& key) {
    SetCode(_code + key);
}

void PopUpExchange::EraseLast() {
    if (!_code.empty()) SetCode(_code.substr(0, _code.size() - 1));
}

void PopUpExchange::SetCode(std::string code) {
    _code = std::move(code);
    TxtCode->SetText(_code);
    // With nothing typed there is nothing to take back or to send: the two buttons say so by their dim look.
    for (Kit::PushButton* button : {BtnBackspace.Get(), BtnSubmit.Get()}) button->SetInteractable(!_code.empty());
}

void PopUpExchange::Submit() {
    CustomGiftCenter& gifts = CustomGiftCenter::Instance();
    gifts.Interrupt();
    // Enter gets here without the button, so dimming the button alone would not keep an empty code
    // back.
    if (_code.empty()) return;
    gifts.Gift(
        _code, [] { Toast("兑换成功"); },
        [](CustomGiftErrorCode error) {
            // No failure clears the code, so the player can correct it or send it again.
            switch (error) {
                case CustomGiftErrorCode::GetConfigError: Toast("兑换失败，请检查网络连接"); break;
                case CustomGiftErrorCode::GiftCodeIsUsed: Toast("兑换失败，兑换码已被使用"); break;
                case CustomGiftErrorCode::CodeIsNotMatch: break;
            }
        });
}

std::vector<EventID> PopUpExchange::EventList() const {
    return {EventID::ExchangedSuccess};
}

void PopUpExchange::HandleEvent(EventID /*eventId*/, const std::any& data) {
    // Given a pointer, any_cast yields null for another type instead of throwing, and the window
    // then stays open.
    const auto* message = std::any_cast<ExchangedSuccessMessage>(&data);
    if (!message) return;
    // Copied out before Close turns off the listener that delivered the message.
    const auto config = message->RewardConfig;
    Close();
    UIManager::Instance()->OpenWindow(UiWindows::RewardWindow, config);
}

}  // namespace Quarn::UI
