#pragma once
// Finding, reading and decoding the files of one resource path: the part of a load that runs
// on the decode worker for async loads (and inline for sync ones). No engine calls here:
// trouble comes back as text for the main thread to log.
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/resources/asset_loader.h"

namespace engine {

// A registered loader with its lists read once, so other threads never call into it except
// for Decode.
struct LoaderEntry {
    std::type_index key;
    std::shared_ptr<const AssetLoader> loader;
    std::string kindName;
    std::vector<std::string> extensions;
    std::vector<std::string> companions;
};
using LoaderList = std::vector<std::shared_ptr<const LoaderEntry>>;

// Files larger than this are refused rather than read into memory.
inline constexpr std::uintmax_t kMaxResourceFileBytes = 64u << 20;

struct LoadOutcome {
    enum class Status { Decoded, Missing, Failed };
    Status status = Status::Missing;
    std::unique_ptr<Decoded> decoded;
    std::string error;                  // for Failed: why, ready for the log
    std::vector<std::string> prefetch;  // from the decode, see DecodeResult
    std::vector<std::string> pages;     // the same
    std::size_t finishCost = 0;
};

enum class FileProbe { Absent, Present, Outside, NotAFile };
// Whether `path + ext` exists as a regular file inside the (canonical) root.
FileProbe ProbeFile(const std::filesystem::path& root, const std::string& path,
                    const std::string& ext);

// `path` must already have passed CheckResourcePath. `kinds` is every registered loader; when
// the asked kind's file is missing but another kind's exists, the outcome is a wrong-kind
// failure rather than missing (an empty list: just missing).
LoadOutcome ReadAndDecode(const std::filesystem::path& root, const std::string& path,
                          const LoaderEntry& asked, const LoaderList& kinds);

}  // namespace engine
