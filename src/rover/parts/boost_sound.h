#pragma once

namespace Quarn::Physics {

/// One engine's share in the rover's boost sound, which plays for as long as any engine holds it on. Each engine
/// starts it at most once and stops it once, so that the rover's count of them stays true.
class BoostSound {
public:
    /// Answers whether that changed anything. Without a black box the sound is only marked.
    bool Set(bool on);
    bool IsOn() const { return _isOn; }

private:
    bool _isOn = false;
};

}  // namespace Quarn::Physics
