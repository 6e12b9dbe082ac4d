#pragma once

#include <optional>

#include "engine/reactive/subscription.h"
#include "flow/splash/aa_downloader.h"

namespace Engine {
class CanvasGroup;
class Slider;
class Text;
}  // namespace Engine

/// The first scene: it checks that the game's content is there, and then hands over to the root scene. It builds its
/// picture on its own object, which needs a canvas.
class Splash final : public Engine::Component, public IAADownloaderListener {
public:
    /// Some stores ask for a notice, which stays at least this many seconds.
    static constexpr float NoticeViewMinDelay = 2.2f;

    void OnAADownloaderStart() override;
    void OnAADownloadeSuccess() override;
    void OnAADownloaderError(AADownloaderErrorType errorType) override;
    void OnAADownloading(float process) override;

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnStart() override;
    void Show(std::string text, float progress);
    void EnterGame();

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Text> _textLoading;
    Engine::Ref<Engine::CanvasGroup> _noticeView;
    Engine::Ref<AADownloader> _downloader;
    double _startTime = 0;
    /// When the notice was shown.
    std::optional<double> _cacheEntryTime;
    Engine::Subscription _delayHideNotice;
};
