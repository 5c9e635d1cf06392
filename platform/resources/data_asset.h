#pragma once
// Base of the game's data assets (PATH.asset.json with a "type" member naming the class).
// A game type derives from DataAsset, overrides Read and registers itself with
// `catalogue.RegisterDataAsset<T>("TypeName")`; the engine never names game types.
#include <nlohmann/json_fwd.hpp>

#include "platform/resources/asset.h"

namespace engine {

class ResourceCatalogue;

class DataAsset : public Asset {
public:
    // Fills the fields from the file. Sprite fields name sprite paths: resolve them with
    // `catalogue.Load<Sprite>(path)`. Runs on the main thread. False (after logging why, if
    // the type likes) when the data cannot be used; the load then answers null.
    virtual bool Read(const nlohmann::ordered_json& json, ResourceCatalogue& catalogue) = 0;

    // The registered type name ("Setting"), set by the catalogue.
    const std::string& typeName() const { return typeName_; }
    void SetTypeName(std::string name) { typeName_ = std::move(name); }

private:
    std::string typeName_;
};

}  // namespace engine
