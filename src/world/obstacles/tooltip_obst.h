#pragma once

#include "engine/draw/sprite_renderer.h"
#include "world/obstacles/base_obst.h"

namespace Quarn::GameObstacles {

/// A sign beside the track, which the player sees only on ground already covered in an earlier run.
class TooltipObst : public LightableObst {
public:
    /// The sign is on a child.
    explicit TooltipObst(Engine::SpriteRenderer& sign) : LightableObst({sign}), _signObj(sign.Owner()) {}

    void Show() { _signObj->SetActive(true); }
    void Hide() { _signObj->SetActive(false); }
    void SetDefaultState() override {
        Show();
        LightableObst::SetDefaultState();
    }

private:
    Engine::Ref<Engine::Object> _signObj;
};

}  // namespace Quarn::GameObstacles
