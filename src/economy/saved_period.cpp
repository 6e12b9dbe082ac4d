/*
 * Handles what happens around a damaged period document, for the Read template in the header.
 * KeepAside copies the bad text to a free key, BackupText fetches the replacement, and Tell logs
 * the event, leaves a note in the store and raises Replaced. TellAgain repeats the event from that
 * note at later reads, until Told removes it.
 */
#include "economy/saved_period.h"

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"

namespace Quarn::SavedPeriod {
namespace {

struct Notices {
    Engine::Event<bool> replaced;
};

/// Under the period's own name, holding whether the backup took its place.
std::string NoteOf(StringPrefKey key) {
    // Tell, TellAgain and Told must all build the name here, or a note could be neither found nor
    // forgotten.
    return "period." + StringPlayerPref::GetKeyName(key);
}

}  // namespace

const Engine::Event<bool>& Replaced() {
    return Engine::PerRun<Notices>().replaced;
}

std::string KeepAside(StringPrefKey key) {
    const std::string name = StringPlayerPref::GetKeyName(key);
    std::string aside;
    // The empty name lets the first pass run. If the endings `_damaged_1` and `_damaged_2` are
    // taken, the text goes under `_damaged_3`, so earlier damaged texts are not overwritten.
    for (int number = 1; aside.empty() || Engine::Preferences::Has(aside); ++number) {
        aside = name + "_damaged_" + std::to_string(number);
    }
    Engine::Preferences::SetString(aside, StringPlayerPref::Get(key));
    return aside;
}

std::optional<std::string> BackupText(StringPrefKey key) {
    return Engine::Preferences::GetStringFromBackup(StringPlayerPref::GetKeyName(key));
}

void Tell(StringPrefKey key, std::string_view owner, const std::string& asideKey, bool fromBackup) {
    Engine::Log::Error(std::string(owner) + ": the saved period is damaged. It is kept under " + asideKey +
                       (fromBackup ? ", and the backup from the last good start is used."
                                   : ", and as the backup has none that can be read, a new one is drawn."));
    // Noted before the event is raised, so a listener that calls Told at once finds the note to
    // remove. The other way round, the note would outlive the telling.
    Engine::Preferences::SetNote(NoteOf(key), fromBackup ? 1 : 0);
    Engine::PerRun<Notices>().replaced.Raise(fromBackup);
}

void TellAgain(StringPrefKey key, std::string_view owner) {
    const std::optional<int> note = Engine::Preferences::GetNote(NoteOf(key));
    if (!note) return;
    // That start's own words are in the log of a run gone by.
    Engine::Log::Warning(std::string(owner) + ": an earlier start found the saved period damaged and " +
                         (*note != 0 ? "used the backup's" : "drew a new one") +
                         ", and ended before the player was told; they are told now");
    Engine::PerRun<Notices>().replaced.Raise(*note != 0);
}

void Told(bool fromBackup) {
    for (const StringPrefKey key :
         {StringPrefKey::agenda_save_data, StringPrefKey::daily_sales_save_data, StringPrefKey::ad_sales_save_data}) {
        // A key without a note compares unequal to both values. With a 1 for one period and a 0
        // for another, Told(true) forgets only the first. A period missing from this list would be
        // told again at each read.
        if (Engine::Preferences::GetNote(NoteOf(key)) == (fromBackup ? 1 : 0)) {
            Engine::Preferences::ForgetNote(NoteOf(key));
        }
    }
}

}  // namespace Quarn::SavedPeriod
