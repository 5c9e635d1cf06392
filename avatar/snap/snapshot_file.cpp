/*
 * Builds the path of an avatar's snapshot and turns the file there into a decoded image.
 * ReadSnapshotImage checks the kind and size of the file before it allocates, then reads, then
 * decodes. Oversized and undecodable files go to KeepAside, while missing or unreadable ones are
 * left where they are.
 */
#include "avatar/snap/snapshot_file.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/folders.h"

namespace avatarsnap {

namespace fs = std::filesystem;

std::string SnapshotFileName(std::int64_t aid) {
    if (aid == 0) return "avatar_debug.png";
    return fmt::format("avatar_{}.png", aid);
}

std::optional<fs::path> SnapshotFolder() {
    engine::Folders* folders = engine::Folders::Current();
    if (!folders) return std::nullopt;
    return folders->persistentData() / "Avatars";
}

std::optional<fs::path> SnapshotPath(std::int64_t aid) {
    std::optional<fs::path> folder = SnapshotFolder();
    if (!folder) return std::nullopt;
    return *folder / SnapshotFileName(aid);
}

bool KeepAside(const fs::path& file) {
    // Takes the first free name: with avatar_7.png.bad already there, n = 2 gives
    // avatar_7.png.bad-2. After 100 taken names it gives up and the file stays.
    for (int n = 1; n <= 100; ++n) {
        fs::path aside = file;
        aside += n == 1 ? std::string(".bad") : fmt::format(".bad-{}", n);
        std::error_code ec;
        // An error while asking counts as taken, because a rename onto an existing file could
        // replace it.
        if (fs::exists(aside, ec) || ec) continue;
        fs::rename(file, aside, ec);
        if (ec) break;
        engine::LogWarning("Bad avatar snapshot kept aside as " + aside.string());
        return true;
    }
    engine::LogWarning("Bad avatar snapshot left in place: " + file.string());
    return false;
}

std::optional<engine::RgbaImage> ReadSnapshotImage(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    // Tested before the buffer is allocated, since its size comes straight from the file. A file
    // of exactly 32 MiB still passes.
    if (size > kMaxSnapshotFileBytes) {
        engine::LogWarning(
            fmt::format("Avatar snapshot too large ({} bytes): {}", size, file.string()));
        KeepAside(file);
        return std::nullopt;
    }

    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    // A file that shrank after its size was taken also ends here, as the read comes up short.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        // Unreadable right now is not the same as bad: leave it for the next try.
        engine::LogWarning("Cannot read avatar snapshot " + file.string());
        return std::nullopt;
    }

    engine::InitPngDecoding();
    engine::RgbaImage image;
    std::string error;
    if (!engine::DecodePng(bytes, image, error)) {
        engine::LogWarning("Avatar snapshot " + file.string() + " is not a usable PNG: " + error);
        KeepAside(file);
        return std::nullopt;
    }
    return image;
}

}  // namespace avatarsnap
