#pragma once
// What a drawing component implements (alongside engine::Component). The renderer walks the
// loaded scenes in tree order and calls Render on every active, enabled renderable: once per
// camera whose culling mask holds the object's layer, or, for screen overlays, once after all
// cameras. Within one pass, lower sortingOrder draws first (further back); ties keep tree order.
namespace engine {

class RenderContext;

class Renderable {
public:
    virtual ~Renderable() = default;

    virtual void Render(RenderContext& ctx) = 0;
    virtual int sortingOrder() const { return 0; }
    // True: drawn after the cameras in the screen-overlay view (world units are screen
    // pixels, origin lower-left), ignoring layers and culling masks.
    virtual bool isScreenOverlay() const { return false; }
    // True: this renderable draws its whole subtree itself (a canvas), so the renderer does
    // not look for renderables below it.
    virtual bool drawsSubtree() const { return false; }
};

}  // namespace engine
