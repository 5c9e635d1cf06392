#pragma once
// A sprite kind of the tests' own, loaded the way a renderer's would be: the PNG plus its
// optional settings file, decoded off the main thread.
#include "platform/resources/asset.h"
#include "platform/resources/asset_loader.h"
#include "platform/resources/png_image.h"
#include "platform/resources/sprite_settings.h"

namespace testres {

class TestSprite : public engine::Asset {
public:
    engine::RgbaImage image;
    engine::SpriteSettings settings;
};

class TestSpriteLoader : public engine::AssetLoader {
public:
    std::string kindName() const override { return "sprite"; }
    std::vector<std::string> extensions() const override { return {".png"}; }
    std::vector<std::string> companionExtensions() const override { return {".sprite.json"}; }

    struct Parts {
        engine::RgbaImage image;
        engine::SpriteSettings settings;
    };

    engine::DecodeResult Decode(const engine::AssetFiles& files) const override {
        Parts parts;
        std::string error;
        if (!engine::DecodePng(files.bytes, parts.image, error)) {
            return engine::DecodeResult::Fail(error);
        }
        if (auto* json = files.Companion(".sprite.json")) {
            if (!engine::ParseSpriteSettings(*json, parts.settings, error)) {
                return engine::DecodeResult::Fail(error);
            }
        }
        // Counted as a renderer's upload would be, for the finish budget.
        const std::size_t bytes = parts.image.pixels.size();
        return engine::DecodeResult::Of(std::move(parts), bytes);
    }

    std::shared_ptr<engine::Asset> Finish(engine::Decoded& decoded, const std::string&,
                                          engine::ResourceCatalogue&) const override {
        auto& parts = static_cast<engine::DecodedValue<Parts>&>(decoded).value;
        auto sprite = std::make_shared<TestSprite>();
        sprite->image = std::move(parts.image);
        sprite->settings = parts.settings;
        return sprite;
    }
};

}  // namespace testres
