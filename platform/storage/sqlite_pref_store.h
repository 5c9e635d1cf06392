#pragma once
// The preference store the game ships with: one SQLite table of key/value texts in the
// persistent data folder, every change committed and on disk before the call returns.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/pref_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqlitePrefStoreOptions {
    // How long a write waits for another process (a second copy of the game) holding the file.
    int busyTimeoutMs = 2000;
};

class SqlitePrefStore : public PrefStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens (or creates) `dataFolder/prefs.sqlite3`. A damaged file is renamed aside and a fresh
    // store started; a file that cannot be used at all leaves the store running in memory for
    // this session. Either way the game starts, and the reason is logged as an error.
    explicit SqlitePrefStore(const std::filesystem::path& dataFolder,
                             SqlitePrefStoreOptions options = {});
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool HasKey(const std::string& key) override;
    std::string GetString(const std::string& key, const std::string& fallback = "") override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    const std::filesystem::path& file() const { return file_; }
    // False when the file could not be used and values last only until the game quits.
    bool persistent() const { return persistent_; }
    // The file could be read but not written: its contents were copied into this session.
    bool readOnly() const { return readOnly_; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // Opens `target` for use; false with `reason` filled when it cannot be.
    bool TryOpen(const std::string& target, std::string& reason);
    bool PrepareStatements(std::string& reason);
    // Copies the readable file into the in-memory database this session runs on.
    bool CopyIntoMemory(std::string& reason);
    bool SetAside(std::filesystem::path& aside);
    void Close();
    // Runs a statement that returns no rows; false (error logged) when it fails.
    bool RunWrite(sqlite3_stmt* statement, const char* what, const std::string& key);

    std::filesystem::path file_;
    SqlitePrefStoreOptions options_;
    bool persistent_ = false;
    bool readOnly_ = false;
    // The statements come after the connection so they are finalised before it closes.
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};

}  // namespace engine
