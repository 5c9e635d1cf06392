#pragma once
// Resource paths come from game data and scripts, so they are checked before they touch the
// file system: a path may only name a file inside the resource folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Empty when the path is a plain relative path ("ui/btn_ok"); otherwise why it is refused:
// empty, absolute, backslashes, drive colons, NUL, or "", "." and ".." parts.
std::string CheckResourcePath(std::string_view path);

// True when `file` (which must exist), with every symlink resolved, lies inside `root`, which
// must already be canonical.
bool IsInsideFolder(const std::filesystem::path& canonicalRoot, const std::filesystem::path& file);

}  // namespace engine
