/*
 * Registers the resource set type with the app's catalogue; without a catalogue it does nothing.
 */
#include "avatar/data/register_avatar_data.h"

#include "avatar/data/avatar_resources.h"
#include "platform/core/app.h"
#include "platform/resources/resource_catalogue.h"

void RegisterAvatarData(engine::App& app) {
    if (auto* catalogue = app.Get<engine::ResourceCatalogue>())
        AvatarResources::Register(*catalogue);
}
