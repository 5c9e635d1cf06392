#pragma once
// The picture gallery: a permission, and saving a PNG into <pictures>/<album>/. A "{0}" in the
// file name becomes the first number (from 1) that names no existing file, so saves never
// overwrite one another. A desktop has no picker: picking answers nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "platform/core/service.h"

namespace engine {

enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };
const char* GalleryPermissionName(GalleryPermission permission);

class Gallery : public Service {
public:
    Gallery(std::filesystem::path picturesFolder, bool permissionGranted)
        : pictures_(std::move(picturesFolder)), granted_(permissionGranted) {}
    static Gallery* Current();

    // The desktop never asks: the answer is the configured one.
    GalleryPermission CheckPermission() const {
        return granted_ ? GalleryPermission::Granted : GalleryPermission::Denied;
    }
    GalleryPermission RequestPermission() { return CheckPermission(); }

    // Saves `png` as <pictures>/<album>/<fileName>. Answers the permission; without it nothing
    // is written. Album and file name must be plain names (no folders, no "..") and the bytes a
    // PNG; otherwise nothing is written and an error is logged. `savedTo` gets the file made.
    GalleryPermission SaveImageToGallery(std::span<const std::uint8_t> png,
                                         const std::string& album, const std::string& fileName,
                                         std::filesystem::path* savedTo = nullptr);

    // The same checks and numbering as SaveImageToGallery, for a caller that writes the file
    // itself (off the main thread): `file` gets the path to write, held back from later calls
    // until ReleaseImageFile, so two saves in flight never get the same number. Nothing is
    // written; `file` stays empty when the name is refused or the album cannot be made.
    GalleryPermission ReserveImageFile(const std::string& album, const std::string& fileName,
                                       std::filesystem::path& file);
    // The reserved file is written (or given up): its name is left to the folder again.
    void ReleaseImageFile(const std::filesystem::path& file) { reserved_.erase(file); }

    bool IsMediaPickerBusy() const { return false; }
    std::optional<std::filesystem::path> PickImage(const std::string& title,
                                                   const std::string& mime);

    const std::filesystem::path& pictures() const { return pictures_; }

private:
    std::filesystem::path pictures_;
    bool granted_;
    std::set<std::filesystem::path> reserved_;
};

// True for a name that stays inside its folder.
bool IsPlainFileName(const std::string& name);

}  // namespace engine
