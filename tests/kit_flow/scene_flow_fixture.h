#pragma once
// A controller over three real test scenes registered as builders, with the kit's templates,
// so the progress bar and the fade run as in the game. The hooks note the frame they run in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/resources_ex.h"
#include "kit/tavo_scene.h"
#include "platform/render/camera.h"
#include "platform/render/render_loaders.h"
#include "platform/resources/resource_catalogue.h"
#include "scenes/kit_templates.h"
#include "tests/support/find_named.h"

namespace flow_test {

using namespace engine;
using Tavokit::SceneListBase;

struct TestScenes : SceneListBase {
    explicit TestScenes(const char* name) : SceneListBase(name) {}
};
inline const TestScenes kA("scene_a"), kB("scene_b"), kC("scene_c");

// Notes when the hooks run, by frame.
class Controller : public Tavokit::TavoScene {
public:
    std::vector<std::string> notes;
    void OnChangeLevelStart(const std::string& name) override {
        TavoScene::OnChangeLevelStart(name);
        notes.push_back("start " + name + "@" + std::to_string(Time::frameCount()));
    }
    void OnAddLevelWasLoaded(const std::string& name) override {
        TavoScene::OnAddLevelWasLoaded(name);
        notes.push_back("added " + name + "@" + std::to_string(Time::frameCount()));
    }
};

// An App with the scenes registered and the boot scene loaded; a controller once asked for.
struct FlowRig {
    App app;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    Controller* flow = nullptr;
    std::map<std::string, int> builds;
    std::map<std::string, long long> builtAt;
    // A scene given a colour here draws it over the whole screen, seen by a camera of its own.
    std::map<std::string, Color32> sceneColour;

    FlowRig() {
        app.log().AddSink(log, true);
        auto& catalogue = app.Add(std::make_unique<ResourceCatalogue>(TAVO_RESOURCES_DIR));
        RegisterRenderLoaders(catalogue);
        scenes::RegisterKitTemplates(app);
        Tavokit::ResourcesEx::ClearForTests();
        for (const char* name : {"scene_a", "scene_b", "scene_c"}) {
            app.scenes().Register(name, [this, name](Scene&) {
                ++builds[name];
                builtAt[name] = Time::frameCount();
                SceneObject* root = SceneObject::Create(std::string(name) + "_root");
                if (auto c = sceneColour.find(name); c != sceneColour.end())
                    root->AddComponent<Camera>()->backgroundColor = ToColor(c->second);
            });
        }
        app.scenes().Register("boot", [](Scene&) {});
        app.scenes().LoadScene("boot");
    }
    ~FlowRig() { Tavokit::ResourcesEx::ClearForTests(); }

    void MakeController(bool progress, bool fade, Color32 background = {0, 0, 0, 255}) {
        BuildScope scope;  // configured before it wakes, as a scene file would
        auto* root = SceneObject::Create("root");
        flow = root->AddComponent<Controller>();
        flow->m_UsingProgress = progress;
        flow->m_UsingCameraFade = fade;
        flow->m_BackgroundColor = background;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    // Steps until the controller is idle with the scene added and loaded, at most `limit`.
    bool SettleOn(const SceneListBase& s, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (!flow->IsChangeScene && flow->IsLoadLevel(&s) && flow->RequestAddList.empty() &&
                app.scenes().GetSceneByName(s.Value()))
                return true;
            app.Step();
        }
        return false;
    }
    bool Loaded(const SceneListBase& s) {
        return app.scenes().GetSceneByName(s.Value()) != nullptr;
    }
    // The loaded test scenes by name, in load order (boot and the kept scene left out).
    std::vector<std::string> LoadedContent() {
        std::vector<std::string> out;
        for (int i = 0; i < app.scenes().sceneCount(); ++i) {
            const std::string& name = app.scenes().GetSceneAt(i)->name();
            if (name != "boot") out.push_back(name);
        }
        return out;
    }
};

struct SceneFlow : ::testing::Test, FlowRig {};

}  // namespace flow_test
