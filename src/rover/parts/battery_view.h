#pragma once

#include <functional>
#include <vector>

#include "engine/base/color.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

namespace Engine {
class Graphic;
class Object;
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn {

/// One segment of a battery gauge: it shows its own share of the whole charge through an alpha. Its share comes from
/// its place among its parent's children, so a gauge of n children splits the charge into n equal parts.
class BatterySegmentAnimation : public Engine::Component {
public:
    /// The whole battery's charge, 0 to 1.
    void SetTotalPercent(float total);
    /// Takes its share from its place among its siblings.
    void TakeShareFromPlace();

    /// How the alpha reaches the picture; the battery view installs it.
    std::function<void(float)> AlphaValueSetter;

protected:
    /// The segment's own fill, 0 to 1.
    virtual void SetLocalPercent(float percent) = 0;
    void ApplyAlpha(float alpha) const {
        if (AlphaValueSetter) AlphaValueSetter(alpha);
    }

private:
    float _segmentStart = 0;
    float _segmentEnd = 0;
};

/// A segment that is as opaque as it is full.
class FadeAnimation final : public BatterySegmentAnimation {
protected:
    void SetLocalPercent(float percent) override { ApplyAlpha(percent); }
};

/// A segment that blinks while it is only partly charged: the emptier, the faster, and never faster than a blink in 0.6
/// s.
class PingPongAnimation final : public BatterySegmentAnimation {
public:
    static constexpr float MIN_PINGPONG_ANIMATION_PERCENT = 0.3f;

    bool IsBlinking() const { return _isBlinking; }

protected:
    void SetLocalPercent(float percent) override;

private:
    void OnUpdate() override;

    float _localPercent = 0;
    float _pingPongStartTime = 0;
    bool _isBlinking = false;
};

/// Places a gauge's segments, in the order given, column by column, each column filled from row 0 up; the cell at
/// column c and row r lies at (cellWidth × c, cellHeight × r). A part's document lays out its gauges with it, before
/// any of them has a view, so the garage and the ghost show the same cells as the race.
void ArrangeBatterySegments(const std::vector<Engine::Object*>& segments, float cellWidth, float cellHeight,
                            int columns = 1);

/// A battery gauge made of segments, its children, whose alphas it sets on graphics of kind `T`. Colours stay as they
/// are.
template <class T>
class BatteryView : public Engine::Component {
public:
    /// `values[0]` is the energy, `values[1]` the maximum.
    void UpdatePercents(const std::vector<float>& values);
    const std::vector<Engine::Ref<BatterySegmentAnimation>>& Segments() const { return _batterySegments; }

    /// Places the segments column by column, each filled from row 0 up. Units are those of the segments' parent.
    void ArrangeSegments(float cellWidth, float cellHeight, int columns = 1);

protected:
    void OnCreate() override;
    virtual void SetAlpha(T& target, float alpha) = 0;

private:
    std::vector<Engine::Ref<BatterySegmentAnimation>> _batterySegments;
};

}  // namespace Quarn

namespace Quarn::UI {

/// The battery gauge of the race screen. It turns its frame red and shows the warning when the energy is gone.
class BatteryViewUI final : public BatteryView<Engine::Graphic> {
public:
    BatteryViewUI(std::vector<Engine::Ref<Engine::Graphic>> graphicsToPaint, Engine::Image& warningImage,
                  Engine::Color noFuelColor);

protected:
    void SetAlpha(Engine::Graphic& target, float alpha) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _energy.Clear(); }
    void Subscribe();
    void Show(float energy, float maxEnergy);

    std::vector<Engine::Ref<Engine::Graphic>> _graphicsToPaint;
    std::vector<Engine::Color> _originalColor;
    Engine::Ref<Engine::Image> _warningImage;
    Engine::Color _noFuelColor;
    Engine::Subscriptions _energy;
    bool _started = false;
};

/// The same gauge on the rover's battery part in the world, for as long as the part exists.
class BatteryViewRover final : public BatteryView<Engine::SpriteRenderer> {
protected:
    void SetAlpha(Engine::SpriteRenderer& target, float alpha) override;

private:
    void OnStart() override;
};

}  // namespace Quarn::UI
