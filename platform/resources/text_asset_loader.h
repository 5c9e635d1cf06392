#pragma once
// Loads TextAsset from PATH.txt, else PATH.json (which must parse, so a broken table is caught
// at load with the path in the log rather than later in game code).
#include "platform/resources/asset_loader.h"

namespace engine {

class TextAssetLoader : public AssetLoader {
public:
    std::string kindName() const override { return "text asset"; }
    std::vector<std::string> extensions() const override { return {".txt", ".json"}; }
    DecodeResult Decode(const AssetFiles& files) const override;
    std::shared_ptr<Asset> Finish(Decoded& decoded, const std::string& path,
                                  ResourceCatalogue& catalogue) const override;
};

}  // namespace engine
