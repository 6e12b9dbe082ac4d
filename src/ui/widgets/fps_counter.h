#pragma once

#include "engine/ui/text.h"

namespace Quarn::UI {

/// A readout of the frame rate. It switches itself and its text off when it starts; enable both to see it.
class FPSCounter : public Engine::Component {
public:
    explicit FPSCounter(Engine::Text& textField) : _textField(textField) {}

    float UpdateInterval = 0.5f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Text> _textField;
    float _sum = 0;
    int _frames = 0;
    float _timeLeft = 0;
};

}  // namespace Quarn::UI
