#pragma once

#include <memory>

#include "core/kinds/game_states.h"
#include "core/time/date_time.h"

namespace Quarn::Backend {
struct SubGameConfig;
}

namespace Quarn::Data {

class UserProfile;
class UserProgress;
struct ServerConfig;

/// Where the whole game finds the player's progress, the device's settings and the game configuration. Start-up sets
/// all three, and sets them anew after a change of language or a reset, so ask each time and keep no reference. Asking
/// for one that is not set yet throws `std::logic_error`.
namespace CoreData {

NAMED_ENUM(GameModeId, None, MAIN_MENU, RACE_NORMAL = 100);

UserProgress& BasicUserProgress();
bool HasUserProgress();
/// Also sets the game's clock by the progress's `DeltaTime`.
void SetBasicUserProgress(std::shared_ptr<UserProgress> progress);
/// Builds a new progress from the local service's profile, and sets it.
void LoadUserProgress();

UserProfile& BasicUserProfile();
void SetBasicUserProfile(std::shared_ptr<UserProfile> profile);

ServerConfig& BasicServerConfig();
void SetBasicServerConfig(std::shared_ptr<ServerConfig> config);
/// The document in `BasicServerConfig`.
const Backend::SubGameConfig& ServerGameConfig();

/// `Campaign` until the game-state machine says otherwise.
UserActivityGameState CurrentUserActivityState();
void SetCurrentUserActivityState(UserActivityGameState state);

/// When it was first asked for on this device.
DateTime InstallData();
TimeSpan TimeAfterInstall();

}  // namespace CoreData
}  // namespace Quarn::Data
