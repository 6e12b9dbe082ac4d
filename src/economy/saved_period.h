#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/prefs/player_prefs.h"
#include "engine/reactive/event.h"

/// Reads back the save document of a period of the economy (the week's tasks, the day's sales, the adverts' offers).
/// One that cannot be read is kept under another key for whoever can mend it, the backup's from the last good start
/// takes its place when that one can be read, and `Replaced` tells the player that the period went back.
namespace Quarn::SavedPeriod {

/// Raised with whether the backup's document took the damaged one's place, or none did and a new period is drawn: as
/// the damage is found, and at each read after it until the player has been told (`Told`), as a start may be killed
/// before it could tell them.
const Engine::Event<bool>& Replaced();
/// Once the player has heard that periods went back in that way.
void Told(bool fromBackup);

/// The key under which the damaged text now lies.
std::string KeepAside(StringPrefKey key);
/// Nothing when the backup holds no text under the key.
std::optional<std::string> BackupText(StringPrefKey key);
/// Logs and raises `Replaced`, and notes it in the store for a later start. `owner` names the reader in the log.
void Tell(StringPrefKey key, std::string_view owner, const std::string& asideKey, bool fromBackup);
/// Tells again what an earlier start noted and could not tell.
void TellAgain(StringPrefKey key, std::string_view owner);

/// Nothing for a new player, who has no document yet, and when neither the stored one nor the backup's can be read.
/// `parse` gives nothing for a text that is no document of this game.
template <class Parse>
auto Read(StringPrefKey key, std::string_view owner, Parse parse) -> decltype(parse(std::string_view{})) {
    const std::string stored = StringPlayerPref::Get(key);
    if (stored.empty()) return std::nullopt;
    if (auto data = parse(stored)) {
        TellAgain(key, owner);
        return data;
    }
    const std::string asideKey = KeepAside(key);
    const std::optional<std::string> backup = BackupText(key);
    auto restored = backup ? parse(*backup) : std::nullopt;
    Tell(key, owner, asideKey, restored.has_value());
    // Stored again at once, with the note, so that the next start does not find the damage a second time.
    if (restored) StringPlayerPref::Set(key, *backup, true);
    return restored;
}

}  // namespace Quarn::SavedPeriod
