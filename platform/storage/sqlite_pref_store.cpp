#include "platform/storage/sqlite_pref_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <cerrno>
#include <iterator>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs_file_check.h"
#include "platform/storage/prefs_schema.h"
#include "platform/storage/storage_trouble.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Files SQLite keeps beside the database; they belong to it and must travel with it, or a
// fresh database could replay a stale log that was written for the damaged one.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

// Renames without ever replacing an existing file: an earlier set-aside copy is player data too.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The filesystem cannot do it atomically; the game is the only writer of this folder.
    std::error_code ec;
    if (fs::exists(to, ec) || ec) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

// Resets a statement when the call that used it returns, whatever path it takes.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* s) : s_(s) {}
    ~ResetOnExit() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* s_;
};

// False (error logged) when SQLite refuses the text, e.g. one longer than it stores.
bool BindText(sqlite3_stmt* s, int index, const std::string& text) {
    // SQLITE_STATIC: the text outlives the step, which happens before the caller returns.
    int rc = sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) return true;
    StorageTrouble::Raise(StorageTroubleKind::CannotSave,
                          std::string("preference text of ") + std::to_string(text.size()) +
                              " bytes refused: " + sqlite3_errstr(rc));
    return false;
}

}  // namespace

void SqlitePrefStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqlitePrefStore::StatementFinalizer::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SqlitePrefStore::SqlitePrefStore(const fs::path& dataFolder, SqlitePrefStoreOptions options)
    : file_(dataFolder / kFileName), options_(options) {
    std::string reason;
    bool damaged = false;  // a damaged file is not copied into the session: it stays as it is
    if (!Folders::EnsureExists(dataFolder)) {
        reason = "its folder cannot be created";
    } else {
        PrefsFileCheck check = CheckPrefsFile(file_);
        if (check.verdict == PrefsFileVerdict::Damaged) {
            damaged = true;
            fs::path aside;
            if (SetAside(aside)) {
                StorageTrouble::Raise(StorageTroubleKind::KeptAside,
                                      "preference store " + file_.string() + " is damaged (" +
                                          check.reason + "); kept it as " + aside.string() +
                                          " and started a fresh one");
                check = CheckPrefsFile(file_);
                damaged = false;
            } else {
                check = {PrefsFileVerdict::Unreadable,
                         "it is damaged (" + check.reason + ") and could not be set aside"};
            }
        }
        if (check.verdict == PrefsFileVerdict::Missing ||
            check.verdict == PrefsFileVerdict::Healthy) {
            persistent_ = TryOpen(file_.string(), reason);
        } else {
            reason = check.reason;
        }
    }
    if (persistent_) return;
    // Same code paths as the file, so the session behaves exactly as it would with one.
    std::string memoryReason;
    if (!TryOpen(":memory:", memoryReason)) {
        StorageTrouble::Raise(StorageTroubleKind::CannotSave,
                              "preference store " + file_.string() + " cannot be used (" + reason +
                                  ") and cannot run in memory either: " + memoryReason);
        return;
    }
    // A file that can be read but not written (a read-only folder or disk): the player's data
    // is copied into the session, so it is all there; only changes are not kept.
    std::string readReason;
    if (!damaged && CopyIntoMemory(readReason)) {
        readOnly_ = true;
        StorageTrouble::Raise(StorageTroubleKind::ReadOnly,
                              "preference store " + file_.string() + " cannot be written (" +
                                  reason + "); the saved data is shown, changes will not be kept");
        return;
    }
    StorageTrouble::Raise(StorageTroubleKind::CannotSave,
                          "preference store " + file_.string() + " cannot be used (" + reason +
                              "); settings will last only until the game quits");
}

bool SqlitePrefStore::CopyIntoMemory(std::string& reason) {
    std::error_code ec;
    if (!fs::is_regular_file(file_, ec) || fs::file_size(file_, ec) == 0 || ec) {
        reason = "no saved data to read";
        return false;
    }
    // Read-only first, so a log left beside the file by a killed session is read too; an
    // immutable open when even that cannot be set up (no shared-memory file can be made).
    std::string uri = "file:";
    for (char c : file_.string()) {
        // The characters a URI gives a meaning of their own.
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    for (const std::string& target : {uri + "?mode=ro", uri + "?mode=ro&immutable=1"}) {
        sqlite3* raw = nullptr;
        int rc =
            sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::unique_ptr<sqlite3, DbCloser> source(raw);
        if (rc != SQLITE_OK) {
            reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            continue;
        }
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(db_.get(), "main", raw, "main");
        if (!backup) {
            reason = sqlite3_errmsg(db_.get());
            continue;
        }
        rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            reason = sqlite3_errstr(rc);
            continue;
        }
        // The copy replaced the schema (a file may hold none yet): prepare the statements again.
        std::string again;
        if (sqlite3_exec(db_.get(), prefs_schema::kCreateTable, nullptr, nullptr, nullptr) ==
                SQLITE_OK &&
            PrepareStatements(again))
            return true;
        if (again.empty()) again = sqlite3_errmsg(db_.get());
        reason = again;
        TryOpen(":memory:", again);
        return false;
    }
    return false;
}

SqlitePrefStore::~SqlitePrefStore() {
    Close();
}

void SqlitePrefStore::Close() {
    select_.reset();
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
}

bool SqlitePrefStore::TryOpen(const std::string& target, std::string& reason) {
    Close();
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    auto fail = [&](int code) {
        reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        Close();
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, options_.busyTimeoutMs);

    // Write-ahead log with synchronous=FULL: each commit is one append to the log followed by
    // an fsync, so a set is on disk when SetString returns, a crash at any point leaves the
    // last committed table (the log's checksums drop a torn tail), and it costs one sync a
    // write rather than the rollback journal's several.
    std::string setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; ";
    setup += prefs_schema::kCreateTable;
    rc = sqlite3_exec(raw, setup.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    if (!PrepareStatements(reason)) {
        Close();
        return false;
    }
    return true;
}

bool SqlitePrefStore::PrepareStatements(std::string& reason) {
    Statement* slots[] = {&select_, &upsert_, &delete_, &deleteAll_};
    static_assert(std::size(slots) == std::size(prefs_schema::kStatements));
    for (Statement* slot : slots) slot->reset();
    for (size_t i = 0; i < std::size(slots); ++i) {
        sqlite3_stmt* prepared = nullptr;
        int rc = sqlite3_prepare_v3(db_.get(), prefs_schema::kStatements[i], -1,
                                    SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        slots[i]->reset(prepared);
        if (rc != SQLITE_OK) {
            reason = sqlite3_errmsg(db_.get());
            return false;
        }
    }
    return true;
}

bool SqlitePrefStore::SetAside(fs::path& aside) {
    for (int n = 1; n < 10000; ++n) {
        fs::path candidate = file_;
        candidate += ".corrupt-" + std::to_string(n);
        if (!RenameNoReplace(file_, candidate)) {
            if (errno == EEXIST || errno == ENOTEMPTY) continue;
            return false;
        }
        aside = candidate;
        for (const char* suffix : kSidecars) {
            fs::path from = file_, to = candidate;
            from += suffix;
            to += suffix;
            std::error_code ec;
            if (fs::exists(from, ec) && !RenameNoReplace(from, to)) {
                LogError("could not move " + from.string() + " beside " + candidate.string());
            }
        }
        return true;
    }
    errno = EEXIST;
    return false;
}

bool SqlitePrefStore::HasKey(const std::string& key) {
    if (!select_) return false;
    ResetOnExit reset(select_.get());
    if (!BindText(select_.get(), 1, key)) return false;
    int rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE)
        LogError("preference read of '" + key + "' failed: " + sqlite3_errmsg(db_.get()));
    return false;
}

std::string SqlitePrefStore::GetString(const std::string& key, const std::string& fallback) {
    if (!select_) return fallback;
    ResetOnExit reset(select_.get());
    if (!BindText(select_.get(), 1, key)) return fallback;
    int rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(select_.get(), 0);
        int size = sqlite3_column_bytes(select_.get(), 0);
        if (text) return std::string(reinterpret_cast<const char*>(text), size);
        return fallback;
    }
    if (rc != SQLITE_DONE)
        LogError("preference read of '" + key + "' failed: " + sqlite3_errmsg(db_.get()));
    return fallback;
}

bool SqlitePrefStore::RunWrite(sqlite3_stmt* statement, const char* what, const std::string& key) {
    // Each statement is its own transaction: when step reports done, the change is committed
    // and synced; when it fails, SQLite has rolled it back and the old value stands.
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    StorageTrouble::Raise(StorageTroubleKind::CannotSave,
                          std::string("preference ") + what +
                              (key.empty() ? "" : " of '" + key + "'") +
                              " failed: " + sqlite3_errmsg(db_.get()));
    return false;
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    if (!upsert_) return;
    ResetOnExit reset(upsert_.get());
    if (!BindText(upsert_.get(), 1, key) || !BindText(upsert_.get(), 2, value)) return;
    RunWrite(upsert_.get(), "write", key);
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
    if (!delete_) return;
    ResetOnExit reset(delete_.get());
    if (!BindText(delete_.get(), 1, key)) return;
    RunWrite(delete_.get(), "delete", key);
}

void SqlitePrefStore::DeleteAll() {
    if (!deleteAll_) return;
    ResetOnExit reset(deleteAll_.get());
    RunWrite(deleteAll_.get(), "delete all", "");
}

}  // namespace engine
