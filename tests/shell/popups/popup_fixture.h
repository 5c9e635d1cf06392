#pragma once
// A screen as a content scene builds it: a 1280x720 overlay canvas with an event system and
// injected input, the generated resources, an in-memory preference store, and the popup layer
// built into the canvas. A fake sound player hears the popups' sounds. Every static table and
// cache starts over, and each test gets its own temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/resources_ex.h"
#include "kit/sound_player.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/render_loaders.h"
#include "platform/render/screen.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/storage/memory_pref_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_system.h"
#include "shell/popups/popup_layer.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/find_named.h"
#include "userdata/save_user_data.h"

namespace popups_test {

using namespace engine;
using ePopup = PopupWindow::ePopup;

// Hears the sounds in the order they were asked for.
class FakeSoundPlayer : public Tavokit::ISoundPlayer {
public:
    void Play(const std::string& clip) override { played.push_back("play " + clip); }
    void Stop(const std::string& clip) override { played.push_back("stop " + clip); }
    std::vector<std::string> played;
};

class PopupFixture : public ::testing::Test {
protected:
    // Without a sound player the popups must work as well, silently.
    explicit PopupFixture(bool withSoundPlayer = true) {
        auto source = std::make_unique<InjectedInputSource>();
        input = source.get();
        app.Add<Input>(std::make_unique<Input>(std::move(source)));
        catalogue = &app.Add(std::make_unique<ResourceCatalogue>(TAVO_RESOURCES_DIR));
        RegisterRenderLoaders(*catalogue);
        store =
            static_cast<MemoryPrefStore*>(&app.Add<PrefStore>(std::make_unique<MemoryPrefStore>()));
        ui::UiSystem::Install(app);
        Screen::SetSize(1280, 720);
        log = std::make_shared<CaptureSink>();
        app.log().AddSink(log, true);
        Tavokit::ResourcesEx::ClearForTests();
        SaveUserData::ResetInstance();
        Tavokit::TavoMessageBox::goBox.Reset();

        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        tempDir = std::filesystem::temp_directory_path() /
                  ("tavo_popups_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(tempDir);
        std::filesystem::create_directories(tempDir);

        canvasObject = ui::CreateUIObject("canvas");
        canvas = canvasObject->AddComponent<ui::Canvas>();
        canvasObject->AddComponent<ui::CanvasScaler>();
        canvasObject->AddComponent<ui::GraphicRaycaster>();
        SceneObject* es = SceneObject::Create("event_system");
        es->AddComponent<ui::EventSystem>();
        es->AddComponent<ui::StandaloneInputModule>();
        if (withSoundPlayer) {
            sound = static_cast<FakeSoundPlayer*>(
                &app.Add<Tavokit::ISoundPlayer>(std::make_unique<FakeSoundPlayer>()));
        }
    }

    ~PopupFixture() override {
        SaveUserData::ResetInstance();
        std::error_code ignored;
        std::filesystem::remove_all(tempDir, ignored);
    }

    // Builds the layer and runs the frame that starts it.
    PopupManager* BuildLayer() {
        manager = BuildPopupLayer(canvasObject);
        Frames(1);
        if (sound) sound->played.clear();
        return manager;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app.Step();
    }

    // The first object of that name under `root` (the canvas when null), inactive included.
    SceneObject* Find(const std::string& name, SceneObject* root = nullptr) const {
        return testsupport::FindNamedUnder(root ? root : canvasObject, name, true);
    }

    template <class T>
    T* Popup(const std::string& name) const {
        SceneObject* o = Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Screen point (top-left origin) at the centre of a UI object.
    static Vec2 CentreOf(const SceneObject* o) {
        Vec3 c[4];
        ui::RectOf(o)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, float(Screen::height()) - (c[0].y + c[2].y) * 0.5f};
    }

    // A real tap: press and release over the object, a frame each, then one to settle.
    void Tap(const SceneObject* o) {
        Vec2 p = CentreOf(o);
        input->Press(p.x, p.y);
        Frames(1);
        input->Release();
        Frames(2);
    }

    bool BlackPanelShown() const {
        return manager->m_root->sceneObject()->GetComponent<ui::Image>()->enabled();
    }

    // Names of the popups whose object is active, in window order.
    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (auto& c : manager->m_root->sceneObject()->children()) {
            if (c->activeSelf()) names.push_back(c->name());
        }
        return names;
    }

    App app;
    InjectedInputSource* input = nullptr;
    ResourceCatalogue* catalogue = nullptr;
    MemoryPrefStore* store = nullptr;
    std::shared_ptr<CaptureSink> log;
    std::filesystem::path tempDir;
    SceneObject* canvasObject = nullptr;
    ui::Canvas* canvas = nullptr;
    FakeSoundPlayer* sound = nullptr;  // null when the fixture registers none
    PopupManager* manager = nullptr;
};

}  // namespace popups_test
