#include "engine/storage/preferences.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/storage/backend/preference_file.h"
#include "engine/storage/descriptor.h"

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;

struct Failures {
    Event<SaveFailure> saving;
};

/// Names no more than this many of the keys that a quit leaves unsaved: a flush holds a few, a whole store hundreds.
constexpr std::size_t kUnsavedKeysNamed = 8;

/// The values in memory, what of them is not on disk yet, and the files behind them.
class Store {
public:
    Store() : _folder(Runtime::Current().Options().dataFolder) {
        if (_folder.empty()) return;
        std::vector<fs::path> made;
        try {
            MakeFolder(made);
            RequireWritable();
            LockFolder();
            for (const fs::path& file : {StorePath(), BackupPath()}) {
                for (fs::path& journal : PreferenceFile::JournalsOf(file)) {
                    if (!fs::exists(journal)) made.push_back(std::move(journal));
                }
            }
            try {
                Load();
            } catch (const PreferenceFile::Damaged& damage) {
                SetAside(damage.what());
                Load();
            }
        } catch (const std::exception& error) {
            Unmake(made);
            throw std::runtime_error(fmt::format("The saves in {} cannot be used: {}. They are left as they are.",
                                                 _folder.string(), error.what()));
        }
    }
    /// A last flush. What it cannot write is lost with the run, so the log names it, whoever was told before.
    ~Store() {
        Flush();
        if (IsSaved()) return;
        std::string keys;
        std::size_t named = 0;
        for (auto key = _unsaved.begin(); key != _unsaved.end() && named < kUnsavedKeysNamed; ++key, ++named) {
            keys += (named == 0 ? "" : ", ") + *key;
        }
        if (named < _unsaved.size()) keys += fmt::format(" and {} more", _unsaved.size() - named);
        Log::Error(fmt::format("Preferences: the game ends without saving {} change{} in {}, as {}: {}. They are lost.",
                               _unsaved.size(), _unsaved.size() == 1 ? "" : "s", StorePath().string(),
                               Describe(_failure.value_or(SaveFailure::Other)), keys));
    }

    const PreferenceValues& Values() const { return _values; }
    bool IsSaved() const { return !_file || _unsaved.empty(); }
    std::optional<SaveFailure> WhyUnsaved() const { return IsSaved() ? std::nullopt : _failure; }
    Found HowFound() const { return _found; }

    /// No value deletes the key.
    // The key is a copy, as it may be one of the stored keys, which this erases.
    void Change(std::string key, std::optional<PreferenceValue> value) {  // NOLINT(performance-unnecessary-value-param)
        const auto found = _values.find(key);
        auto before = found == _values.end() ? std::nullopt : std::optional(found->second);
        if (before == value) return;
        if (_openScopes > 0) _undo.push_back({key, std::move(before)});
        _unsaved.insert(key);
        Put(key, std::move(value));
    }

    void Flush() {
        _flushHeld = _openScopes > 0;
        if (_flushHeld || !_file) return;
        try {
            if (!_unsaved.empty()) _file->Write(_unsaved, _values);
            _unsaved.clear();
            if (std::exchange(_failure, std::nullopt)) Log::Info("Preferences: saving works again");
        } catch (const std::exception& error) {
            const auto* refused = dynamic_cast<const PreferenceFile::Refused*>(&error);
            const SaveFailure why = refused ? refused->why : SaveFailure::Other;
            // Said once for each spell of failures, as a full disk would otherwise fill the log at every flush; but
            // a new reason is news, as when the other program lets go and the disk turns out full.
            if (std::exchange(_failure, why) == why) {
                Log::Debug(fmt::format("Preferences: saving failed again: {}", error.what()));
            } else {
                Log::Error(
                    fmt::format("Preferences: saving failed: {} ({}). The changes are kept, and saved when it "
                                "works again.",
                                Describe(why), error.what()));
                PerRun<Failures>().saving.Raise(why);
            }
            return;
        }
        // Only after the store itself is saved, so that the backup never holds what the store does not.
        if (_backupWanted) MakeBackup();
    }

    std::size_t BeginScope() {
        ++_openScopes;
        return _undo.size();
    }
    void UndoTo(std::size_t mark) {
        for (; _undo.size() > mark; _undo.pop_back()) Put(_undo.back().key, std::move(_undo.back().before));
    }
    void EndScope() {
        if (--_openScopes > 0) return;
        _undo.clear();
        if (_flushHeld) Flush();
    }

    void RenewBackup() {
        _backupWanted = true;
        Flush();
    }
    PreferenceValues ReadBackup() const {
        if (_folder.empty() || !HasBackup()) return {};
        try {
            return PreferenceFile(BackupPath()).ReadAll();
        } catch (const PreferenceFile::Damaged& damage) {
            Log::Error(fmt::format("Preferences: the backup is damaged ({})", damage.what()));
            return {};
        }
    }

private:
    struct Undo {
        std::string key;
        std::optional<PreferenceValue> before;
    };

    fs::path StorePath() const { return _folder / "preferences.db"; }
    fs::path BackupPath() const { return _folder / "preferences.backup.db"; }

    /// The store is saved already, so a backup that fails is no failure to save: the player's progress is on disk,
    /// and the backup of an earlier good start stays. The log says why, once for each spell. A backup that fails to
    /// be written is tried again at the next flush, as a full disk may have room again; a folder in its place, which
    /// the player made and the game leaves alone, stays in the way, and is not tried again in this run.
    void MakeBackup() {
        const fs::path backup = BackupPath();
        std::error_code ignored;
        const bool blocked = fs::is_directory(fs::symlink_status(backup, ignored));
        std::string reason = std::strerror(EISDIR);
        if (!blocked) {
            try {
                PreferenceFile::Create(backup, _values);
                _backupWanted = false;
                _backupFailing = false;
                return;
            } catch (const std::system_error& error) {
                reason = error.code().message();
            } catch (const std::exception& error) {
                reason = error.what();
            }
        }
        const std::string message = fmt::format(
            "Preferences: the backup {} was not renewed ({}). The saves themselves are stored, and the backup of an "
            "earlier start stays as it was.",
            backup.string(), reason);
        if (std::exchange(_backupFailing, true)) {
            Log::Debug(message);
        } else {
            Log::Warning(message);
        }
        if (blocked) _backupWanted = false;
    }

    void Put(const std::string& key, std::optional<PreferenceValue> value) {
        if (value) {
            _values[key] = std::move(*value);
        } else {
            _values.erase(key);
        }
    }

    /// Anything but a file in the backup's place, such as a folder the player made there, is no backup.
    bool HasBackup() const {
        std::error_code ignored;
        return fs::is_regular_file(BackupPath(), ignored);
    }

    fs::path LockPath() const { return _folder / "lock"; }

    /// Puts in `made`, which is empty, the folders that do not exist yet, the outermost first, and then makes them.
    void MakeFolder(std::vector<fs::path>& made) const {
        // Said in the player's words, as the system would only speak of a path that is not a folder.
        if (std::error_code unknown; fs::exists(_folder, unknown) && !fs::is_directory(_folder, unknown)) {
            throw std::runtime_error("it is a file, not a folder");
        }
        for (fs::path folder = _folder; !folder.empty() && !fs::exists(folder); folder = folder.parent_path()) {
            made.insert(made.begin(), folder);
        }
        fs::create_directories(_folder);
    }

    /// Said up front, as SQLite would only speak of a read-only database, which the player never made.
    void RequireWritable() const {
        if (access(_folder.c_str(), W_OK) != 0) {
            throw std::runtime_error(fmt::format("the folder cannot be written to ({})", std::strerror(errno)));
        }
        if (fs::exists(StorePath()) && access(StorePath().c_str(), W_OK) != 0) {
            throw std::runtime_error(
                fmt::format("{} cannot be written to ({})", StorePath().filename().string(), std::strerror(errno)));
        }
    }

    /// The system drops the lock with the process, so a crash leaves nothing to clean up.
    void LockFolder() {
        const bool existed = fs::exists(LockPath());
        _lock.emplace(open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
        if (_lock->IsOpen() && flock(_lock->Number(), LOCK_EX | LOCK_NB) == 0) {
            _lockMade = !existed;
            return;
        }
        if (errno == EWOULDBLOCK) throw std::runtime_error("the game is already running on it");
        throw std::runtime_error(
            fmt::format("its {} cannot be used ({})", LockPath().filename().string(), std::strerror(errno)));
    }

    /// Takes away what a start that failed made, so that the folder is left as it was: the journals that SQLite
    /// left on a full disk, the lock (while it is still held, so that no other game holds it), and the folders that
    /// it made, where they are still empty. `made` lists them in the order they were made.
    void Unmake(const std::vector<fs::path>& made) noexcept {
        _file.reset();
        std::error_code ignored;
        for (auto path = made.rbegin(); path != made.rend(); ++path) {
            if (fs::is_regular_file(*path, ignored)) fs::remove(*path, ignored);
        }
        if (_lockMade) fs::remove(LockPath(), ignored);
        _lock.reset();
        _lockMade = false;
        for (auto path = made.rbegin(); path != made.rend(); ++path) fs::remove(*path, ignored);
    }

    void Load() {
        // A link that the player made to saves elsewhere, as on a drive that is not there now, is theirs: the saves
        // may come back with the drive, and a store made in the link's place would take it away.
        if (std::error_code unknown;
            fs::is_symlink(fs::symlink_status(StorePath(), unknown)) && !fs::exists(StorePath(), unknown)) {
            throw std::runtime_error(fmt::format("{} leads to {}, which is not there", StorePath().filename().string(),
                                                 fs::read_symlink(StorePath(), unknown).string()));
        }
        if (!fs::exists(StorePath())) Rebuild();
        _values = _file.emplace(StorePath()).ReadAll();
    }

    /// Moves the damaged store out of the way: it stays for whoever can mend it.
    void SetAside(std::string_view reason) {
        _file.reset();
        const fs::path aside = Aside(StorePath(), "preferences.damaged-{}.db");
        _damage = fmt::format("the store is damaged ({}). It is kept as {}", reason, aside.filename().string());
    }

    /// Makes the missing store again from the backup. A store that went missing while a backup exists was lost, as
    /// when the game was killed while setting a damaged one aside, so the player hears of it; only a new player has
    /// neither, and starts in silence. A damaged backup is kept aside too, as the next backup must not overwrite it.
    void Rebuild() {
        const bool damaged = !_damage.empty();
        std::string message = damaged ? _damage : "the store is missing";
        PreferenceValues values;
        try {
            if (!HasBackup()) {
                if (!damaged) return PreferenceFile::Create(StorePath(), values);
                message += ", and as there is no backup, the game starts afresh.";
                _found = Found::Afresh;
            } else {
                values = PreferenceFile(BackupPath()).ReadAll();
                message += ", and the backup from the last good start is used.";
                _found = damaged ? Found::Backup : Found::Missing;
            }
        } catch (const PreferenceFile::Damaged& damage) {
            const fs::path backup = Aside(BackupPath(), "preferences.backup.damaged-{}.db");
            message += fmt::format(", and as its backup is damaged {}({}), kept as {}, the game starts afresh.",
                                   damaged ? "too " : "", damage.what(), backup.filename().string());
            _found = Found::Afresh;
        }
        Log::Error("Preferences: " + message);
        PreferenceFile::Create(StorePath(), values);
    }

    fs::path Aside(const fs::path& file, std::string_view pattern) const {
        fs::path aside;
        for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
            aside = _folder / fmt::format(fmt::runtime(pattern), number);
        }
        PreferenceFile::Move(file, aside);
        return aside;
    }

    fs::path _folder;
    std::optional<Descriptor> _lock;
    bool _lockMade = false;
    std::optional<PreferenceFile> _file;
    PreferenceValues _values;
    std::set<std::string> _unsaved;
    std::vector<Undo> _undo;
    int _openScopes = 0;
    bool _flushHeld = false;
    bool _backupWanted = false;
    /// Why the last flush failed, until one works again.
    std::optional<SaveFailure> _failure;
    bool _backupFailing = false;
    /// What was wrong with the store, while it is being replaced.
    std::string _damage;
    Found _found = Found::Whole;
};

template <class T>
std::optional<T> Find(const PreferenceValues& values, std::string_view key) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

void Open() {
    PerRun<Store>();
}

Found HowFound() {
    return PerRun<Store>().HowFound();
}

std::string_view Describe(SaveFailure failure) {
    switch (failure) {
        case SaveFailure::InUse: return "the saves are in use by another program";
        case SaveFailure::DiskFull: return "the disk is full";
        case SaveFailure::ReadOnly: return "the disk is read-only";
        case SaveFailure::Other: break;
    }
    return "the disk cannot be written to";
}

const Event<SaveFailure>& SavingFailed() {
    return PerRun<Failures>().saving;
}

bool IsSaved() {
    return PerRun<Store>().IsSaved();
}

std::optional<SaveFailure> WhyUnsaved() {
    return PerRun<Store>().WhyUnsaved();
}

int GetInt(std::string_view key, int fallback) {
    return Find<int>(PerRun<Store>().Values(), key).value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Find<float>(PerRun<Store>().Values(), key).value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Find<std::string>(PerRun<Store>().Values(), key).value_or(std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    PerRun<Store>().Change(std::string(key), value);
}

void SetFloat(std::string_view key, float value) {
    PerRun<Store>().Change(std::string(key), value);
}

void SetString(std::string_view key, std::string_view value) {
    PerRun<Store>().Change(std::string(key), std::string(value));
}

bool Has(std::string_view key) {
    return PerRun<Store>().Values().contains(key);
}

void Delete(std::string_view key) {
    PerRun<Store>().Change(std::string(key), std::nullopt);
}

void DeleteAll() {
    Store& store = PerRun<Store>();
    while (!store.Values().empty()) store.Change(store.Values().begin()->first, std::nullopt);
}

void Flush() {
    PerRun<Store>().Flush();
}

FlushScope::FlushScope() : _exceptionsAtStart(std::uncaught_exceptions()), _undoMark(PerRun<Store>().BeginScope()) {}

FlushScope::~FlushScope() {
    Store& store = PerRun<Store>();
    if (std::uncaught_exceptions() > _exceptionsAtStart) store.UndoTo(_undoMark);
    store.EndScope();
}

void RenewBackup() {
    PerRun<Store>().RenewBackup();
}

std::optional<std::string> GetStringFromBackup(std::string_view key) {
    return Find<std::string>(PerRun<Store>().ReadBackup(), key);
}

}  // namespace Engine::Preferences
