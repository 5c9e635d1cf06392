// The avatar snapshot loader over a file of any bytes: a picture or nothing; a file that is no
// usable picture is moved aside, never left half-read or deleted.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "avatar/snap/snapshot_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const bool s_init = (engine::InitPngDecoding(), fuzzsupport::TheApp(), true);
    (void)s_init;
    const std::filesystem::path folder = fuzzsupport::Scratch() / "Avatars";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "avatar_7.png";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::optional<engine::RgbaImage> image = avatarsnap::ReadSnapshotImage(file);
    if (image) {
        FUZZ_CHECK(image->pixels.size() == static_cast<size_t>(image->width) * image->height * 4);
        FUZZ_CHECK(std::filesystem::exists(file));
    } else {
        // Kept: either where it was or beside it.
        FUZZ_CHECK(std::filesystem::exists(file) ||
                   std::filesystem::exists(folder / "avatar_7.png.bad"));
    }
    return 0;
}
