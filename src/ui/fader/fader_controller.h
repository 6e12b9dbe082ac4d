#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/canvas.h"

namespace Quarn::UI {

enum class FaderTypeEnum { Default, Black, White, Cloud };

/// Hides a change of scene behind a full-screen cover, which also takes all input while it is on. Adding the component
/// builds its covers under its object; the default one starts switched on.
///
/// Fades run on scaled time. A new fade does not stop one that is running.
class FaderController final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    /// Reveals the screen. The callback, which may be empty, runs just before the cover is switched off.
    void FadeIn(Callback callback, FaderTypeEnum faderType);
    /// Covers the screen, and leaves the cover on.
    void FadeOut(Callback callback, FaderTypeEnum faderType);

    void SetActiveFader(FaderTypeEnum faderType, bool isActive);
    void DisableAllFaders();
    /// Whether any cover is on, and so takes the player's input.
    bool Covers() const;
    /// Writes the alpha of the last fade's step to a plain cover.
    void ChangeTargetAlpha(FaderTypeEnum faderType);
    void ResetCloudAnchoredPosition();
    /// The loading screen lies on it.
    Engine::Object& DefaultCover() { return *Cover(FaderTypeEnum::Default); }

private:
    struct Fade {
        Engine::Subscriptions listening;
        bool ended = false;
    };

    void OnAttach() override;
    /// `from` and `to` say how much is covered, 0 or 1.
    void Run(FaderTypeEnum faderType, float from, float to, Callback atEnd);
    void ShowCover(FaderTypeEnum faderType, float covered);
    Engine::Ref<Engine::Object>& Cover(FaderTypeEnum faderType) {
        return _covers.at(static_cast<std::size_t>(faderType));
    }

    std::array<Engine::Ref<Engine::Object>, 4> _covers;
    Engine::Ref<Engine::UiRect> _cloudHolder1;
    Engine::Ref<Engine::UiRect> _cloudHolder2;
    float _canvasAlpha = 1;
    std::vector<std::shared_ptr<Fade>> _fades;
};

}  // namespace Quarn::UI
