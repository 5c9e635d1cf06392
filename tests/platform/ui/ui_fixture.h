#pragma once
// A 1280x720 screen with an overlay canvas scaled from 1280x720, an event system and injected
// input; no renderer. Boxes are images placed by centre anchors unless a test says otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_system.h"

namespace uitest {

using namespace engine;
using namespace ui;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        auto source = std::make_unique<InjectedInputSource>();
        input = source.get();
        app.Add<Input>(std::make_unique<Input>(std::move(source)));
        UiSystem::Install(app);
        Screen::SetSize(1280, 720);

        canvasObject = CreateUIObject("canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>();
        canvasObject->AddComponent<GraphicRaycaster>();
        SceneObject* es = SceneObject::Create("event_system");
        eventSystem = es->AddComponent<EventSystem>();
        module = es->AddComponent<StandaloneInputModule>();
        UiSystem::Current().Update();
    }

    // An image of `size` whose centre sits `pos` from its parent's centre.
    SceneObject* Box(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size) {
        SceneObject* o = CreateUIObject(name, parent ? parent : canvasObject);
        o->AddComponent<Image>();
        RectOf(o)->SetSizeDelta(size);
        RectOf(o)->SetAnchoredPosition(pos);
        return o;
    }

    // Names of everything under a screen point (pixels, top-left origin), front first.
    std::vector<std::string> HitsAt(float x, float y) {
        std::vector<std::string> names;
        for (auto& h : eventSystem->RaycastAll(Vec2{x, y})) names.push_back(h.object->name());
        return names;
    }

    // Screen point (top-left origin) of a canvas point given from the screen centre, y up,
    // on the unscaled 1280x720 canvas.
    static Vec2 Screen(float x, float y) { return {640 + x, 360 - y}; }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app.Step();
    }

    App app;
    InjectedInputSource* input = nullptr;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
    StandaloneInputModule* module = nullptr;
};

}  // namespace uitest
