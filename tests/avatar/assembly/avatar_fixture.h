#pragma once
// A tiny avatar resource set written into the test's own folder (one-colour PNGs with pivots
// in their .sprite.json, and res_avatar_001.asset.json grouping them), loaded through a real
// catalogue, and the avatar object template built from it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/data/avatar_resources.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/render_loaders.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/template_avatar_object.h"
#include "tests/support/resource_folder.h"

namespace assembly_test {

using eParts = Defines::eParts;

struct FixtureSprite {
    const char* name;
    eParts group;
    int width, height;
    float pivotX, pivotY;
};

// Sizes and pivots differ per sprite so that a picture placed by the wrong sprite, or not
// re-placed, lands somewhere else. The two bodies differ in size and pivot, so followers
// that miss a body change are left off their anchors.
inline const FixtureSprite kSprites[] = {
    {"body_001", eParts::Body, 20, 40, 0.5f, 0.25f},
    {"body_002", eParts::Body, 30, 60, 0.3f, 0.8f},
    {"head_001", eParts::Head, 16, 16, 0.5f, 0.5f},
    {"head_002", eParts::Head, 18, 14, 0.25f, 0.5f},
    {"eye_001", eParts::Eye, 4, 4, 0.5f, 0.5f},
    {"eye_004", eParts::Eye, 6, 4, 0.5f, 0.5f},
    {"eyeback_001", eParts::EyeBack, 4, 4, 0.5f, 0.5f},
    {"eyeback_004", eParts::EyeBack, 6, 4, 0.5f, 0.5f},
    {"mouth_001", eParts::Mouth, 4, 2, 0.5f, 0.5f},
    {"hair_001", eParts::Hair, 16, 8, 0.5f, 0.0f},
    {"hair_002", eParts::Hair, 18, 10, 0.5f, 0.0f},
    {"shirt_001", eParts::Shirt, 12, 10, 0.5f, 1.0f},
    {"body_001_skirt_003", eParts::Skirt, 10, 6, 0.5f, 1.0f},
    {"body_001_skirt_back_003", eParts::Skirt_Back, 10, 6, 0.5f, 1.0f},
    {"body_001_coat_001", eParts::Coat, 14, 16, 0.5f, 1.0f},
    {"body_001_coat_back_001", eParts::Coat_Back, 14, 16, 0.5f, 1.0f},
    {"body_001_bodyset_001", eParts::BodySet, 20, 40, 0.5f, 0.25f},
    {"body_001_bodyset_back_001", eParts::Bodyset_Back, 20, 40, 0.5f, 0.25f},
    {"ear_001", eParts::Ear, 20, 6, 0.5f, 0.5f},
    {"hair_back_001", eParts::Hair_Back, 18, 20, 0.5f, 1.0f},
    {"accessory_tail_001", eParts::Accessory_Tail, 8, 8, 0.0f, 0.5f},
};

class AvatarFixture : public ::testing::Test {
protected:
    AvatarFixture() {
        catalogue = &app.Add(std::make_unique<engine::ResourceCatalogue>(folder.path()));
        engine::RegisterRenderLoaders(*catalogue);
        AvatarResources::Register(*catalogue);
        log = std::make_shared<engine::CaptureSink>();
        app.log().AddSink(log, true);

        WriteResourceSet("res_avatar_001", "avatar/001/", kSprites);
        res = AvatarResources::Load("res_avatar_001");
        if (res) res->Init();
    }

    void SetUp() override {
        ASSERT_NE(res, nullptr) << "the fixture resource set did not load";
        ASSERT_NE(res->LoadSprite("body_001"), nullptr);
    }

    // The real template, through its registration.
    AvatarObject* BuildAvatar() {
        scenes::RegisterAvatarObjectTemplate(app);
        engine::SceneObject* o = engine::Instantiate(scenes::kAvatarObjectTemplatePath);
        return o ? o->GetComponent<AvatarObject>() : nullptr;
    }

    // A record wearing the basic look with a few extras; every other slot never written.
    static AvatarObjectBase BasicRecord() {
        AvatarObjectBase record;
        record.resources = "res_avatar_001";
        record.body = "body_001,255/224/189";
        record.head = "head_001,255/224/189";
        record.eye = "eye_001,0/0/0";
        record.hair = "hair_001,10/20/30";
        return record;
    }

    // A built avatar on the basic record.
    AvatarObject* BuiltAvatar() {
        AvatarObject* avatar = BuildAvatar();
        if (avatar) avatar->SetupAvatarBone(res.get(), BasicRecord());
        return avatar;
    }

    static std::string Shown(AvatarObject* avatar, eParts parts) {
        UISpritePivot* p = avatar->GetPivotParts(parts);
        return p ? p->SpriteName() : "<no picture>";
    }
    static std::string Recorded(AvatarObject* avatar, eParts parts) {
        const AvatarObjectBase::Text* field = avatar->m_base.Slot(parts);
        if (!field) return "<no field>";
        return field->has_value() ? **field : "<missing>";
    }

    // The record as its stored text, for whole-record comparisons.
    static std::string RecordText(const AvatarObjectBase& record) {
        Tavokit::Json j;
        TavoJsonWrite(j, record);
        return j.dump();
    }

    engine::App app;
    testsupport::ResourceFolder folder{"tavo_assembly"};
    engine::ResourceCatalogue* catalogue = nullptr;
    std::shared_ptr<engine::CaptureSink> log;
    std::shared_ptr<AvatarResources> res;

    // A resource set named `name` grouping `sprites`, whose pictures go under `dir`;
    // `members` adds or overrides members of the set's file (colours, switches).
    template <class Sprites>
    void WriteResourceSet(const std::string& name, const std::string& dir, const Sprites& sprites,
                          const nlohmann::json& members = {}) {
        nlohmann::json groups = nlohmann::json::array();
        for (int i = 0; i < static_cast<int>(Defines::eResourcePaths::MAX_COUNT); ++i) {
            groups.push_back(nullptr);
        }
        for (const FixtureSprite& s : sprites) {
            std::string path = dir + s.name;
            folder.WritePng(path + ".png", s.width, s.height);
            folder.Write(path + ".sprite.json",
                         nlohmann::json{{"pivot", {s.pivotX, s.pivotY}}}.dump());
            auto index = static_cast<size_t>(*Defines::PartsToResourcePaths(s.group));
            if (groups[index].is_null()) groups[index] = {{"m_sprits", nlohmann::json::array()}};
            groups[index]["m_sprits"].push_back(path);
        }
        nlohmann::json set = {{"type", "AvatarResources"}, {"m_spriteParts", groups}};
        if (members.is_object()) set.update(members);
        folder.Write(name + ".asset.json", set.dump());
    }
};

inline bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

}  // namespace assembly_test
