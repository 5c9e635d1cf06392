#pragma once
// One App with a catalogue over a fresh resource folder, and a capture of its log.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "platform/core/app.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/resources/text_asset.h"
#include "platform/resources/text_asset_loader.h"
#include "resource_folder.h"

namespace testres {

// The built-in text loader, counting how often it is asked to decode (from any thread).
class CountingTextLoader : public engine::TextAssetLoader {
public:
    explicit CountingTextLoader(std::shared_ptr<std::atomic<int>> decodes)
        : decodes_(std::move(decodes)) {}
    engine::DecodeResult Decode(const engine::AssetFiles& files) const override {
        ++*decodes_;
        return TextAssetLoader::Decode(files);
    }

private:
    std::shared_ptr<std::atomic<int>> decodes_;
};

class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() {
        app.log().SetEnabled(false);  // keep stderr quiet; the capture hears everything
        app.log().AddSink(log, true);
        catalogue = &app.Add<engine::ResourceCatalogue>(
            std::make_unique<engine::ResourceCatalogue>(folder.path()));
    }

    // Replaces the text loader with one that counts its decodes.
    std::shared_ptr<std::atomic<int>> CountTextDecodes() {
        auto decodes = std::make_shared<std::atomic<int>>(0);
        catalogue->RegisterLoader<engine::TextAsset>(std::make_unique<CountingTextLoader>(decodes));
        return decodes;
    }

    int Errors(const std::vector<std::string_view>& fragments) const {
        return ErrorsWith(*log, fragments);
    }

    ResourceFolder folder;  // first: removed after the App is gone
    engine::App app;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    engine::ResourceCatalogue* catalogue = nullptr;
};

}  // namespace testres
