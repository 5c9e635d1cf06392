/*
 * Links each data asset class to its file type name in both directions, through one map from name
 * to factory and one from class to name.
 */
#include "platform/resources/data_asset_types.h"

namespace engine {

void DataAssetTypes::Register(const std::string& name, std::type_index type, Factory factory) {
    factories_[name] = std::move(factory);
    names_.insert_or_assign(type, name);
}

std::shared_ptr<DataAsset> DataAssetTypes::Create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    auto asset = it->second();
    // Named here, so the asset already knows its type when the loader calls Read.
    if (asset) asset->SetTypeName(name);
    return asset;
}

std::string DataAssetTypes::NameOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? std::string() : it->second;
}

}  // namespace engine
