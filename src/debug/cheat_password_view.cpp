#include "debug/cheat_password_view.h"

#include "data/config/game_config.h"
#include "debug/tester_files.h"
#include "engine/base/codec.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "sdk/lumo_sdk.h"
#include "ui/widgets/canvas_group_extension.h"

namespace Quarn::Cheat {

using namespace Engine;
using UI::CanvasGroupExtension::StateHide;
using UI::CanvasGroupExtension::StateShow;

namespace {

/// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;

/// The local time in ticks, which makes every request's address new so that no cache answers it.
std::int64_t LocalTicks() {
    const auto local = Time::UtcNow().time_since_epoch() + Time::ZoneOffset();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(local).count() / 100 + kTicksAtUnixEpoch;
}

std::string Uncached(const std::string& url) {
    return url + "?=" + std::to_string(LocalTicks());
}

/// Without a host there is nowhere to ask: the empty address is refused as no web address, a network error like any.
/// No time-out of its own: the web layer's limits apply, and a tester can always close the panel and try again.
Http::Request Get(const std::string& url) {
    return {.url = url.empty() ? std::string() : Uncached(url)};
}

}  // namespace

std::string CheatPasswordView::WHITE_LIST_PASSWORD() {
    return TesterFiles::AccessCode();
}

std::string CheatPasswordView::WHITE_LIST_CONFIG_URL() {
    return TesterFiles::Url(kWhiteListPath);
}

std::string CheatPasswordView::GetNetPasswordUrl() {
    return TesterFiles::Url(kPasswordPath);
}

std::string CheatPasswordView::DecodeAdminPassword(const std::string& body) {
    if (body.empty()) return {};
    try {
        return Codec::FromBase64(body.substr(1) + body.front());
    } catch (const std::exception&) {
        return {};
    }
}

void CheatPasswordView::LoadComponentsInScene() {
    const Object& view = Owner();
    TxtPassword = FindPath(view, "Layout_1/Password/TxtPassword").GetInChildren<Text>(Inactive::Include);
    PasswordTips = FindPath(view, "Layout_1/Password/PasswordTips").Get<CanvasGroup>();
    BtnClear = FindPath(view, "Layout_1/Btn_Clear").Get<Button>();
    BtnEnter = FindPath(view, "Layout_5/Btn_Submit").Get<Button>();
    BtnCharPrefab = FindPath(view, "Layout_2/Btn_Char");
    BtnCharPrefab->SetActive(false);
    Layout_Num = FindPath(view, "Layout_2");
    Layout_Q = FindPath(view, "Layout_3");
    Layout_A = FindPath(view, "Layout_4");
    Layout_Z = FindPath(view, "Layout_5");
    ViewControl = view.Get<CanvasGroup>();
}

void CheatPasswordView::SwitchOn() {
    Init();
    StateShow(*ViewControl);
}

void CheatPasswordView::SwitchOff() {
    StateHide(*ViewControl);
}

void CheatPasswordView::Init() {
    if (std::exchange(_isInitialized, true)) return;
    Keep(BtnClear->Clicked.Subscribe([this] { OnBtnClick(*BtnClear); }));
    Keep(BtnEnter->Clicked.Subscribe([this] { OnBtnClick(*BtnEnter); }));
    for (const char* key : _numChars) CreateButtonChar(*Layout_Num, key);
    for (const char* key : _layoutAChars) CreateButtonChar(*Layout_A, key);
    for (const char* key : _layoutQChars) CreateButtonChar(*Layout_Q, key);
    for (const char* key : _layoutZChars) CreateButtonChar(*Layout_Z, key);
    // The Enter key closes the last row, after its letters.
    BtnEnter->Owner().SetAsLastSibling();
    OnTxtPasswordChanged();
}

Button& CheatPasswordView::CreateButtonChar(Object& row, const std::string& character) {
    Object& key = Instantiate(*BtnCharPrefab, &row);
    key.SetName("Btn_Char_" + character);
    key.SetAsLastSibling();
    key.SetLocalPosition(Vec3(0));
    key.SetLocalAngle(0);
    key.SetActive(true);
    key.GetInChildren<Text>(Inactive::Include)->SetText(character);
    Button& button = *key.Get<Button>();
    Keep(button.Clicked.Subscribe([this, character] { OnBtnCharClick(character); }));
    return button;
}

void CheatPasswordView::OnBtnCharClick(const std::string& character) {
    SetCode(_code + character);
}

void CheatPasswordView::OnBtnClick(const Button& button) {
    if (&button == BtnClear.Get()) {
        SetCode({});
    } else if (&button == BtnEnter.Get()) {
        Enter();
    }
}

void CheatPasswordView::SetCode(std::string code) {
    _code = std::move(code);
    // One mask a key: the keys are all ASCII.
    TxtPassword->SetText(std::string(_code.size(), kMask[0]));
    OnTxtPasswordChanged();
}

void CheatPasswordView::OnTxtPasswordChanged() {
    UI::CanvasGroupExtension::SetState(*PasswordTips, _code.empty());
}

void CheatPasswordView::Enter() {
    if (_code.empty()) return;
    const std::string accessCode = ToLower(WHITE_LIST_PASSWORD());
    // An access code that the build leaves empty leads nowhere, so every code goes to the admin password.
    if (!accessCode.empty() && ToLower(_code) == accessCode) {
        WhiteListCheck();
    } else {
        IECheck();
    }
}

void CheatPasswordView::Admit(const char* toast) {
    GameConfig::SetIsCheat(true);
    GameConfig::NoticeOnCheatModeChanged();
    TesterToast(toast);
}

void CheatPasswordView::WhiteListCheck() {
    // Answers after this view is gone are dropped with the token, which it keeps.
    Keep(Http::Send(Get(WHITE_LIST_CONFIG_URL()), [](const Http::Response& answer) {
        if (!answer.Succeeded()) return TesterToast("network error!");
        if (answer.body.empty()) return;
        const std::string& device = Lumo::LumoSdk::Instance().GetDeviceUniqueID();
        if (!device.empty()) {
            std::size_t start = 0;
            for (;;) {
                const std::size_t end = answer.body.find("\r\n", start);
                const std::string_view line =
                    std::string_view(answer.body).substr(start, end == std::string::npos ? end : end - start);
                if (line == device) return Admit("is white list admin !");
                if (end == std::string::npos) break;
                start = end + 2;
            }
        }
        TesterToast("password not correct !");
    }));
}

void CheatPasswordView::IECheck() {
    Keep(Http::Send(Get(GetNetPasswordUrl()), [this](const Http::Response& answer) {
        if (!answer.Succeeded()) return TesterToast("network error!");
        const std::string password = DecodeAdminPassword(answer.body);
        if (password.empty()) return;
        if (ToLower(_code) == ToLower(password)) return Admit("password  correct !");
        TesterToast("password not correct !");
    }));
}

}  // namespace Quarn::Cheat
