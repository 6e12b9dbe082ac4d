#pragma once

#include "engine/scene/object.h"

/// Holds the day's and the night's global light, of which one shines.
class LightController : public Engine::Component {
public:
    /// False on the planets where it is always dark.
    static bool IsDay();

    /// Chooses the light for the chosen mission.
    void Init();

private:
    void OnAttach() override;

    Engine::Ref<Engine::Object> _dayGlobalLight;
    Engine::Ref<Engine::Object> _nightGlobalLight;
};
