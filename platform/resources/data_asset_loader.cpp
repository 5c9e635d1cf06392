#include "platform/resources/data_asset_loader.h"

#include "platform/core/log.h"
#include "platform/resources/data_asset_types.h"
#include "platform/resources/json_read.h"

namespace engine {

DecodeResult DataAssetLoader::Decode(const AssetFiles& files) const {
    nlohmann::ordered_json json;
    std::string error;
    if (!ParseJson(files.bytes, json, error)) return DecodeResult::Fail(error);
    if (!json.is_object()) return DecodeResult::Fail("data asset is not a JSON object");
    auto type = json.find("type");
    if (type == json.end() || !type->is_string()) {
        return DecodeResult::Fail("data asset has no \"type\" text");
    }
    return DecodeResult::Of(std::move(json));
}

std::shared_ptr<Asset> DataAssetLoader::Finish(Decoded& decoded, const std::string& path,
                                               ResourceCatalogue& catalogue) const {
    auto& json = static_cast<DecodedValue<nlohmann::ordered_json>&>(decoded).value;
    const std::string typeName = json["type"].get<std::string>();
    auto asset = types_.Create(typeName);
    if (!asset) {
        LogError("resource '" + path + "': no data asset type \"" + typeName + "\" is registered");
        return nullptr;
    }
    // A game type may read members with json.at()/get<>(), which throw on the wrong shape.
    bool read = false;
    std::string why;
    try {
        read = asset->Read(json, catalogue);
    } catch (const std::exception& e) {
        why = std::string(": ") + e.what();
    }
    if (!read) {
        LogError("resource '" + path + "': the " + typeName + " data could not be read" + why);
        return nullptr;
    }
    return asset;
}

}  // namespace engine
