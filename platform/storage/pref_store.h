#pragma once
// The preference store: small named texts that outlive the session (settings, ids, progress
// flags). The game talks to whichever store the current App carries.
#include <string>

#include "platform/core/service.h"

namespace engine {

class PrefStore : public Service {
public:
    virtual bool HasKey(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // The current App's store; null when there is no App or it carries none.
    static PrefStore* Current();
};

}  // namespace engine
