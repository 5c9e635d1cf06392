/*
 * Decodes PNG bytes to RGBA pixels on any thread, then wraps them in an ImageData on the main
 * thread without copying them.
 */
#include "platform/resources/image_data_loader.h"

#include "platform/resources/image_data.h"

namespace engine {

DecodeResult ImageDataLoader::Decode(const AssetFiles& files) const {
    RgbaImage image;
    std::string error;
    if (!DecodePng(files.bytes, image, error)) return DecodeResult::Fail(error);
    return DecodeResult::Of(std::move(image));
}

std::shared_ptr<Asset> ImageDataLoader::Finish(Decoded& decoded, const std::string&,
                                               ResourceCatalogue&) const {
    auto& image = static_cast<DecodedValue<RgbaImage>&>(decoded).value;
    // Moves the pixels out, so a decoded value can be finished only once.
    return std::make_shared<ImageData>(std::move(image));
}

}  // namespace engine
