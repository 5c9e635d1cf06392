#pragma once
// Replacing a file so that a crash or power cut leaves either the old content or the new one,
// never a mix: snapshots, shares and other player files go through here.
#include <cstdint>
#include <filesystem>
#include <span>

namespace engine {

// Writes `bytes` to a temporary file beside `file`, flushes it to disk, renames it over `file`
// and flushes the folder. False (error logged, old content untouched, no temporary left) on any
// failure. The folder must already exist. A success also removes the temporaries of `file`
// that writers killed mid-way left behind.
bool WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes);

}  // namespace engine
