#include "engine/storage/backend/preference_file.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include <sqlite3.h>

#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

void RemoveJournals(const fs::path& file) {
    for (const char* suffix : kJournalSuffixes) fs::remove(file.string() + suffix);
}

/// What the player can do about it follows from what stood in the way. A file that may grow no larger is as good as a
/// full disk to the player.
Preferences::SaveFailure WhyRefused(int kind, int systemReason) {
    using enum Preferences::SaveFailure;
    if (kind == SQLITE_BUSY || kind == SQLITE_LOCKED) return InUse;
    if (kind == SQLITE_FULL || systemReason == ENOSPC || systemReason == EDQUOT || systemReason == EFBIG)
        return DiskFull;
    if (kind == SQLITE_READONLY || systemReason == EROFS || systemReason == EACCES || systemReason == EPERM) {
        return ReadOnly;
    }
    return Other;
}

}  // namespace

class PreferenceFile::Statement {
public:
    Statement(PreferenceFile& file, const char* sql) : _file(file) {
        _file.Check(sqlite3_prepare_v2(file._database.get(), sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int place, int value) { _file.Check(sqlite3_bind_int(_statement, place, value)); }
    void Bind(int place, float value) { _file.Check(sqlite3_bind_double(_statement, place, value)); }
    /// The text must outlive the next step.
    void Bind(int place, const std::string& value) {
        _file.Check(sqlite3_bind_text64(_statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() { return _file.Check(sqlite3_step(_statement)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }
    PreferenceValue Value(int column) const {
        const int type = sqlite3_column_type(_statement, column);
        if (type == SQLITE_INTEGER) return sqlite3_column_int(_statement, column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(_statement, column));
        // SQLite stores a NaN as null.
        if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        return Text(column);
    }

private:
    PreferenceFile& _file;
    sqlite3_stmt* _statement = nullptr;
};

void PreferenceFile::Create(const fs::path& file, const PreferenceValues& values) {
    const fs::path draft = file.string() + ".new";
    RemoveJournals(draft);
    try {
        Files::WriteAtomically(draft, "");
        std::set<std::string> keys;
        for (const auto& entry : values) keys.insert(entry.first);
        {
            PreferenceFile fresh(draft);
            // With a write-ahead log a flush does not wait for the disk, and a power cut still leaves a whole flush.
            fresh.Execute("PRAGMA journal_mode = WAL; CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
            fresh.Write(keys, values);
            fresh.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        RemoveJournals(file);
        fs::rename(draft, file);
    } catch (const std::exception&) {
        // A half-made draft would only hold on to the room that a full disk lacks, and one that could not take the
        // file's place would be left beside it.
        std::error_code ignored;
        fs::remove(draft, ignored);
        RemoveJournals(draft);
        throw;
    }
}

void PreferenceFile::Move(const fs::path& from, const fs::path& to) {
    if (fs::exists(from)) fs::rename(from, to);
    for (const char* suffix : kJournalSuffixes) {
        if (fs::exists(from.string() + suffix)) fs::rename(from.string() + suffix, to.string() + suffix);
    }
}

std::vector<fs::path> PreferenceFile::JournalsOf(const fs::path& file) {
    std::vector<fs::path> journals;
    for (const char* suffix : kJournalSuffixes) journals.emplace_back(file.string() + suffix);
    return journals;
}

PreferenceFile::PreferenceFile(fs::path file) : _file(std::move(file)), _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(_file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    _database.reset(database);
    Check(status);
    Execute("PRAGMA synchronous = NORMAL");
}

PreferenceValues PreferenceFile::ReadAll() {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw Damaged(_file.string() + ": " + check.Text(0));

    PreferenceValues values;
    Statement rows(*this, "SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

void PreferenceFile::Write(const std::set<std::string>& keys, const PreferenceValues& values) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            const bool kept = found != values.end();
            Statement change(*this,
                             kept ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
            change.Bind(1, key);
            if (kept) std::visit([&](const auto& value) { change.Bind(2, value); }, found->second);
            change.Step();
        }
        Execute("COMMIT");
    } catch (const std::exception&) {
        // Unchecked: after some errors SQLite has rolled back by itself.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceFile::SystemReason() const {
    sqlite3* database = _database.get();
    int reason = sqlite3_system_errno(database);
    // SQLite keeps the system's reason for the last call only where the call itself failed; one that failed in a
    // write of its log, as on a file that may grow no larger, is kept by the log's file.
    if (reason == 0) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &reason);
    sqlite3_file* log = nullptr;
    if (reason == 0 &&
        sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, static_cast<void*>(&log)) == SQLITE_OK &&
        log && log->pMethods) {
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &reason);
    }
    return reason;
}

int PreferenceFile::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    std::string message = _file.string() + ": " + sqlite3_errmsg(_database.get());
    // What the system said, such as that the disk is full, tells the player more than SQLite's "disk I/O error".
    const int kind = status & 0xff;
    const bool systems =
        kind == SQLITE_IOERR || kind == SQLITE_FULL || kind == SQLITE_CANTOPEN || kind == SQLITE_READONLY;
    const int reason = systems ? SystemReason() : 0;
    if (reason != 0) message += std::string(" (") + std::strerror(reason) + ")";
    // The statements are fixed, so a plain error means that the file lacks the table or has an unknown format.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw Damaged(message);
    throw Refused(message, WhyRefused(kind, reason));
}

}  // namespace Engine
