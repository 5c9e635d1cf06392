/*
 * Writes files meant for sharing and records share requests as JSON lines. The two steps are
 * separate: Send takes paths and looks only at what is on disk.
 */
#include "platform/services/share.h"

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/services/json_lines.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/folders.h"

namespace engine {

Share* Share::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Share>() : nullptr;
}

bool Share::WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    if (file.has_parent_path() && !Folders::EnsureExists(file.parent_path())) return false;
    return WriteFileAtomic(file, bytes);
}

bool Share::Send(const ShareRequest& request) {
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const auto& file : request.files) {
        std::error_code ec;
        // One missing file, or a folder in its place, refuses the whole request before a record is
        // built. A request without files passes and is recorded with an empty list.
        if (!std::filesystem::is_regular_file(file, ec)) {
            LogError("share: no file to share at " + file.string());
            return false;
        }
        files.push_back(file.string());
    }
    auto record = TimedRecord();
    record["subject"] = request.subject;
    record["text"] = request.text;
    record["files"] = std::move(files);
    return AppendJsonLine(recordFile_, record);
}

}  // namespace engine
