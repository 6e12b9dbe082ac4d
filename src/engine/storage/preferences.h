#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reactive/event.h"

/// The player's saved values. Changes are seen at once, and reach the disk at the next flush or when the game quits.
/// A key holds one value of one type; reading it as another type gives the fallback.
namespace Engine::Preferences {

/// Takes the data folder for this run and loads the store; any other call here does so on demand. Throws, with a
/// message for the player, when another game has the folder or it cannot be used. A damaged store is set aside under
/// another name, and the backup takes its place, as it does for a store that is missing.
void Open();

/// How this run found the store: whole (or new, with no backup either), or damaged and set aside for the backup, or
/// missing and made again from the backup, or replaced by nothing when the backup was damaged too or missing.
enum class Found { Whole, Backup, Missing, Afresh };
Found HowFound();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Why the store could not be written, in the terms that the player can act on: close the program that holds it, free
/// some room, or make the folder writable.
enum class SaveFailure { InUse, DiskFull, ReadOnly, Other };
/// In the log's words: "the disk is full".
std::string_view Describe(SaveFailure failure);

/// Writes all changes, whole or not at all. A failure is logged, and the next flush tries again.
void Flush();
/// True when nothing waits to be written, as after a flush that worked; always, for a store kept in memory.
bool IsSaved();
/// Why the last flush failed, while what it could not write still waits; nothing once that is written.
std::optional<SaveFailure> WhyUnsaved();
/// Raised when a flush fails after one that worked, as when the disk has filled up, and again when the reason changes:
/// the moment to tell the player.
const Event<SaveFailure>& SavingFailed();

/// Makes one operation one flush: those asked for while it lives happen together when the outermost scope ends. When
/// an exception leaves it, all that was set or deleted inside it is undone. Never keep one across frames.
class FlushScope {
public:
    FlushScope();
    FlushScope(const FlushScope&) = delete;
    FlushScope& operator=(const FlushScope&) = delete;
    ~FlushScope();

private:
    int _exceptionsAtStart;
    std::size_t _undoMark;
};

/// Flushes, and keeps a copy of the result as the backup. Ask for it only once the values have proved readable.
void RenewBackup();
/// Nothing when there is no readable backup, or it has no text under that key.
std::optional<std::string> GetStringFromBackup(std::string_view key);

}  // namespace Engine::Preferences
