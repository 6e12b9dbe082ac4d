/*
 * Keeps the settings until the component is attached, moves them into a `ParticleSystem` on the
 * same object, and draws that system in the interface's paint pass while the cameras skip it.
 */
#include "engine/ui/ui_particles.h"

#include "engine/draw/painter.h"

namespace Engine {

UiParticles::UiParticles(ParticleSettings settings, Space space) : _initial(std::move(settings)) {
    _initial.space = space;
    SetHitTarget(false);
}

void UiParticles::OnAttach() {
    Graphic::OnAttach();
    _system = Owner().Add<ParticleSystem>(std::exchange(_initial, {}));
    _system->SetSeenByCameras(false);
}

void UiParticles::Paint(Painter& painter, Color tint) const {
    if (!_system || _system->Particles().empty()) return;
    if (_system->ShapeSpace() == Space::World) painter.SetTransform(glm::mat4(1));
    const Color own = _system->Tint();
    // The combined tint holds for this one draw. Without putting `own` back, the colours would
    // multiply again on each paint.
    _system->SetTint(own * GetColor() * tint);
    _system->Draw(painter);
    _system->SetTint(own);
}

}  // namespace Engine
