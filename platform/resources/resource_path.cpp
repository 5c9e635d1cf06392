/*
 * Vets a resource path in two steps: a check of its text that needs no file on disk, then a check
 * of where the existing file really lies once symlinks are followed.
 */
#include "platform/resources/resource_path.h"

#include <algorithm>

namespace engine {

std::string CheckResourcePath(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.front() == '/') return "absolute path";
    // Backslashes and drive colons mean something else on other systems; no resource needs them.
    if (path.find('\\') != std::string_view::npos) return "backslash in path";
    if (path.find(':') != std::string_view::npos) return "colon in path";
    if (path.find('\0') != std::string_view::npos) return "NUL in path";
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? end : end - start);
        // Catches "a//b" and also a trailing slash: for "ui/" start becomes 3, the length, so the
        // last part is empty.
        if (part.empty()) return "empty path part";
        if (part == "." || part == "..") return "relative path part";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {};
}

bool IsInsideFolder(const std::filesystem::path& canonicalRoot, const std::filesystem::path& file) {
    std::error_code ec;
    auto resolved = std::filesystem::canonical(file, ec);
    // A missing file cannot be resolved and counts as outside.
    if (ec) return false;
    // Compare whole parts, so "/res" does not contain "/resources2/x".
    auto [rootEnd, fileIt] =
        std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), resolved.begin(), resolved.end());
    // The second test refuses the root folder itself, which matches with nothing left over.
    return rootEnd == canonicalRoot.end() && fileIt != resolved.end();
}

}  // namespace engine
