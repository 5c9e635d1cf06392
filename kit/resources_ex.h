#pragma once
// A process-wide cache in front of loading packaged resources by path, so overlays shown again
// and again (message box, progress bar, waiting indicator) are loaded once. A missing resource
// is remembered as empty and never looked for again.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/core/templates.h"
#include "platform/resources/resource_catalogue.h"

namespace Tavokit {

// Asking for a cached path as another type than it was loaded as.
class InvalidCastError : public std::bad_cast {
public:
    explicit InvalidCastError(std::string what) : what_(std::move(what)) {}
    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::string what_;
};

class ResourcesEx {
public:
    // T is an object template (`engine::ObjectTemplate`) or an asset kind of the catalogue.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto it = resourceCache.find(path);
        if (it == resourceCache.end()) {
            it = resourceCache.emplace(path, Entry{LoadFromEngine<T>(path), typeid(T)}).first;
            // Said once, here, where a screen asked for it: otherwise a button just vanishes.
            if (!it->second.object) LogMissing(path);
        }
        const Entry& entry = it->second;
        if (!entry.object) return nullptr;
        if (entry.type != std::type_index(typeid(T))) {
            throw InvalidCastError("ResourcesEx: '" + path + "' was loaded as another type");
        }
        return std::static_pointer_cast<T>(entry.object);
    }

    // Empties the cache (a test starting over; the game never clears it).
    static void ClearForTests() { resourceCache.clear(); }

private:
    struct Entry {
        std::shared_ptr<void> object;  // empty: looked for, not found
        std::type_index type;
    };

    static void LogMissing(const std::string& path);
    // A template of the current App; null without an App or such a template.
    static std::shared_ptr<void> LoadTemplate(const std::string& path);

    template <class T>
    static std::shared_ptr<void> LoadFromEngine(const std::string& path) {
        if constexpr (std::is_same_v<T, engine::ObjectTemplate>) {
            return LoadTemplate(path);
        } else {
            engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
            return catalogue ? catalogue->Load<T>(path) : nullptr;
        }
    }

    static inline std::map<std::string, Entry> resourceCache;
};

}  // namespace Tavokit
