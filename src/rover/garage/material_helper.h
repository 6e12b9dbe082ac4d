#pragma once

#include "engine/draw/material.h"

namespace Quarn {

/// The materials with which the garage draws parts. Both keep their colours on a dark planet.
class MaterialHelper {
public:
    /// Values of the shaders, each 0 or 1.
    static constexpr char kCrossingHighlight[] = "_ConstructorCrossingHighlight";
    static constexpr char kHoloFactor[] = "_HoloFactor";

    MaterialHelper();

    const Engine::Material& RoverConstructorPart() const { return _roverConstructorPart; }
    const Engine::Material& RoverDisconnectedPart() const { return _roverDisconnectedPart; }

private:
    Engine::Material _roverConstructorPart;
    Engine::Material _roverDisconnectedPart;
};

}  // namespace Quarn
