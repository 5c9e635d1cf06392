#pragma once
// Tables: record classes whose whole content is one JSON text. A record class derives from one
// of the variants below, which decides where its text lives and how its single live instance is
// found and saved.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "kit/json_formatter.h"
#include "kit/json_record.h"
#include "kit/table_name.h"

namespace engine {
class TextAsset;
}

namespace Tavokit {

namespace table_io {
bool HasStoredKey(const std::string& key);
std::optional<std::string> ReadStored(const std::string& key);
void WriteStored(const std::string& key, const std::string& text);
// Keeps a stored text that no longer parses under "<key>.corrupt", so nothing is thrown away.
void KeepCorruptAside(const std::string& key, const std::string& text);
// The text of a packaged text resource; empty when there is none.
std::optional<std::string> ReadPackagedText(const std::string& name);
std::string PersistentTablesDir();
bool WriteTextFile(const std::string& folder, const std::string& filename, const std::string& text);
// Missing file: nullopt without a log. `failed` is set when the file exists but is unreadable.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, bool& failed);
void Error(const std::string& text);
void Warning(const std::string& text);
void Info(const std::string& text);
}  // namespace table_io

template <class T>
class JsonTable {
public:
    static constexpr const char* SUFFIX = ".txt";

    static std::string FileNameToClass() { return TableElement<T>::Name(); }

    static void SavePlayerPrefab(const T* data) { SavePlayerPrefab(data, FileNameToClass()); }
    static void SavePlayerPrefab(const T* data, const std::string& hashKey) {
        if (!data) return table_io::Error("Failed data:" + hashKey);
        std::string json = SerializeJsonToString(*data);
        if (json.empty()) return table_io::Error("null jsonStr");
        table_io::WriteStored(hashKey, json);
        table_io::Warning("Save Json PlayerPrefab: " + hashKey);
    }

    static std::unique_ptr<T> LoadPlayerPrefab() { return LoadPlayerPrefab(FileNameToClass()); }
    static std::unique_ptr<T> LoadPlayerPrefab(const std::string& hashKey) {
        if (!table_io::HasStoredKey(hashKey)) return nullptr;
        std::optional<std::string> text = table_io::ReadStored(hashKey);
        if (!text || text->empty()) {
            table_io::Error("string is null");
            return nullptr;
        }
        std::string error;
        std::unique_ptr<T> data = DeSerializeJsonToObject(*text, &error);
        if (!data && !error.empty()) {
            // Unreadable stored text counts as missing, but the player's data is kept.
            table_io::Error("Failed Load Json(save) PlayerPrefab: " + hashKey + " " + error);
            table_io::KeepCorruptAside(hashKey, *text);
            return nullptr;
        }
        table_io::Info("Table Load Json(save) PlayerPrefab: " + hashKey);
        return data;
    }

    static void SaveStreamPath(const T* data, const std::string& path) {
        SaveStreamPath(data, path, FileNameToClass() + SUFFIX);
    }
    static void SaveStreamPath(const T* data, const std::string& path, const std::string& filename) {
        if (!data) return table_io::Error("Failed data:" + FileNameToClass());
        std::string text = JsonFormatter::PrettyPrint(SerializeJsonToString(*data));
        if (text.empty()) return table_io::Error("null jsonStr");
        table_io::WriteTextFile(path, filename, text);
    }

    static std::unique_ptr<T> LoadStreamPath(const std::string& path) {
        return LoadStreamPath(path, FileNameToClass() + SUFFIX);
    }
    static std::unique_ptr<T> LoadStreamPath(const std::string& path, const std::string& filename) {
        std::filesystem::path file = std::filesystem::path(path) / filename;
        bool failed = false;
        std::optional<std::string> text = table_io::ReadTextFile(file, failed);
        if (!text) return nullptr;
        if (text->empty()) {
            table_io::Error("string is null");
            return nullptr;
        }
        std::string error;
        std::unique_ptr<T> data = DeSerializeJsonToObject(*text, &error);
        if (!error.empty()) table_io::Error("Failed LoadDatText " + error);
        if (data) table_io::Info("Table Load Json(save) File: " + file.string());
        return data;
    }

    static std::unique_ptr<T> LoadDataText(const std::string& text) {
        if (text.empty()) {
            table_io::Error("is null text");
            return nullptr;
        }
        std::string error;
        std::unique_ptr<T> data = DeSerializeJsonToObject(text, &error);
        if (!error.empty()) table_io::Error("Failed LoadDatText " + error);
        return data;
    }

    static std::unique_ptr<T> LoadDataPath(const std::string& path, const std::string& filename = "") {
        std::string name = path + "/" + (filename.empty() ? FileNameToClass() : filename);
        std::optional<std::string> text = table_io::ReadPackagedText(name);
        if (!text) {
            table_io::Error("Not Find Json File - Resources/" + name);
            return nullptr;
        }
        std::string error;
        std::unique_ptr<T> data = DeSerializeJsonToObject(*text, &error);
        if (!error.empty()) table_io::Error("Failed LoadDatText " + error);
        if (data) table_io::Warning("Complete Load Json(data) File: " + name);
        return data;
    }

protected:
    static std::string SerializeJsonToString(const T& data) { return ToJsonText(data); }
    static std::unique_ptr<T> DeSerializeJsonToObject(const std::string& json, std::string* error) {
        std::optional<T> v = FromJsonText<T>(json, error);
        return v ? std::make_unique<T>(std::move(*v)) : nullptr;
    }
};

// Lives in the preference store under the class name; one instance for the process.
template <class T>
class JsonTable_SavePath : public JsonTable<T> {
public:
    virtual ~JsonTable_SavePath() = default;

    static T* Instance() {
        if (instacne) return instacne.get();
        instacne = JsonTable<T>::LoadPlayerPrefab();
        if (!instacne) {
            instacne = std::make_unique<T>();
            CreateMethod(instacne.get());
        }
        return instacne.get();
    }
    static std::string targetDir() { return table_io::PersistentTablesDir(); }

    // The hook a table can use to write a first template when it starts from defaults.
    virtual void CreateJsonFile(T* /*data*/) {}
    static void CreateMethod(T* data) {
        if (!data) return table_io::Error("Faild Pointer");
        T fresh;
        fresh.CreateJsonFile(data);
    }

    // Forgets the live instance (tests start each case from the store).
    static void ResetInstance() { instacne.reset(); }

protected:
    static void Save(const T* data = nullptr, const std::string& /*path*/ = "") {
        JsonTable<T>::SavePlayerPrefab(data ? data : instacne.get());
    }
    static inline std::unique_ptr<T> instacne;
};

// Lives in the preference store under a key the caller chooses (one per town).
template <class T>
class JsonTable_SaveUserPath : public JsonTable<T> {
public:
    static constexpr const char* SUFFIX = ".txt";
    virtual ~JsonTable_SaveUserPath() = default;

    static T* Instance() { return instacne.get(); }
    static std::string targetDir() { return table_io::PersistentTablesDir(); }
    static const std::string& filename() { return m_filename; }

    virtual void CreateJsonFile(T* /*data*/) {}
    static void CreateMethod(T* data) {
        if (!data) return table_io::Error("Faild Pointer");
        T fresh;
        fresh.CreateJsonFile(data);
    }
    static void ResetInstance() {
        instacne.reset();
        m_filename.clear();
    }

protected:
    static T* LoadStreamPath(const std::string& path) {
        m_filename = path;
        instacne = JsonTable<T>::LoadPlayerPrefab(path);
        return HoldOrCreate();
    }
    static T* LoadDataText(const std::string& filename, const std::string& text) {
        m_filename = filename;
        if (text.empty()) return nullptr;
        instacne = JsonTable<T>::LoadDataText(text);
        return HoldOrCreate();
    }
    static void Save() {
        if (instacne && !m_filename.empty()) JsonTable<T>::SavePlayerPrefab(instacne.get(), m_filename);
    }

    static inline std::string m_filename;
    static inline std::unique_ptr<T> instacne;

private:
    static T* HoldOrCreate() {
        if (!instacne) {
            instacne = std::make_unique<T>();
            CreateMethod(instacne.get());
        }
        return instacne.get();
    }
};

// A packaged read-only table under "Tables", loaded once.
template <class T>
class JsonTable_DataPath : public JsonTable<T> {
public:
    static inline std::string targetDir = "Tables";
    virtual ~JsonTable_DataPath() = default;

    static T* Instance() {
        if (!instacne) {
            if (targetDir.empty()) table_io::Error("null target");
            instacne = JsonTable<T>::LoadDataPath(targetDir, JsonTable<T>::FileNameToClass());
        }
        return instacne.get();
    }
    virtual void CreateJsonFile(const std::string& /*path*/) { table_io::Error("Support Only Editor"); }
    static void ResetInstance() { instacne.reset(); }

protected:
    virtual void CreateJsonFile(const T* /*data*/, const std::string& /*path*/) {
        table_io::Error("Support Only Editor");
    }
    static inline std::unique_ptr<T> instacne;
};

// A table whose text is handed in (a packaged text asset of a resource set); one per object.
template <class T>
class JsonTable_DataPaths : public JsonTable<T> {
public:
    static inline std::string targetDir = "Tables";
    virtual ~JsonTable_DataPaths() = default;

    T* Instance() const {
        if (!instacne) table_io::Error("Failed Instance " + FullTypeName(typeid(T)));
        return instacne.get();
    }
    bool Load(const engine::TextAsset* reader);
    T* Load(const std::string& text) {
        instacne = std::shared_ptr<T>(JsonTable<T>::LoadDataText(text));
        return instacne.get();
    }
    T* Load(const std::string& _targetDir, const std::string& filename) {
        if (filename.empty()) {
            table_io::Error("Not Define filename");
            return nullptr;
        }
        if (!_targetDir.empty()) targetDir = _targetDir;
        instacne = std::shared_ptr<T>(JsonTable<T>::LoadDataPath(targetDir, filename));
        return instacne.get();
    }
    virtual void CreateJsonFile(const std::string& /*path*/) { table_io::Error("Support Only Editor"); }

protected:
    virtual void CreateJsonFile(const T* /*data*/, const std::string& /*path*/) {
        table_io::Error("Support Only Editor");
    }
    // Shared so records that are themselves tables stay copyable.
    std::shared_ptr<T> instacne;
};

}  // namespace Tavokit
