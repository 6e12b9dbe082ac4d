/*
 * Binds `TesterConsole` to the tester console's port, so that its `Create` reaches `CheatEngine`
 * through `Instance()`.
 */
#include "debug/wiring.h"

#include "debug/console/cheat_engine.h"
#include "flow/ports.h"

namespace Quarn {
namespace {

struct TesterConsole final : ITesterConsole {
    void Create() override { CheatEngine::Instance(); }
};

}  // namespace

void WireDebug() {
    TesterConsolePort.Wire<TesterConsole>();
}

}  // namespace Quarn
