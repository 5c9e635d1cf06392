#pragma once
// A store that lives only as long as the object: unit tests get real semantics without files.
#include <map>
#include <string>

#include "platform/storage/pref_store.h"

namespace engine {

class MemoryPrefStore : public PrefStore {
public:
    bool HasKey(const std::string& key) override;
    std::string GetString(const std::string& key, const std::string& fallback = "") override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    size_t size() const { return values_.size(); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
