/*
 * Plays one effect of flying icons on pooled particles. `Set` has to come first, as it stores the
 * config and fills `_list`; `Play` then runs spawn, flight and despawn in turn, each as one
 * sequence over all particles, and ends with the config's callback. `ResetObject` hands the
 * particles back to the pool.
 */
#include "ui/fx/ui_fx_component.h"

#include "core/tools/graphics_ext.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "ui/fx/ui_fx_manager.h"
#include "ui/layout/rect_helpers.h"

namespace Quarn::UI::Fx {

using namespace Engine;

namespace {

// Compares the squared length, so anything shorter than 0.00001 counts as not given and the
// sprite's own size stays.
bool IsGiven(Vec2 size) {
    return glm::dot(size, size) >= 1e-10f;
}

}  // namespace

void UIFxParticleEntity::OnAttach() {
    UiComponent::OnAttach();
    _background = Owner().AddChild("Background").Add<Image>();
    _foreground = Owner().AddChild("Foreground").Add<Image>();
    _background->SetHitTarget(false);
    _foreground->SetHitTarget(false);
}

// Resets both sizes, so `SetSize` and `SetBackSize` have to come after it. Without a back sprite
// the background is hidden.
void UIFxParticleEntity::SetSprite(const Sprite& foregroundSprite, const Sprite& backgroundSprite) {
    _foreground->SetSprite(foregroundSprite);
    _foreground->SetNativeSize();
    _foreground->Owner().SetActive(true);
    _background->SetSprite(backgroundSprite);
    _background->SetNativeSize();
    _background->Owner().SetActive(static_cast<bool>(backgroundSprite));
}

void UIFxParticleEntity::SetAlpha(float alpha) {
    GraphicsExt::SetAlpha(*_background, alpha);
    GraphicsExt::SetAlpha(*_foreground, alpha);
}

void UIFxParticleEntity::ResetObject() {
    TransformExtension::ResetParam(Owner());
    SetSprite({}, {});
    // Has to follow `SetSprite`, which switches the foreground on even for an empty sprite.
    _foreground->Owner().SetActive(false);
}

UIFxComponent::UIFxComponent(UIFxManager& manager) : _manager(manager) {}

// Adds to `_list` without emptying it, so `ResetObject` belongs between two effects.
void UIFxComponent::Set(UIFxSequenceConfig config) {
    _config = std::move(config);
    for (int i = 0; i < _config.ParticleAmount; ++i) {
        auto& particle = _manager->Pool.GetPoolObject<UIFxParticleEntity>();
        particle.SetSprite(_config.ParticleSprite, _config.ParticleBackSprite);
        particle.SetPreserveAspect(!_config.IgnoreRatio);
        if (IsGiven(_config.ParticleSize)) particle.SetSize(_config.ParticleSize);
        if (IsGiven(_config.ParticleBackSize)) particle.SetBackSize(_config.ParticleBackSize);
        _list.emplace_back(particle);
    }
}

// Ends the round under way first, or two sequences would move the same particles.
void UIFxComponent::Play() {
    _playRoutine.Stop();
    _phase.Kill();
    _playRoutine = StartRoutine(PlayPhases());
}

void UIFxComponent::ResetObject() {
    for (Ref<UIFxParticleEntity>& particle : std::exchange(_list, {})) _manager->Pool.ReleasePoolObject(particle);
}

Routine UIFxComponent::PlayPhases() {
    static constexpr std::array kPhases{&UIFxComponent::Spawn, &UIFxComponent::Fly, &UIFxComponent::Despawn};
    for (const auto animate : kPhases) {
        // Built only when the phase before is over, so the flight starts from where the spawn left
        // each particle. All tweens start at 0, and the slowest one sets the length.
        _phase = Tween::Sequence(*this);
        for (const Ref<UIFxParticleEntity>& particle : _list) _phase.Insert(0, (this->*animate)(*particle));
        // With no particles or only zero times there is nothing to play, so the phase is completed
        // by hand to let the wait end.
        if (_phase.Duration() == 0) _phase.Complete();
        co_await Until([this] { return _phase.IsComplete(); });
    }
    // Calls a copy, which stays valid even if the callback replaces `_config`.
    if (const Action complete = _config.CompleteCallback) complete();
}

Tween UIFxComponent::Spawn(UIFxParticleEntity& particle) {
    Object& object = particle.Owner();
    object.SetActive(true);
    // The despawn leaves a scale of 0, so the scale is set even without the scale pattern.
    object.SetLocalScale(_config.IsSpawnScale() ? _config.SpawnScale.x : 1);
    object.SetPosition(_config.SpawnPosition);
    if (_config.IsSpawnAlpha()) particle.SetAlpha(_config.SpawnAlpha);

    const float start = Vector3Helper::GetRandomBetweenXY(_config.SpawnDelay);
    const float time = _config.SpawnDuration;
    // The wait is part of the sequence, so it counts even when no pattern is set; `SpawnDuration`
    // then plays no part.
    const Tween spawn = Tween::Sequence(particle).AppendInterval(start);
    if (_config.IsSpawnScale()) spawn.Insert(start, Tweens::Scale(object, _config.SpawnScale.y, time));
    if (_config.IsSpawnRadius()) {
        const Vec2 scatter = CosmeticRandom().InsideUnitCircle() * _config.SpawnRadius;
        spawn.Insert(start, Tweens::LocalMove(object, scatter, time).SetRelative());
    }
    if (_config.IsSpawnAlpha()) {
        spawn.Insert(start,
                     Tweens::Value(particle, 0.0f, 1.0f, time, [&particle](float alpha) { particle.SetAlpha(alpha); }));
    }
    return spawn;
}

Tween UIFxComponent::Fly(UIFxParticleEntity& particle) {
    const Tween flight =
        Tween::Sequence(particle)
            .AppendInterval(Vector3Helper::GetRandomBetweenXY(_config.FlyDelay))
            .Append(
                Tweens::Move(particle.Owner(), _config.FinishPosition, _config.FlyDuration).SetEase(_config.FlyEase));
    if (_config.ParticleEndSize && IsGiven(_config.ParticleSize)) {
        flight.Join(Tweens::Property(particle, &UIFxParticleEntity::GetSize, &UIFxParticleEntity::SetSize,
                                     *_config.ParticleEndSize, _config.FlyDuration));
    }
    // Each particle takes the next action and runs it on arrival. With 3 particles and 2 actions,
    // the third lands silently. The actions are used up here, while the flight is built, so a
    // second `Play` does not find them again.
    if (const auto& actions = _config.ParticlesCallback; actions && !actions->empty()) {
        flight.AppendCallback(std::move(actions->front()));
        actions->pop_front();
    }
    return flight;
}

Tween UIFxComponent::Despawn(UIFxParticleEntity& particle) {
    return Tweens::Scale(particle.Owner(), 0.0f, _config.DespawnDuration);
}

}  // namespace Quarn::UI::Fx
