#pragma once
// The UI's place in the App: the live canvases and raycasters, and the layouts waiting to be
// rebuilt. Once a frame, after the routines and before drawing, canvases follow the screen
// and dirty layouts are rebuilt; the event system asks for the same before it raycasts.
#include <vector>

#include "platform/core/service.h"
#include "platform/core/object.h"

namespace engine {
class App;
}  // namespace engine

namespace ui {

class Canvas;
class EventSystem;
class GraphicRaycaster;

// A component that places or sizes rect transforms (layout groups, size fitters).
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void RebuildLayout() = 0;
};

class UiSystem : public engine::Service {
public:
    // The current App's UI system; added on first use. Hosts add it up front with Install,
    // so it is never added while the App walks its services.
    static UiSystem& Current();
    static UiSystem& Install(engine::App& app);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(GraphicRaycaster* raycaster);
    void Unregister(GraphicRaycaster* raycaster);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    const std::vector<GraphicRaycaster*>& raycasters() const { return raycasters_; }
    void Register(EventSystem* system);
    void Unregister(EventSystem* system);
    EventSystem* eventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_[0]; }

    // `controller` must be a component; it is rebuilt on the next Update.
    void MarkLayoutDirty(LayoutController* controller);
    bool layoutDirty() const { return !dirty_.empty(); }

    // Canvases follow the screen, then dirty layouts are rebuilt. Cheap when nothing changed.
    void Update();

    void OnAfterRoutines() override { Update(); }

private:
    void RebuildLayouts();

    std::vector<Canvas*> canvases_;
    std::vector<GraphicRaycaster*> raycasters_;
    std::vector<EventSystem*> eventSystems_;
    struct Dirty {
        engine::Ref<engine::Object> owner;
        LayoutController* controller;
        int depth;
    };
    std::vector<Dirty> dirty_;
    std::vector<Dirty> rebuilding_;
    bool updating_ = false;
};

}  // namespace ui
