/*
 * Declares a loader without state, companions or GPU parts: the pixels stay in CPU memory, so its
 * decodes leave the finish cost at zero.
 */
#pragma once
// Loads ImageData (CPU pixels) from PATH.png.
#include "platform/resources/asset_loader.h"

namespace engine {

class ImageDataLoader : public AssetLoader {
public:
    std::string kindName() const override { return "image"; }
    std::vector<std::string> extensions() const override { return {".png"}; }
    DecodeResult Decode(const AssetFiles& files) const override;
    std::shared_ptr<Asset> Finish(Decoded& decoded, const std::string& path,
                                  ResourceCatalogue& catalogue) const override;
};

}  // namespace engine
