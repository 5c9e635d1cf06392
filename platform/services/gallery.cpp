/*
 * Saves PNG images into album folders and hands out file names to callers that write the image
 * themselves. Both routes check the permission and then the names; a direct save also checks the
 * PNG signature and takes its path from ReserveImageFile. A number counts as taken when its file
 * exists on disk or its path is held in reserved_. That set has no lock, so calls that reserve or
 * release must not overlap.
 */
#include "platform/services/gallery.h"

#include <array>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/folders.h"

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
constexpr int kMaxNumber = 100000;

// Compares only the eight leading bytes; the image data behind them is not decoded. Shorter input,
// empty included, is refused before any indexing.
bool IsPng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kPngSignature.size()) return false;
    for (size_t i = 0; i < kPngSignature.size(); ++i) {
        if (bytes[i] != kPngSignature[i]) return false;
    }
    return true;
}

// Replaces each {0}, so a{0}_{0}.png with 7 gives a7_7.png. Near the end of the pattern compare
// sees fewer than three characters and simply does not match.
std::string Fill(const std::string& pattern, int number) {
    const std::string n = std::to_string(number);
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += n;
            i += 3;
        } else {
            out.push_back(pattern[i++]);
        }
    }
    return out;
}

}  // namespace

const char* GalleryPermissionName(GalleryPermission permission) {
    switch (permission) {
        case GalleryPermission::Denied:
            return "Denied";
        case GalleryPermission::Granted:
            return "Granted";
        case GalleryPermission::ShouldAsk:
            return "ShouldAsk";
    }
    return "Denied";
}

Gallery* Gallery::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Gallery>() : nullptr;
}

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // Unsigned, so the bytes of UTF-8 letters count as 128 and up rather than negative, and are
    // not taken for control characters.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20) return false;
    }
    return true;
}

GalleryPermission Gallery::SaveImageToGallery(std::span<const std::uint8_t> png,
                                              const std::string& album, const std::string& fileName,
                                              std::filesystem::path* savedTo) {
    // A granted answer does not mean the image was saved: savedTo is cleared first and set only
    // after the write succeeds.
    if (savedTo) savedTo->clear();
    const GalleryPermission permission = CheckPermission();
    if (permission != GalleryPermission::Granted) return permission;
    if (!IsPlainFileName(album) || !IsPlainFileName(fileName)) {
        LogError("gallery: not a plain album or file name: " + album + "/" + fileName);
        return permission;
    }
    if (!IsPng(png)) {
        LogError("gallery: not a PNG, not saved: " + fileName);
        return permission;
    }
    std::filesystem::path file;
    if (ReserveImageFile(album, fileName, file) != GalleryPermission::Granted || file.empty())
        return permission;
    // The write follows at once, so the path is given back first and a failed write cannot leave
    // it held.
    ReleaseImageFile(file);
    if (WriteFileAtomic(file, png) && savedTo) *savedTo = file;
    return permission;
}

GalleryPermission Gallery::ReserveImageFile(const std::string& album, const std::string& fileName,
                                            std::filesystem::path& file) {
    file.clear();
    const GalleryPermission permission = CheckPermission();
    if (permission != GalleryPermission::Granted) return permission;
    if (!IsPlainFileName(album) || !IsPlainFileName(fileName)) {
        LogError("gallery: not a plain album or file name: " + album + "/" + fileName);
        return permission;
    }
    const std::filesystem::path folder = pictures_ / album;
    if (!Folders::EnsureExists(folder)) return permission;
    if (fileName.find("{0}") == std::string::npos) {
        file = folder / fileName;
    } else {
        for (int n = 1; n <= kMaxNumber; ++n) {
            std::filesystem::path candidate = folder / Fill(fileName, n);
            std::error_code ec;
            // With 1 on disk and 2 reserved, 3 is chosen. A candidate whose existence cannot be
            // determined is skipped.
            if (!reserved_.count(candidate) && !std::filesystem::exists(candidate, ec) && !ec) {
                file = candidate;
                break;
            }
        }
        if (file.empty()) {
            LogError("gallery: no free number left for " + fileName);
            return permission;
        }
    }
    reserved_.insert(file);
    return permission;
}

std::optional<std::filesystem::path> Gallery::PickImage(const std::string& title,
                                                        const std::string& mime) {
    LogInfo("gallery: no picker on this system (" + title + ", " + mime + ")");
    return std::nullopt;
}

}  // namespace engine
