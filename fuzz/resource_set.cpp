// One packaged resource-set reader, chosen when the target is built (TAVO_FUZZ_READER): any
// bytes are read or refused with a reason, never a fault. Sprite names the set refers to are
// looked up in an empty resource folder, so they are missing, as a damaged package would be.
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <span>

#include "avatar/data/avatar_resources.h"
#include "fuzz/fuzz_support.h"
#include "kit/setting.h"
#include "platform/audio/audio_config.h"
#include "platform/render/render_loaders.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/resources/sprite_settings.h"
#include "platform/services/ads_sim/ads_sim_config.h"
#include "world/data/world_resources.h"

namespace {

engine::ResourceCatalogue& Catalogue() {
    static engine::ResourceCatalogue* s_catalogue = [] {
        engine::App& app = fuzzsupport::TheApp();
        auto& catalogue = app.Add(
            std::make_unique<engine::ResourceCatalogue>(fuzzsupport::Scratch() / "resources"));
        engine::RegisterRenderLoaders(catalogue);
        return &catalogue;
    }();
    return *s_catalogue;
}

template <class T>
void ReadSet(const std::string& text) {
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return;
    T set;
    try {
        set.Read(json, Catalogue());
    } catch (const std::exception&) {
        // The catalogue turns a thrown reader into a refused load with its reason.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Catalogue();
    const std::string text = fuzzsupport::Text(data, size);
#if TAVO_FUZZ_READER == 1
    ReadSet<AvatarResources>(text);
#elif TAVO_FUZZ_READER == 2
    ReadSet<WorldResources>(text);
#elif TAVO_FUZZ_READER == 3
    ReadSet<Tavokit::Setting>(text);
#elif TAVO_FUZZ_READER == 4
    engine::SpriteSettings settings;
    std::string error;
    const bool ok = engine::ParseSpriteSettings(std::span(data, size), settings, error);
    FUZZ_CHECK(ok || !error.empty());
    // An atlas sprite's rect, when read, is a real rectangle at a non-negative place.
    if (ok && settings.hasRect) {
        FUZZ_CHECK(settings.rect[0] >= 0 && settings.rect[1] >= 0);
        FUZZ_CHECK(settings.rect[2] >= 1 && settings.rect[3] >= 1);
    }
#elif TAVO_FUZZ_READER == 5
    engine::AudioConfig config = engine::ParseAudioConfig(text);
    for (const auto& item : config.items) FUZZ_CHECK(!item.name.empty());
#elif TAVO_FUZZ_READER == 6
    std::string error;
    engine::ParseAdsSimConfig(text, &error);
#else
#error "TAVO_FUZZ_READER names no reader"
#endif
    return 0;
}
