#include "economy/saved_period.h"

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"

namespace Quarn::SavedPeriod {
namespace {

struct Notices {
    Engine::Event<bool> replaced;
};

}  // namespace

const Engine::Event<bool>& Replaced() {
    return Engine::PerRun<Notices>().replaced;
}

std::string KeepAside(StringPrefKey key) {
    const std::string name = StringPlayerPref::GetKeyName(key);
    std::string aside;
    for (int number = 1; aside.empty() || Engine::Preferences::Has(aside); ++number) {
        aside = name + "_damaged_" + std::to_string(number);
    }
    Engine::Preferences::SetString(aside, StringPlayerPref::Get(key));
    return aside;
}

std::optional<std::string> BackupText(StringPrefKey key) {
    return Engine::Preferences::GetStringFromBackup(StringPlayerPref::GetKeyName(key));
}

void Tell(std::string_view owner, const std::string& asideKey, bool fromBackup) {
    Engine::Log::Error(std::string(owner) + ": the saved period is damaged. It is kept under " + asideKey +
                       (fromBackup ? ", and the backup from the last good start is used."
                                   : ", and as the backup has none that can be read, a new one is drawn."));
    Engine::PerRun<Notices>().replaced.Raise(fromBackup);
}

}  // namespace Quarn::SavedPeriod
