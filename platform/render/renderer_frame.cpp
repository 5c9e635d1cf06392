// The frame's draw pass: collect cameras and renderables in tree order, record each camera,
// then the screen overlays, then the OnGUI items; draw and present at the end of the frame
// unless the record matches what the screen shows.
#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderable.h"
#include "platform/render/renderer.h"

namespace engine {

namespace {

struct Collector {
    std::vector<Camera*>& cameras;
    std::vector<Renderer::Drawable>& drawables;
    std::vector<Renderer::Drawable>& overlays;
    int index = 0;

    void Visit(SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        const auto& comps = o.components();
        bool ownsSubtree = false;
        for (size_t i = 1; i < comps.size(); ++i) {  // 0 is the transform
            Component* c = comps[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (auto* r = dynamic_cast<Renderable*>(c)) {
                Renderer::Drawable d{r, o.layer(), r->sortingOrder(), index++};
                (r->isScreenOverlay() ? overlays : drawables).push_back(d);
                ownsSubtree = ownsSubtree || r->drawsSubtree();
            } else if (auto* cam = dynamic_cast<Camera*>(c)) {
                cameras.push_back(cam);
            }
        }
        if (ownsSubtree) return;
        const auto& children = o.children();
        for (size_t i = 0; i < children.size(); ++i) Visit(*children[i]);
    }
};

// Lower order first; ties keep tree order. Sorting with the index as a tie-break keeps the
// result stable without std::stable_sort's scratch allocation.
bool DrawsBefore(const Renderer::Drawable& a, const Renderer::Drawable& b) {
    return a.order != b.order ? a.order < b.order : a.treeIndex < b.treeIndex;
}

}  // namespace

void Renderer::CollectScene() {
    cameras_.clear();
    drawables_.clear();
    overlays_.clear();
    App* app = App::TryCurrent();
    if (!app) return;
    Collector collect{cameras_, drawables_, overlays_};
    for (auto& scene : app->scenes().allScenes()) {
        for (size_t i = 0; i < scene->rootCount(); ++i) collect.Visit(*scene->GetRoot(i));
    }
    std::sort(drawables_.begin(), drawables_.end(), DrawsBefore);
    std::sort(overlays_.begin(), overlays_.end(), DrawsBefore);
    // Depth order; cameras were collected in tree order and an insertion sort keeps ties in
    // it without the scratch memory std::stable_sort takes (a scene has a few cameras).
    for (size_t i = 1; i < cameras_.size(); ++i) {
        Camera* camera = cameras_[i];
        size_t j = i;
        for (; j > 0 && cameras_[j - 1]->depth > camera->depth; --j) cameras_[j] = cameras_[j - 1];
        cameras_[j] = camera;
    }
}

void Renderer::BeginPass(const Camera* camera, const ViewTransform& view, const RectInt& viewport,
                         int targetWidth, int targetHeight, float unitsToPixels) {
    ctx_.camera_ = camera;
    ctx_.view_ = view;
    ctx_.unitsToPixels_ = unitsToPixels;
    ctx_.targetWidth_ = targetWidth;
    ctx_.targetHeight_ = targetHeight;
    ctx_.clips_.clear();
    ctx_.clips_.push_back(viewport);
    SetClip(viewport);
}

void Renderer::DrawCameraPass(Camera& camera, bool fromFrame) {
    RenderTexture* target = camera.targetTexture.get();
    // A target that is not cleared adds to what it held: the same commands again would not
    // give the same pixels, so such a frame is never taken as unchanged.
    if (fromFrame && target && camera.clearFlags != CameraClearFlags::SolidColor) mustDraw_ = true;
    if (!BindTarget(target)) {
        BindTarget(nullptr);
        return;
    }
    const RectInt viewport = camera.pixelRect();
    if (camera.clearFlags == CameraClearFlags::SolidColor && !viewport.empty()) {
        ClearViewport(viewport, camera.backgroundColor);
    }
    const ViewTransform view = camera.ViewToPixels();
    BeginPass(&camera, view, viewport, camera.targetWidth(), camera.targetHeight(),
              camera.pixelsPerUnit());
    stats_.cameras++;
    const std::uint32_t mask = camera.cullingMask;
    if (!viewport.empty()) {
        inPass_ = true;
        for (const Drawable& d : drawables_) {
            if (!(mask & LayerMask::Bit(d.layer))) continue;
            d.renderable->Render(ctx_);
            stats_.renderables++;
        }
        inPass_ = false;
    }
    Flush();
    ctx_.clips_.clear();
    if (target) BindTarget(nullptr);
}

void Renderer::DrawOverlayPass() {
    if (overlays_.empty()) return;
    BindTarget(nullptr);
    // World units are screen pixels with the origin at the lower left, y up.
    ViewTransform view;
    view.m[0][0] = 1;
    view.m[0][1] = 0;
    view.m[0][2] = 0;
    view.m[1][0] = 0;
    view.m[1][1] = -1;
    view.m[1][2] = float(height_);
    BeginPass(nullptr, view, RectInt{0, 0, width_, height_}, width_, height_, 1);
    inPass_ = true;
    for (const Drawable& d : overlays_) {
        d.renderable->Render(ctx_);
        stats_.renderables++;
    }
    inPass_ = false;
    Flush();
    ctx_.clips_.clear();
}

void Renderer::DrawGuiItems() {
    auto& items = gui_.items();
    if (items.empty()) return;
    BindTarget(nullptr);
    SetClip(RectInt{0, 0, width_, height_});
    // Higher depth first, so lower depth ends on top; insertion sort keeps queue order for
    // equal depths and needs no scratch memory (a frame has a handful of items).
    for (size_t i = 1; i < items.size(); ++i) {
        GuiOverlay::Item item = items[i];
        size_t j = i;
        for (; j > 0 && items[j - 1].depth < item.depth; --j) items[j] = items[j - 1];
        items[j] = item;
    }
    static const Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& item : items) {
        const Rect& r = item.screenRect;
        const float xy[8] = {
            r.x, r.y + r.height, r.x + r.width, r.y + r.height, r.x + r.width, r.y, r.x, r.y};
        SubmitQuad(item.texture, xy, kUv, item.tint);
    }
    Flush();
    items.clear();
}

void Renderer::BeginFrame() {
    ApplyVSync();
    RefreshSize();
    BindTarget(nullptr);
    // Whatever no camera covers (letterbox bars) is black.
    ClearViewport(RectInt{0, 0, width_, height_}, Color::black);
}

void Renderer::OnRender() {
    stats_ = {};
    if (!renderer_) return;
    // Nobody sees a hidden window; only a read-back still needs its frame.
    if (windowHidden() && screenshots_.empty() && readbacks_.empty() && passReads_.empty()) return;
    Flush();
    frame_.Clear();
    out_ = &frame_;
    recording_ = true;
    framePending_ = true;
    frameDrawn_ = false;
    mustDraw_ = false;
    executed_ = 0;
    BeginFrame();
    CollectScene();
    for (Camera* camera : cameras_) {
        if (!Alive(camera) || !camera->isActiveAndEnabled())
            continue;  // a Render step may
                       // have removed it
        DrawCameraPass(*camera, true);
        if (!passReads_.empty()) ServePassReads(*camera);
    }
    // A read asked of a camera this frame did not draw is not carried to a later picture.
    passReads_.clear();
    DrawOverlayPass();
}

void Renderer::OnAfterGui() {
    if (!renderer_ || !recording_) return;
    DrawGuiItems();
    Flush();
    recording_ = false;
    out_ = &immediate_;
    // Comparing costs a walk over the vertices; drawing costs every pixel.
    if (executed_ > 0 || mustDraw_ || redrawRequested_ || !frame_.SameAs(presented_)) {
        RealiseFrame();
    }
    FinishPendingReadbacks();
}

void Renderer::RealiseFrame() {
    Flush();
    if (!framePending_) return;
    // Waited for here rather than at the present: this frame's updates and uploads have run
    // while the last one was rasterised, and its drawing does not queue behind it.
    AwaitPreviousFrame();
    Execute(frame_, executed_, frame_.commands.size());
    executed_ = frame_.commands.size();
    frameDrawn_ = true;
}

void Renderer::OnEndOfFrame() {
    // OnGUI items queued on a frame that does not render are dropped, not carried over.
    gui_.items().clear();
    keptStorage_.Trim(TextureStoragePool::Now());
    if (!framePending_) return;
    framePending_ = false;
    Flush();
    if (!frameDrawn_) return;  // the screen already shows this frame
    // An offscreen surface's swap is a no-op that never hands the frame's work to the driver:
    // without a drain its queue (and the process) grows with every frame. With a fence, the
    // next frame waits for this one before it draws (RealiseFrame), so at most one frame is in
    // flight while the main thread goes on with the next frame's work.
    AwaitPreviousFrame();  // already done by the drawing; kept so no path presents two
    SDL_RenderPresent(renderer_);
    if (glFenceSync_) {
        constexpr unsigned kGpuCommandsComplete = 0x9117;
        frameFence_ = glFenceSync_(kGpuCommandsComplete, 0);
        if (!frameFence_) drainAfterPresent_();  // no fence to wait for: finish it now
    } else if (drainAfterPresent_) {
        drainAfterPresent_();
    }
    std::swap(presented_, frame_);
    redrawRequested_ = false;
    stats_.presented = true;
}

bool Renderer::RenderCamera(Camera& camera) {
    if (!renderer_) return false;
    if (inPass_) {
        LogWarning("Camera.Render called while drawing; ignored");
        return false;
    }
    // Drawn now, after whatever the frame holds so far, as it would have been drawn.
    RealiseFrame();
    const bool wasRecording = recording_;
    DrawList* wasOut = out_;
    recording_ = false;
    out_ = &immediate_;
    RenderTexture* previous = drawing_;
    const RectInt previousClip = clip_;
    CollectScene();
    DrawCameraPass(camera, false);
    BindTarget(previous);
    SetClip(previousClip);
    recording_ = wasRecording;
    out_ = wasOut;
    if (camera.targetTexture) camera.targetTexture->NoteGpuChanged();
    return true;
}

}  // namespace engine
