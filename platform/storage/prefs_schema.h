#pragma once
// The one table of the preference file and the statements that use it. The checker prepares the
// same statements, so a file it passes is one the store can work with.
namespace engine::prefs_schema {

inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value TEXT NOT NULL"
    ") WITHOUT ROWID;";
inline constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
inline constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
inline constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
inline constexpr const char* kDeleteAll = "DELETE FROM prefs";

inline constexpr const char* kStatements[] = {kSelect, kUpsert, kDelete, kDeleteAll};

}  // namespace engine::prefs_schema
