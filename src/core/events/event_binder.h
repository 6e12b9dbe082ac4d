#pragma once

namespace Corvane::Event::EventBinder {

/// Binds the game's global commands. The bus calls it when it is created.
void BindGlobalCommand();

}  // namespace Corvane::Event::EventBinder
