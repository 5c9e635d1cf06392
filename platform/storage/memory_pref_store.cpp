/*
 * Keeps preferences in one ordered map owned by the object, so two instances share nothing. A
 * missing key yields the fallback, while a stored empty text comes back as empty.
 */
#include "platform/storage/memory_pref_store.h"

namespace engine {

bool MemoryPrefStore::HasKey(const std::string& key) {
    return values_.contains(key);
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& fallback) {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void MemoryPrefStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryPrefStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}

void MemoryPrefStore::DeleteAll() {
    values_.clear();
}

}  // namespace engine
