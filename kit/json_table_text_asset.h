#pragma once
// Loading a handed-in table from a packaged text asset.
#include "kit/json_table.h"
#include "platform/resources/text_asset.h"

namespace Tavokit {

template <class T>
bool JsonTable_DataPaths<T>::Load(const engine::TextAsset* reader) {
    if (!reader) return false;
    instacne = std::shared_ptr<T>(JsonTable<T>::LoadDataText(reader->text()));
    return instacne != nullptr;
}

}  // namespace Tavokit
