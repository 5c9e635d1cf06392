/*
 * Copies a text file's bytes into a string and wraps that in a TextAsset, refusing JSON that does
 * not parse.
 */
#include "platform/resources/text_asset_loader.h"

#include "platform/resources/json_read.h"
#include "platform/resources/text_asset.h"

namespace engine {

DecodeResult TextAssetLoader::Decode(const AssetFiles& files) const {
    if (files.extension == ".json") {
        // Parsed only as a check; the asset keeps the file's bytes unchanged.
        nlohmann::ordered_json ignored;
        std::string error;
        if (!ParseJson(files.bytes, ignored, error)) return DecodeResult::Fail(error);
    }
    return DecodeResult::Of(std::string(files.bytes.begin(), files.bytes.end()));
}

std::shared_ptr<Asset> TextAssetLoader::Finish(Decoded& decoded, const std::string&,
                                               ResourceCatalogue&) const {
    // The cast relies on Decode having produced a std::string.
    auto& text = static_cast<DecodedValue<std::string>&>(decoded).value;
    // Moves the text out, so a decoded value can be finished once.
    return std::make_shared<TextAsset>(std::move(text));
}

}  // namespace engine
