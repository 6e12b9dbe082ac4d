/*
 * Plays the manager's part with settings, callbacks and the debug log alone. `SetAnswers` has to
 * come before `Login`, which answers through the stored callbacks. `ShowVideo` picks the outcome
 * by the setting and leaves the waiting to a `VideoNotice`, whose routine reports the end.
 */
#include "sdk/channels/local_dovik_manager.h"

#include <stdexcept>

#include "core/settings.h"
#include "core/texts/translate.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "sdk/toast/sdk_toast.h"
#include "sdk/toast/toast_gui.h"

namespace Lumo {

using namespace Engine;
using VideoMode = LocalDovikManager::VideoMode;

namespace {

constexpr Color kVeil = Color::Hex(0x1b2238).WithAlpha(0.6f);

// The setting is read at each call, so a bad value throws when a video is queried or shown, not at
// start-up.
VideoMode CurrentVideoMode() {
    if (const auto mode = ParseEnum<VideoMode>(Quarn::Settings::Text("dovik.video"))) return *mode;
    throw std::runtime_error("The setting \"dovik.video\" is not Ready, Unavailable or Failing");
}

/// Stands where the video would be: a veil that takes all input, under a toast.
class VideoNotice : public Component {
public:
    static void Show(Action finished) {
        Object& object = Object::Create("VideoNotice");
        // A scene change during the notice could otherwise destroy it, and `finished` would never
        // run.
        object.KeepAcrossScenes();
        object.Add<Canvas>(ToastGUI::kDepth);
        UiRect::Create("Veil", &object).Stretch().Owner().Add<Image>(kVeil);
        auto& notice = object.Add<VideoNotice>();
        notice.StartRoutine(notice.Play(std::move(finished)));
    }

private:
    Routine Play(Action finished) {
        // One length serves both the toast and the wait, so the text and the veil go together.
        const float seconds = Quarn::Settings::Float("dovik.videoSeconds");
        SdkToast::Toast(Quarn::Translate("本版本不播放广告，请稍候…"), true, seconds);
        co_await RealSeconds(seconds);
        Owner().Destroy();
        finished();
    }
};

}  // namespace

void LocalDovikManager::SetAnswers(DovikAnswers answers) {
    _answers = std::move(answers);
    // Answers before returning, so whatever `initSucceeded` uses must be ready when the answers
    // are set.
    Call(_answers.initSucceeded);
}

bool LocalDovikManager::IsVideoReady() {
    return CurrentVideoMode() != VideoMode::Unavailable;
}

void LocalDovikManager::ShowVideo(Action success, Action fail, DovikAdReporters reporters) {
    // `Failing` differs from `Unavailable` in `IsVideoReady`, which says true for it, so a caller
    // that asked first still meets a failure here.
    if (CurrentVideoMode() != VideoMode::Ready) {
        Call(reporters.showFail);
        Call(fail);
        return;
    }
    Call(reporters.showSuccess);
    // The callbacks are captured by value because they run after this method has returned.
    VideoNotice::Show([closed = reporters.closed, success] {
        Call(closed);
        Call(success);
    });
}

void LocalDovikManager::ShowInters(DovikAdReporters reporters) {
    Call(reporters.showFail);
    // Whoever waits for it to go away must not wait for ever.
    Call(reporters.closed);
}

void LocalDovikManager::Exit() {
    Runtime::Current().RequestQuit();
}

void LocalDovikManager::SetUserProperty(const std::string& json) {
    Log::Debug("[Analytics] SetUserProperty " + json);
}

void LocalDovikManager::CallActivity(const std::string& methodName, const std::string& argument) {
    Log::Debug("[Analytics] " + methodName + " " + argument);
}

}  // namespace Lumo
