#pragma once

#include <array>
#include <string>

#include "debug/tester_views.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Quarn::Cheat {

/// The gate of the tester panel: an on-screen keyboard of digits and capitals, the typed code shown masked, Clear and
/// Enter. The access code sends the device's id to the device list on the testers' host; any other code is held against
/// the admin password kept there. Either success switches cheat mode on and announces it. Every outcome is a toast.
///
/// The typed code lives only in this object: it is never stored, logged or shown unmasked.
class CheatPasswordView : public Engine::Component, public ILoadComponentsInScene, public ISwitch {
public:
    static constexpr std::array<const char*, 10> _numChars{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    static constexpr std::array<const char*, 10> _layoutQChars{"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"};
    static constexpr std::array<const char*, 9> _layoutAChars{"A", "S", "D", "F", "G", "H", "J", "K", "L"};
    static constexpr std::array<const char*, 7> _layoutZChars{"Z", "X", "C", "V", "B", "N", "M"};
    static constexpr char kMask[] = "*";
    static constexpr char kWhiteListPath[] = "Games/brassmoor/admin_whitelist.config";
    static constexpr char kPasswordPath[] = "MusicGames/TestPassword/password_admin.txt";

    /// The access code, the device list's address and the admin password's address, from the build's settings.
    static std::string WHITE_LIST_PASSWORD();
    static std::string WHITE_LIST_CONFIG_URL();
    static std::string GetNetPasswordUrl();
    /// The admin password in a password file's body: its first character goes to the end, and the rest is Base64 of
    /// the UTF-8 text. Empty for an empty body or one that is not Base64.
    static std::string DecodeAdminPassword(const std::string& body);

    void LoadComponentsInScene() override;
    void SwitchOn() override;
    void SwitchOff() override;

    /// Builds the keyboard the first time.
    void Init();
    Engine::Button& CreateButtonChar(Engine::Object& row, const std::string& character);
    void OnBtnCharClick(const std::string& character);
    void OnBtnClick(const Engine::Button& button);
    void Enter();
    void OnTxtPasswordChanged();

    Engine::Ref<Engine::Text> TxtPassword;
    Engine::Ref<Engine::CanvasGroup> PasswordTips;
    Engine::Ref<Engine::Button> BtnClear;
    Engine::Ref<Engine::Button> BtnEnter;
    Engine::Ref<Engine::Object> BtnCharPrefab;
    Engine::Ref<Engine::Object> Layout_Num;
    Engine::Ref<Engine::Object> Layout_Q;
    Engine::Ref<Engine::Object> Layout_A;
    Engine::Ref<Engine::Object> Layout_Z;
    Engine::Ref<Engine::CanvasGroup> ViewControl;

private:
    void WhiteListCheck();
    void IECheck();
    void SetCode(std::string code);
    /// Switches cheat mode on and tells the panel.
    static void Admit(const char* toast);

    std::string _code;
    bool _isInitialized = false;
};

}  // namespace Quarn::Cheat
