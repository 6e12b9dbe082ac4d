/*
 * Keeps the shared progress, profile and configuration in one `Hub` obtained through `PerRun`.
 * Setters replace the held pointer, and getters pass through `Require`, which throws while it is
 * empty. Setting the progress also moves the game's clock, so both stay in step. The install time
 * is separate: it lives in the device's preferences and is created by the first request.
 */
#include "data/progress/core_data.h"

#include "core/presets/prefs_presets.h"
#include "core/time/time_manager.h"
#include "data/progress/server_config.h"
#include "data/progress/user_profile.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"

using namespace Engine;

namespace Quarn::Data::CoreData {
namespace {

/// The install time is stored in tenths of a microsecond since the year 1.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// The 719,162 days from the start of year 1 to 1970, times 864,000,000,000 ticks a day.
constexpr Ticks kTicksBefore1970{621'355'968'000'000'000};

struct Hub {
    std::shared_ptr<UserProgress> progress;
    std::shared_ptr<UserProfile> profile;
    std::shared_ptr<ServerConfig> config;
};

// Accepts anything that can be tested and dereferenced, so it serves the hub's pointers as well as
// the document inside the configuration.
template <class Holder>
auto& Require(Holder& holder, const char* name) {
    if (!holder) throw std::logic_error(std::string("CoreData: ") + name + " is not loaded yet");
    return *holder;
}

}  // namespace

UserProgress& BasicUserProgress() {
    return Require(PerRun<Hub>().progress, "BasicUserProgress");
}

bool HasUserProgress() {
    return PerRun<Hub>().progress != nullptr;
}

void SetBasicUserProgress(std::shared_ptr<UserProgress> progress) {
    // The offset must be read before the pointer is moved from on the next line. A null progress
    // sets the offset back to zero.
    TimeManager::SetServerOffset(progress ? progress->DeltaTime() : TimeSpan{});
    PerRun<Hub>().progress = std::move(progress);
}

void LoadUserProgress() {
    SetBasicUserProgress(std::make_shared<UserProgress>(Backend::LocalService::ProfileService()));
}

UserProfile& BasicUserProfile() {
    return Require(PerRun<Hub>().profile, "BasicUserProfile");
}

void SetBasicUserProfile(std::shared_ptr<UserProfile> profile) {
    PerRun<Hub>().profile = std::move(profile);
}

ServerConfig& BasicServerConfig() {
    return Require(PerRun<Hub>().config, "BasicServerConfig");
}

void SetBasicServerConfig(std::shared_ptr<ServerConfig> config) {
    PerRun<Hub>().config = std::move(config);
}

const Backend::SubGameConfig& ServerGameConfig() {
    return Require(BasicServerConfig().ServerGameConfig, "ServerGameConfig");
}

DateTime InstallData() {
    const char* key = Presets::PrefsPresets::InstallDataTime;
    if (!Preferences::Has(key)) {
        // Rounds down to whole ticks before shifting the epoch: one second after the start of 1970
        // is stored as 621355968010000000.
        const Ticks now = std::chrono::floor<Ticks>(Time::UtcNow().time_since_epoch()) + kTicksBefore1970;
        Preferences::SetString(key, std::to_string(now.count()));
    }
    const std::optional<std::int64_t> ticks = ParseInt64(Preferences::GetString(key));
    // Text that is no number, or a negative one, throws and is left in the store, so a damaged
    // install time is not silently replaced by the present.
    if (!ticks || *ticks < 0) throw std::invalid_argument(std::string(key) + " does not hold a time");
    return DateTime(Ticks(*ticks) - kTicksBefore1970);
}

TimeSpan TimeAfterInstall() {
    const DateTime installed = InstallData();
    // The absolute value keeps the span positive when the clock was set back: two hours before the
    // stored time still gives two hours.
    return std::chrono::abs(Time::UtcNow() - installed);
}

}  // namespace Quarn::Data::CoreData
