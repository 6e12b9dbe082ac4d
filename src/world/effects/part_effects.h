#pragma once

#include "rover/ports.h"

namespace Quarn::FX {

/// Puts the effects on the rover's parts.
class PartEffects final : public IPartEffects {
public:
    void AddEffects(const PartTemplate& part) override;
    void AddDamageNumbers(Engine::Object& part, bool isWheel) override;
};

}  // namespace Quarn::FX
