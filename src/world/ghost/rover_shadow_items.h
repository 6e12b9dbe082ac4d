#pragma once

#include "engine/draw/sprite_renderer.h"
#include "rover/ghost/rover_shadow_base_item.h"

/// The items of parts that do more than move: each adds its own entries to a record, and replays them.
namespace Quarn::ReplaySystem {

/// Follows the size, place and angle of some sprites.
class RoverShadowAirbagItem : public RoverShadowBaseItem {
public:
    static constexpr char SPRITE_RENDERER_SIZE[] = "a";
    static constexpr char SPRITE_POSITION[] = "aP";
    static constexpr char SPRITE_ROTATION[] = "aR";

    RoverShadowAirbagItem(Engine::Object* parent, std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites)
        : RoverShadowBaseItem(parent), _spriteRendererList(std::move(sprites)) {}

    Params TakeParams() const override;
    Engine::Tween MakeSequence(const std::vector<std::string>& data, float stepTimer) override;

private:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRendererList;
};

/// Follows blades that turn about their own x axis.
class RoverShadowPropellerItem : public RoverShadowBaseItem {
public:
    static constexpr char PREF_PROPELLER_ROTATION[] = "p";

    RoverShadowPropellerItem(Engine::Object* parent, Engine::Object* propeller);

    Params TakeParams() const override;
    Engine::Tween MakeSequence(const std::vector<std::string>& data, float stepTimer) override;

private:
    Engine::Ref<Engine::Object> _propeller;
    Engine::Vec3 _builtAngles;
};

class RoverShadowSimpleWheelItem : public RoverShadowBaseItem {
public:
    using Wheels = std::vector<Engine::Ref<Engine::Object>>;
    static constexpr char PREF_WHEEL_ROTATION[] = "w";

    RoverShadowSimpleWheelItem(Engine::Object* parent, Wheels wheels)
        : RoverShadowBaseItem(parent), _wheels(std::move(wheels)) {}

    Params TakeParams() const override;
    Engine::Tween MakeSequence(const std::vector<std::string>& data, float stepTimer) override;

private:
    Wheels _wheels;
};

class RoverShadowWheelWithHubItem : public RoverShadowSimpleWheelItem {
public:
    static constexpr char PREF_HUB_ROTATION[] = "h";

    RoverShadowWheelWithHubItem(Engine::Object* parent, Wheels wheels, Engine::Object* hub);

    Params TakeParams() const override;
    Engine::Tween MakeSequence(const std::vector<std::string>& data, float stepTimer) override;

private:
    Engine::Ref<Engine::Object> _hub;
};

/// Shows one of two looks, by whether the driver was boosting. Either may be null.
class RoverShadowToggleItem : public RoverShadowBaseItem {
public:
    static constexpr char PREF_TOGGLE_ON[] = "t";

    RoverShadowToggleItem(Engine::Object* parent, Engine::Object* stateOn, Engine::Object* stateOff);

    Params TakeParams() const override;
    Engine::Tween MakeSequence(const std::vector<std::string>& data, float stepTimer) override;
    void OnSequenceComplete() override { Show(false); }

private:
    void Show(bool isOn) const;

    Engine::Ref<Engine::Object> _stateOn;
    Engine::Ref<Engine::Object> _stateOff;
};

}  // namespace Quarn::ReplaySystem
