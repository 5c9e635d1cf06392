#pragma once
// Where an avatar's snapshot lives and how its bytes are read back: "Avatars/avatar_{aid}.png"
// in the persistent data folder. Reading never trusts the file: a missing, unreadable or
// oversized file gives nothing, and a file that is not a usable PNG is moved aside (kept, not
// thrown away) so the next save does not overwrite the evidence.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/png_image.h"

namespace avatarsnap {

// A snapshot is at most a little over the 1024 x 740 render; anything this big was not written
// by us and is not read into memory.
inline constexpr std::uintmax_t kMaxSnapshotFileBytes = 32u * 1024u * 1024u;

// "avatar_{aid}.png"; "avatar_debug.png" for aid 0.
std::string SnapshotFileName(std::int64_t aid);
// The folder "Avatars" of the current App's persistent data; none without folders.
std::optional<std::filesystem::path> SnapshotFolder();
std::optional<std::filesystem::path> SnapshotPath(std::int64_t aid);

// The decoded picture, or none when the file is missing, unreadable, oversized or not a PNG
// (any size up to the image limit; the picture keeps the file's size). Bad files are moved
// aside with a warning.
std::optional<engine::RgbaImage> ReadSnapshotImage(const std::filesystem::path& file);

// Renames a bad file to "<name>.bad" (or "<name>.bad-2", "-3"... when taken). False when it
// could not be moved; the file then stays where it is.
bool KeepAside(const std::filesystem::path& file);

}  // namespace avatarsnap
