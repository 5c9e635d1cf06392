#pragma once
// The avatar resource sets the build generates, loaded through a real catalogue as the avatar
// scene loads them, with every log line captured.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "avatar/data/avatar_resources.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/render_loaders.h"
#include "platform/resources/resource_catalogue.h"

namespace content_test {

using eParts = Defines::eParts;
using eResourcePaths = Defines::eResourcePaths;

inline constexpr int kTypes = 3;

// A sprite of a set with the group it is listed in and its place in that group.
struct Listed {
    std::string name;
    eResourcePaths group;
    int position;
};

class ShippedSets : public ::testing::Test {
protected:
    ShippedSets() {
        auto& catalogue = app.Add(std::make_unique<engine::ResourceCatalogue>(TAVO_RESOURCES_DIR));
        engine::RegisterRenderLoaders(catalogue);
        AvatarResources::Register(catalogue);
        app.log().SetEnabled(false);
        app.log().AddSink(log, true);
        for (int type = 1; type <= kTypes; ++type) {
            auto res = AvatarResources::Load(AvatarResources::ResourceName(type));
            if (res) res->Init();
            sets.push_back(res);
        }
    }

    void SetUp() override {
        for (int type = 1; type <= kTypes; ++type) {
            ASSERT_NE(sets[type - 1], nullptr) << AvatarResources::ResourceName(type);
        }
    }

    // Every present sprite of the set, group by group.
    static std::vector<Listed> SpritesOf(const AvatarResources& res) {
        std::vector<Listed> out;
        for (int i = 0; i < static_cast<int>(eResourcePaths::MAX_COUNT); ++i) {
            const auto group = static_cast<eResourcePaths>(i);
            const auto* sprites = res.GetSprites(group);
            if (!sprites) continue;
            int position = 0;
            for (const auto& sprite : *sprites) {
                if (sprite) out.push_back({sprite->name(), group, position++});
            }
        }
        return out;
    }

    static int CountIn(const AvatarResources& res, eResourcePaths group) {
        const auto* sprites = res.GetSprites(group);
        return sprites ? static_cast<int>(sprites->size()) : 0;
    }

    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> out;
        for (const auto& line : log->lines()) {
            if (line.level != engine::LogLevel::Info) out.push_back(line.text);
        }
        return out;
    }

    engine::App app;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    std::vector<std::shared_ptr<AvatarResources>> sets;
};

}  // namespace content_test
