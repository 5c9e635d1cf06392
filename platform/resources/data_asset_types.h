#pragma once
// The game's data asset classes by the name their files give in "type".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/resources/data_asset.h"

namespace engine {

class DataAssetTypes {
public:
    using Factory = std::function<std::shared_ptr<DataAsset>()>;

    void Register(const std::string& name, std::type_index type, Factory factory);
    // Null when no class has that name.
    std::shared_ptr<DataAsset> Create(const std::string& name) const;
    // The registered name of a class; empty when it has none.
    std::string NameOf(std::type_index type) const;

private:
    std::map<std::string, Factory> factories_;
    std::map<std::type_index, std::string> names_;
};

}  // namespace engine
