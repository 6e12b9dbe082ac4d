#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// A panel of the console's family that is meant to hold quick inputs beside the console. It has none yet: it reserves
/// the console's design area and draws nothing in it, so in the immediate mode it leaves no trace.
class ConsoleFastInputGUI final : public Engine::Component {
public:
    static constexpr float _consoleWidth = 600;
    static constexpr float _consoleHeight = 500;

    bool IsOn = false;

    void Open() {}
    void Close() {}
};

}  // namespace Corvane
