/*
 * Sorts a preference file into one of four verdicts by running checks from cheapest to deepest:
 * file status, size, header bytes, page integrity, then table shape. The first check that fails
 * decides the verdict, so SQLite opens only a file whose header already matched. SQLite errors go
 * through one mapping that separates bad bytes from a file that is merely out of reach.
 */
#include "platform/storage/prefs_file_check.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/storage/prefs_schema.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                             'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The message is copied into a string here because SQLite owns the original, which is gone once
// the caller's handle closes.
PrefsFileCheck FromCode(int rc, sqlite3* db) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {IsDamageCode(rc) ? PrefsFileVerdict::Damaged : PrefsFileVerdict::Unreadable, reason};
}

}  // namespace

bool IsDamageCode(int sqliteResult) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff gives 11, SQLITE_CORRUPT.
    int primary = sqliteResult & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

PrefsFileCheck CheckPrefsFile(const fs::path& file) {
    std::error_code ec;
    auto status = fs::status(file, ec);
    if (ec || status.type() == fs::file_type::not_found) {
        // A missing file can set ec too, so the type is tested first; otherwise a first start
        // would count as Unreadable.
        if (status.type() == fs::file_type::not_found) return {PrefsFileVerdict::Missing, ""};
        return {PrefsFileVerdict::Unreadable, ec.message()};
    }
    if (status.type() != fs::file_type::regular) {
        return {PrefsFileVerdict::Unreadable, "it is not a regular file"};
    }
    auto size = fs::file_size(file, ec);
    if (ec) return {PrefsFileVerdict::Unreadable, ec.message()};
    if (size == 0) return {PrefsFileVerdict::Healthy, ""};  // SQLite's own empty database

    // Anything without SQLite's header is set aside before SQLite sees it (it would otherwise
    // tidy away a log file beside it that it does not recognise).
    char header[sizeof kMagic] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {PrefsFileVerdict::Unreadable, "it cannot be read"};
    in.read(header, sizeof header);
    // A file shorter than 16 bytes fails on gcount, so a 10-byte file is Damaged, unlike an empty
    // one.
    if (in.gcount() != sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0) {
        return {PrefsFileVerdict::Damaged, "not an SQLite database"};
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Owned before rc is tested, since a failed open usually still hands back a handle that must
    // be closed.
    Db db(raw);
    if (rc != SQLITE_OK) return FromCode(rc, raw);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // A header can be intact while pages behind it are not; the table is small, so look.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &check, nullptr);
    Statement ownedCheck(check);
    if (rc != SQLITE_OK) return FromCode(rc, raw);
    rc = sqlite3_step(check);
    // Damage can also surface as an error code instead of a result row; a lock or I/O error here
    // gives Unreadable.
    if (rc != SQLITE_ROW) return FromCode(rc, raw);
    const unsigned char* verdict = sqlite3_column_text(check, 0);
    std::string said = verdict ? reinterpret_cast<const char*>(verdict) : "no answer";
    if (said != "ok") return {PrefsFileVerdict::Damaged, "integrity check: " + said};
    ownedCheck.reset();

    // A table called prefs that our statements cannot use is someone else's data.
    sqlite3_stmt* find = nullptr;
    rc = sqlite3_prepare_v2(raw, "SELECT 1 FROM sqlite_schema WHERE name = 'prefs'", -1, &find,
                            nullptr);
    Statement ownedFind(find);
    if (rc != SQLITE_OK) return FromCode(rc, raw);
    rc = sqlite3_step(find);
    // No prefs table yet is fine: the store creates it on opening.
    if (rc == SQLITE_DONE) return {PrefsFileVerdict::Healthy, ""};
    if (rc != SQLITE_ROW) return FromCode(rc, raw);
    // Preparing only compiles the SQL, so even the write statements change nothing here. A table
    // lacking the value column, for example, already fails on kSelect.
    for (const char* sql : prefs_schema::kStatements) {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(raw, sql, -1, &s, nullptr);
        Statement owned(s);
        if ((rc & 0xff) == SQLITE_ERROR) {
            return {PrefsFileVerdict::Damaged,
                    std::string("unexpected table layout: ") + sqlite3_errmsg(raw)};
        }
        if (rc != SQLITE_OK) return FromCode(rc, raw);
    }
    return {PrefsFileVerdict::Healthy, ""};
}

}  // namespace engine
