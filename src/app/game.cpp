#include "app/game.h"

#include "core/settings.h"

namespace Brassmoor {

void StartGame(const LaunchOptions& options) {
    if (!options.settingsFile.empty()) Quarn::Settings::LoadOverrides(options.settingsFile);
}

}  // namespace Brassmoor
