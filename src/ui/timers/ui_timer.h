#pragma once

#include "core/time/date_time.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// A text that counts down to a moment of the game's clock. Disabling it stops the count until the next `SetTime`.
class UITimer final : public Engine::Component {
public:
    explicit UITimer(Engine::Text& timer, Engine::Text* label = nullptr) : _timer(timer), _label(label) {}

    void SetTime(DateTime targetTime, const std::string& label = {});
    /// Stops, and shows that no time is left.
    void ZeroTime();

    /// Once, at the first tick of the clock that is not before the target.
    Engine::Event<> TimerExpired;

private:
    void OnDisable() override { _timerDisposable.Clear(); }
    void Tick(DateTime now);
    void Show(DateTime now);

    Engine::Ref<Engine::Text> _timer;
    Engine::Ref<Engine::Text> _label;
    DateTime _targetTime;
    Engine::Subscriptions _timerDisposable;
};

}  // namespace Quarn::UI
