#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace Quarn::Tutorial {

/// Pops a bubble in when it is switched on, and out when it is switched off.
class TutorialPreviewObjectAnimation final : public Engine::Component {
    static constexpr float kPopTime = 0.25f;

    void OnEnable() override {
        Owner().SetLocalScale(0.0f);
        ScaleTo(1);
    }
    void OnDisable() override { ScaleTo(0); }
    void ScaleTo(float scale) {
        _pop.Kill();
        _pop = Engine::Tweens::Scale(Owner(), scale, kPopTime).SetEase(Engine::Ease::InOutQuint);
    }

    Engine::Tween _pop;
};

}  // namespace Quarn::Tutorial
