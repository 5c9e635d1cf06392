#pragma once
// The root of a UI tree: it sizes itself to the screen (or a camera's view) and draws its
// subtree's graphics in tree order, later ones on top, honouring masks and inactive objects.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/renderable.h"

namespace ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public engine::Component, public engine::Renderable {
public:
    // Configured fields.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    engine::Ref<engine::Camera> worldCamera;  // screen-space camera mode
    float planeDistance = 100;

    int sortingOrder() const override { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    // The scale the canvas scaler chose (1 without one).
    float scaleFactor() const { return scale_; }
    // Screen-space camera mode without a camera falls back to an overlay.
    RenderMode effectiveMode() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The camera the canvas is seen through; null for overlays.
    engine::Camera* eventCamera() const;

    // Sizes and places a root screen-space canvas for the current screen or camera.
    void FollowScreen();

    void Render(engine::RenderContext& ctx) override;
    bool isScreenOverlay() const override {
        return effectiveMode() == RenderMode::ScreenSpaceOverlay;
    }
    bool drawsSubtree() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int order_ = 0;
    float scale_ = 1;
};

// The canvas an object is drawn by: the nearest one up the tree.
Canvas* CanvasOf(const engine::SceneObject* o);

}  // namespace ui
