// PNG decoding: any bytes decode or are refused with a reason; what decodes has the size its
// header says, within the image limit, and exactly its pixels.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "fuzz/fuzz_support.h"
#include "platform/resources/png_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const bool s_init = (engine::InitPngDecoding(), true);
    (void)s_init;
    std::span<const std::uint8_t> bytes(data, size);
    engine::RgbaImage image;
    std::string error;
    if (!engine::DecodePng(bytes, image, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    engine::PngSize header;
    std::string headerError;
    FUZZ_CHECK(engine::ReadPngSize(bytes, header, headerError));
    FUZZ_CHECK(image.width == header.width && image.height == header.height);
    FUZZ_CHECK(image.width > 0 && image.width <= engine::kMaxImageSide);
    FUZZ_CHECK(image.height > 0 && image.height <= engine::kMaxImageSide);
    FUZZ_CHECK(image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4);
    return 0;
}
