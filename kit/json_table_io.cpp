// Where table texts are read from and written to: the preference store, packaged resources
// and table files.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "kit/json_table.h"
#include "platform/core/log.h"
#include "platform/storage/folders.h"
#include "platform/storage/pref_store.h"
#include "platform/storage/storage_trouble.h"

namespace Tavokit::table_io {

void Error(const std::string& text) {
    engine::LogError(text);
}
void Warning(const std::string& text) {
    engine::LogWarning(text);
}
void Info(const std::string& text) {
    engine::LogInfo(text);
}

bool HasStoredKey(const std::string& key) {
    engine::PrefStore* store = engine::PrefStore::Current();
    return store && store->HasKey(key);
}

std::optional<std::string> ReadStored(const std::string& key) {
    engine::PrefStore* store = engine::PrefStore::Current();
    if (!store || !store->HasKey(key)) return std::nullopt;
    return store->GetString(key);
}

void WriteStored(const std::string& key, const std::string& text) {
    if (engine::PrefStore* store = engine::PrefStore::Current()) store->SetString(key, text);
}

void KeepCorruptAside(const std::string& key, const std::string& text) {
    engine::PrefStore* store = engine::PrefStore::Current();
    if (!store) return;
    // Never overwrite an earlier copy: each bad text gets a key of its own. A table that is not
    // saved again stays bad across launches; its text is kept once, not once per launch.
    std::string aside = engine::KeepAsideNumbered(*store, key, text);
    if (aside.empty()) return;
    engine::StorageTrouble::Raise(engine::StorageTroubleKind::KeptAside,
                                  "Kept unreadable table text aside under " + aside);
}

std::string PersistentTablesDir() {
    engine::Folders* folders = engine::Folders::Current();
    return folders ? (folders->persistentData() / "Tables").string() : std::string("Tables");
}

bool WriteTextFile(const std::string& folder, const std::string& filename,
                   const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = std::filesystem::path(folder) / filename;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Error("Failed FileStream Create - " + std::string(std::strerror(errno)));
        return false;
    }
    out << text;  // UTF-8, no byte-order mark
    out.close();
    if (!out) {
        Error("Failed StreamWriter " + file.string());
        return false;
    }
    return true;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, bool& failed) {
    failed = false;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failed = true;
        Error("Failed FileStream Open - " + std::string(std::strerror(errno)));
        return std::nullopt;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    std::string text = buf.str();
    // Honour a UTF-8 byte-order mark.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

}  // namespace Tavokit::table_io
