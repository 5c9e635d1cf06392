#pragma once
// Sharing a file with a subject and a text. A desktop has no share sheet: each share is
// recorded as one line of <data>/shares.jsonl, {"time", "subject", "text", "files": [...]}.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/core/service.h"

namespace engine {

struct ShareRequest {
    std::vector<std::filesystem::path> files;
    std::string subject;
    std::string text;

    ShareRequest& AddFile(std::filesystem::path file) {
        files.push_back(std::move(file));
        return *this;
    }
    ShareRequest& SetSubject(std::string s) {
        subject = std::move(s);
        return *this;
    }
    ShareRequest& SetText(std::string t) {
        text = std::move(t);
        return *this;
    }
};

class Share : public Service {
public:
    explicit Share(std::filesystem::path recordFile) : recordFile_(std::move(recordFile)) {}
    static Share* Current();

    // Writes the file to be shared (atomically, making its folder). False, with an error
    // logged, when it cannot.
    bool WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // Shares the request. Refused (false, nothing recorded) when a file is missing: the share
    // sheet would have nothing to send.
    bool Send(const ShareRequest& request);

    const std::filesystem::path& recordFile() const { return recordFile_; }

private:
    std::filesystem::path recordFile_;
};

}  // namespace engine
