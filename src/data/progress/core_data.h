#pragma once

#include <memory>

#include "core/time/date_time.h"
#include "data/game_state/game_modes_port.h"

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

using GameModeId = GameModes::GameModeId;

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

/// When it was first asked for on this device.
DateTime InstallData();
TimeSpan TimeAfterInstall();

}  // namespace CoreData
}  // namespace Quarn::Data
