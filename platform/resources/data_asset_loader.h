#pragma once
// Loads every DataAsset from PATH.asset.json: the "type" member picks the registered class,
// whose Read fills it on the main thread (it may load the sprites it names).
#include "platform/resources/asset_loader.h"

namespace engine {

class DataAssetTypes;

class DataAssetLoader : public AssetLoader {
public:
    explicit DataAssetLoader(const DataAssetTypes& types) : types_(types) {}
    std::string kindName() const override { return "data asset"; }
    std::vector<std::string> extensions() const override { return {".asset.json"}; }
    DecodeResult Decode(const AssetFiles& files) const override;
    std::shared_ptr<Asset> Finish(Decoded& decoded, const std::string& path,
                                  ResourceCatalogue& catalogue) const override;

private:
    const DataAssetTypes& types_;  // owned by the catalogue, which owns this loader
};

}  // namespace engine
