// Packaged table texts come from the resource catalogue.
#include "kit/json_table.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/resources/text_asset.h"

namespace Tavokit::table_io {

// No current catalogue and no asset of that name both give nullopt, which LoadDataPath reports as
// a file not found; an asset with empty text still goes to the parser.
std::optional<std::string> ReadPackagedText(const std::string& name) {
    engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
    if (!catalogue) return std::nullopt;
    std::shared_ptr<engine::TextAsset> asset = catalogue->Load<engine::TextAsset>(name);
    if (!asset) return std::nullopt;
    return asset->text();
}

}  // namespace Tavokit::table_io
