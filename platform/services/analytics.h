#pragma once
// The analytics client: named events with integer parameters, a user id and user properties,
// and a collection switch. The desktop client writes one JSON line per record to
// <data>/analytics.jsonl.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/service.h"

namespace engine {

class Analytics : public Service {
public:
    using Parameters = std::vector<std::pair<std::string, std::int64_t>>;

    // Records go to `file`; its folder is made on the first write.
    explicit Analytics(std::filesystem::path file);
    static Analytics* Current();

    void SetAnalyticsCollectionEnabled(bool enabled) { enabled_ = enabled; }
    bool collectionEnabled() const { return enabled_; }
    void SetUserId(const std::string& id);
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogEvent(const std::string& name, const Parameters& parameters = {});

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& line);
    std::filesystem::path file_;
    bool enabled_ = true;
};

}  // namespace engine
