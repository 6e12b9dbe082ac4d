#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/preferences.h"

struct sqlite3;

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// One SQLite file of keys and values. Failures throw `Refused`, or `Damaged`, or `std::runtime_error` from the system.
class PreferenceFile {
public:
    /// The disk, the user's rights or another program stand in the way, and `why` says which.
    struct Refused : std::runtime_error {
        Refused(const std::string& message, Preferences::SaveFailure why) : std::runtime_error(message), why(why) {}
        Preferences::SaveFailure why;
    };
    /// The file's bytes are at fault, as opposed to the disk or the user's rights.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Puts a complete file in place in one step, so a file that lacks the table can only be a damaged one.
    static void Create(const std::filesystem::path& file, const PreferenceValues& values);
    /// Renames a file that is not open, together with its journal. What is missing is passed over.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to);
    /// The files that SQLite may keep beside `file` while it is open.
    static std::vector<std::filesystem::path> JournalsOf(const std::filesystem::path& file);

    explicit PreferenceFile(std::filesystem::path file);

    /// Checks the whole file on the way.
    PreferenceValues ReadAll();
    /// One transaction that gives each of `keys` its value in `values`, or deletes it when it has none there.
    void Write(const std::set<std::string>& keys, const PreferenceValues& values);

private:
    class Statement;

    void Execute(const char* sql);
    int Check(int status) const;
    /// What the system said of the last failure of the file or its journal, or 0.
    int SystemReason() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace Engine
