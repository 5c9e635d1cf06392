/*
 * Hands the app's resource catalogue to WorldResources::Register; an app without a catalogue is
 * left as it is.
 */
#include "world/data/register_world_data.h"

#include "platform/core/app.h"
#include "platform/resources/resource_catalogue.h"
#include "world/data/world_resources.h"

void RegisterWorldData(engine::App& app) {
    if (auto* catalogue = app.Get<engine::ResourceCatalogue>())
        WorldResources::Register(*catalogue);
}
