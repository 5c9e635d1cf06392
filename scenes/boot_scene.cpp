// The boot scene: the persistent root with its configured fields, the sound player and the UI
// event system that every content scene shares.
#include "game/main.h"
#include "kit/safe_area_bounds.h"
#include "platform/core/app.h"
#include "platform/ui/event_system.h"
#include "platform/ui/standalone_input_module.h"
#include "scenes/game_scenes.h"
#include "userdata/i_audio.h"

namespace scenes {

namespace {

void BuildBoot(engine::Scene&) {
    auto* rootObject = engine::SceneObject::Create("main");
    auto* root = rootObject->AddComponent<main>();
    root->atype = 0;
    root->m_start_menu_type = Defines::eWorldMenuType::world_001;
    for (int i = 0; i < 20; ++i)
        root->m_active_menus.push_back(static_cast<Defines::eWorldMenuType>(i));
    root->m_UsingProgress = true;
    root->m_UsingCameraFade = true;
    root->m_BackgroundColor = kBackgroundColor32;

    // Children of the root, so they survive every scene change with it.
    engine::SceneObject::Create("iAudio", rootObject)->AddComponent<iAudio>();
    auto* events = engine::SceneObject::Create("EventSystem", rootObject);
    events->AddComponent<ui::EventSystem>();
    events->AddComponent<ui::StandaloneInputModule>();
    events->AddComponent<Tavokit::PixelDragThreshold>();
}

}  // namespace

void RegisterBootScene(engine::App& app) {
    app.scenes().Register(kBootScene, BuildBoot);
}

}  // namespace scenes
