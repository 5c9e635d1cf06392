#include "platform/resources/data_asset_loader.h"

#include <unordered_set>

#include "platform/core/log.h"
#include "platform/resources/data_asset_types.h"
#include "platform/resources/json_read.h"
#include "platform/resources/resource_path.h"

namespace engine {

namespace {

// Every text of the file that could be a resource path, once each, in file order: sprite
// fields name sprite paths, and an async load decodes those before Read asks for them. A walk
// with its own stack: a deeply nested file must not exhaust the worker's.
std::vector<std::string> CollectPaths(const nlohmann::ordered_json& json) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    std::vector<const nlohmann::ordered_json*> stack;
    for (auto it = json.rbegin(); it != json.rend(); ++it) stack.push_back(&*it);
    // The class name is no path.
    if (auto type = json.find("type"); type != json.end()) std::erase(stack, &*type);
    while (!stack.empty()) {
        const auto* value = stack.back();
        stack.pop_back();
        if (value->is_string()) {
            const auto& text = value->get_ref<const std::string&>();
            if (CheckResourcePath(text).empty() && seen.insert(text).second) out.push_back(text);
        } else if (value->is_structured()) {
            for (auto it = value->rbegin(); it != value->rend(); ++it) stack.push_back(&*it);
        }
    }
    return out;
}

}  // namespace

DecodeResult DataAssetLoader::Decode(const AssetFiles& files) const {
    nlohmann::ordered_json json;
    std::string error;
    if (!ParseJson(files.bytes, json, error)) return DecodeResult::Fail(error);
    if (!json.is_object()) return DecodeResult::Fail("data asset is not a JSON object");
    auto type = json.find("type");
    if (type == json.end() || !type->is_string()) {
        return DecodeResult::Fail("data asset has no \"type\" text");
    }
    std::vector<std::string> paths = CollectPaths(json);
    auto result = DecodeResult::Of(std::move(json));
    result.prefetch = std::move(paths);
    return result;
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
