#pragma once
// A small select screen built from the screen's own components: three type buttons over the
// assembly's tiny sets (one per type), each with both looks and a portrait on the real avatar
// template, the start button, and the root's route stood in for. A controller is made only
// when a test asks for one.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatar/select/button_scroll_select_avatar.h"
#include "avatar/select/select_avatar_links.h"
#include "avatar/select/ui_select_avatar.h"
#include "avatar/select/ui_select_avatar_portrait.h"
#include "kit/button_scroll.h"
#include "kit/tavo_scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_factory.h"
#include "tests/avatar/assembly/avatar_fixture.h"

namespace select_test {

inline constexpr int kTypes = 3;

class SelectFixture : public assembly_test::AvatarFixture {
protected:
    SelectFixture() {
        // Each type's set tints its new avatar's skin its own way.
        WriteResourceSet("res_avatar_002", "avatar/002/", assembly_test::kSprites,
                         {{"m_color_body", "#204060"}});
        WriteResourceSet("res_avatar_003", "avatar/003/", assembly_test::kSprites,
                         {{"m_color_body", "#c08040"}});
        scenes::RegisterAvatarObjectTemplate(app);
    }

    struct Route : ISelectAvatarRoute {
        std::int32_t configured = 0;
        std::vector<std::int32_t> started;
        std::int32_t ConfiguredType() const override { return configured; }
        void GotoAvatarScene(std::int32_t atype) override { started.push_back(atype); }
    };
    Route& route() {
        if (auto* r = app.Get<ISelectAvatarRoute>()) return static_cast<Route&>(*r);
        return static_cast<Route&>(app.Add<ISelectAvatarRoute>(std::make_unique<Route>()));
    }

    void MakeController() {
        engine::BuildScope scope;
        engine::SceneObject::Create("root")->AddComponent<Tavokit::TavoScene>();
    }

    // The screen in a root of `area`, not started yet.
    void Build(engine::Vec2 area = {1200, 450}) {
        engine::BuildScope scope;
        engine::SceneObject* canvas = ui::CreateUIObject("canvas");
        ui::RectOf(canvas)->Place({0, 0}, {2000, 2000});
        root = ui::CreateUIObject("type_buttons", canvas);
        ui::RectOf(root)->Place({0, 0}, area);
        for (int aid = 1; aid <= kTypes; ++aid) {
            auto* button = ui::CreateButton<Tavokit::ButtonScroll>(fmt::format("btn_type_{}", aid),
                                                                   root, nullptr, {330, 440});
            engine::SceneObject* o = button->sceneObject();
            auto* select = o->AddComponent<ButtonScroll_SelectAvatar>();
            select->m_aid = aid;
            select->m_goUnselect = ui::CreateUIObject("unselect", o);
            select->m_goSelect = ui::CreateUIObject("select", o);
            engine::SceneObject* frame = ui::CreateUIObject("portrait", o);
            ui::RectOf(frame)->Fill(ui::Insets::All(10));
            auto* portrait = frame->AddComponent<UISelectAvatarPortrait>();
            portrait->m_aid = aid;
            portrait->m_height_share = 0.8f;
            engine::SceneObject* avatar =
                engine::Instantiate(scenes::kAvatarObjectTemplatePath, frame);
            if (avatar) portrait->m_avatar = avatar->GetComponent<AvatarObject>();
            types.push_back(select);
            portraits.push_back(portrait);
        }
        start = ui::CreateButton<ui::Button>("btn_start", canvas, nullptr, {320, 110});
        screen = root->AddComponent<UISelectAvatar>();
        screen->m_root = root;
        screen->m_btn_start = start;
    }

    void Tap(int aid) {
        types[aid - 1]->GetComponent<Tavokit::ButtonScroll>()->eventOnClick.Invoke();
        app.Step();
    }

    // Which types show, as "1,2,3"; and which show the selected look.
    std::string Shown() const {
        return Which([](auto* t) { return t->sceneObject()->activeSelf(); });
    }
    std::string SelectedLooks() const {
        return Which(
            [](auto* t) { return t->m_goSelect->activeSelf() && !t->m_goUnselect->activeSelf(); });
    }
    template <class Pred>
    std::string Which(Pred pred) const {
        std::string out;
        for (ButtonScroll_SelectAvatar* t : types) {
            if (pred(t)) out += (out.empty() ? "" : ",") + std::to_string(t->m_aid);
        }
        return out;
    }
    bool StartShown() const { return start->sceneObject()->activeSelf(); }

    engine::SceneObject* root = nullptr;
    std::vector<ButtonScroll_SelectAvatar*> types;
    std::vector<UISelectAvatarPortrait*> portraits;
    ui::Button* start = nullptr;
    UISelectAvatar* screen = nullptr;
};

}  // namespace select_test
