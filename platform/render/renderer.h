#pragma once
// The renderer service: owns the window (or the offscreen surface) and the SDL renderer, and
// draws each render frame: every enabled camera in depth order, then the screen overlays, then
// the OnGUI overlay items; the frame is presented at the end of the frame, so end-of-frame
// routines can still read the screen back.
//
// A frame is first recorded as a draw list. When it holds exactly what the screen already
// shows (the list last presented) it is neither drawn nor presented, so a still screen costs
// almost nothing; anything that reads pixels, draws outside the frame or changes a texture the
// frame uses sends the recorded frame to SDL first, so nobody ever sees a stale picture. A
// hidden or minimised window records nothing.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/service.h"
#include "platform/render/batch_window.h"
#include "platform/render/color.h"
#include "platform/render/draw_list.h"
#include "platform/render/gui_overlay.h"
#include "platform/render/rect.h"
#include "platform/render/render_context.h"
#include "platform/render/texture_storage_pool.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class Camera;
class Renderable;
class RenderTexture;
class Texture;
class Texture2D;
class PngFileWriter;

// Counted per frame (reset when a frame starts drawing); for tests and benchmarks.
struct RenderStats {
    int geometryCalls = 0;  // SDL_RenderGeometry calls actually made: the frame's draw calls
    int quads = 0;          // quads the frame holds, drawn or not
    int cameras = 0;
    int renderables = 0;
    bool presented = false;  // the frame was drawn and presented (false: the screen held it)
};

class Renderer : public Service {
public:
    // Null (after logging why) when no video device or renderer can be made.
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int width, int height,
                                                    bool resizable);
    // Draws offscreen with no window on screen (SDL's offscreen video driver when the
    // environment picks it, else a hidden window), falling back to a software surface.
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
    ~Renderer() override;

    // The current App's renderer, or null.
    static Renderer* Current();

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // "opengl", "opengles2", "software"...
    const std::string& backendName() const { return backend_; }
    bool isSoftware() const { return software_; }
    bool headless() const { return headless_; }

    int width() const { return width_; }
    int height() const { return height_; }
    // A window that nobody can see (hidden or minimised): frames draw nothing.
    bool windowHidden() const;

    // --- Frame --------------------------------------------------------------------------
    void OnRender() override;
    void OnAfterGui() override;
    void OnEndOfFrame() override;
    void OnAdvanceAsync() override;
    void OnQuit() override;
    const RenderStats& stats() const { return stats_; }
    // The next frame is drawn and presented even when it holds what the screen shows (for
    // benchmarks that count a still screen's calls).
    void RequestRedraw() { redrawRequested_ = true; }
    // The next frame will be drawn whatever it holds (asked for, or the window was uncovered,
    // resized or shown again since the last present).
    bool redrawRequested() const { return redrawRequested_; }
    // The commands and vertices of the frame the screen shows, for benchmarks to replay.
    const DrawList& presentedFrame() const { return presented_; }
    GuiOverlay& gui() { return gui_; }

    // Draws one camera now into its target (Camera::Render).
    bool RenderCamera(Camera& camera);

    // --- Read-back ----------------------------------------------------------------------
    // The target ReadPixels reads: the render texture being drawn, else the active one, else
    // the screen (null).
    RenderTexture* readTarget() const;
    RenderTexture* activeTexture() const { return active_; }
    void SetActiveTexture(RenderTexture* target) { active_ = target; }
    // A render texture is going away.
    void ForgetTarget(const RenderTexture* target);
    // Reads `area` (pixels, lower-left origin) of `source` (null: the screen) as RGBA rows,
    // bottom row first. False when nothing could be read (empty area, GPU error).
    bool ReadTarget(RenderTexture* source, const RectInt& area, std::vector<Color32>& out);
    // The same into `out` (area.width * area.height * 4 bytes) top row first, as SDL reads;
    // `bgra` gives the bytes in B, G, R, A order, the GL read-back's own (no conversion).
    bool ReadTargetTopFirst(RenderTexture* source, const RectInt& area, std::uint8_t* out,
                            bool bgra = false);

    // A PNG of the next rendered frame (the whole screen, opaque), written atomically. The
    // frame reads the pixels back; encoding and writing run on a thread of their own, and
    // `done` (optional) hears on a later frame whether the file was written.
    void SaveScreenshotNextFrame(const std::string& path,
                                 std::function<void(bool written)> done = {});
    // Blocks until every screenshot asked for is in its file (`done` still comes in the
    // frame loop). For tests and for quitting.
    void WaitForFileWrites();
    // Blocks until the last presented frame is drawn, where headless frames are left in flight
    // (the next frame waits for it anyway). For benchmarks that time a frame with its drawing.
    void WaitForPresentedFrame() { AwaitPreviousFrame(); }
    // The thread that encodes and writes the screenshots, for other pictures to be written
    // the same way (atomically, `done` from the frame loop, waited for on quitting).
    PngFileWriter& fileWriter();
    // The next rendered frame, bottom row first, to `callback` before it is presented.
    void RequestReadback(std::function<void(const Texture2D& frame)> callback);
    // `area` (pixels, lower-left origin) of the screen as it stands right after `camera`'s
    // pass in the next rendered frame: what that camera and the ones below it drew, without
    // the cameras above, the overlays or the OnGUI items. `done` gets the pixels (RGBA,
    // bottom row first) from inside that frame's drawing. The request lasts one rendered
    // frame: a frame that does not draw the camera to the screen drops it unanswered.
    using PassPixels = std::function<void(std::vector<Color32>&& pixels)>;
    void ReadAfterCameraPass(const Camera& camera, const RectInt& area, PassPixels done);

    // --- For the draw context and textures ----------------------------------------------
    // Quads of one texture (an atlas page) share one SDL call, whatever their tint (a vertex
    // colour) or clip: consecutive ones, and ones that join an earlier batch of their texture
    // past later batches they lie clear of (BatchWindow), so the picture stays the same.
    void SubmitQuad(const Texture* texture, const float xy[8], const Vec2 uv[4], Color tint);
    // Later quads are cut to `clip` (target pixels, top-left origin) as they are submitted.
    void SetClip(const RectInt& clip);
    // Sets SDL's target and clip again after SDL's target was switched behind our back.
    void RestoreTargetState();
    // Closes the open batch.
    void Flush();
    // A texture's GPU copy is about to be made, refreshed or dropped: what was submitted
    // before goes to SDL now, with the old pixels.
    void BeforeTextureChange();
    // Textures with a GPU copy made by this renderer; released when it goes away.
    void RegisterTexture(const Texture* texture);
    void UnregisterTexture(const Texture* texture);
    // How many GPU copies this renderer holds now (tests: nothing is left behind).
    std::size_t gpuTextureCount() const { return textures_.size(); }
    // Storage of released pictures, kept a while for the next picture of the same size.
    TextureStoragePool& keptStorage() { return keptStorage_; }
    const TextureStoragePool& keptStorage() const { return keptStorage_; }

    // One renderable found by the frame's scene walk.
    struct Drawable {
        Renderable* renderable;
        int layer;
        int order;
        int treeIndex;
    };

private:
    Renderer() = default;
    bool Init(const std::string& title, int width, int height, bool resizable, bool headless);
    void RefreshSize();
    void ApplyVSync();
    void FindPresentDrain();
    // Waits for the last presented frame to be finished (headless GL with fences).
    void AwaitPreviousFrame();
    void BeginFrame();
    void CollectScene();
    void DrawCameraPass(Camera& camera, bool fromFrame);
    void DrawOverlayPass();
    void DrawGuiItems();
    void ClearViewport(const RectInt& pixels, Color color);
    bool BindTarget(RenderTexture* target);
    void FinishPendingReadbacks();
    void ServePassReads(const Camera& camera);
    // Reads `area` of the screen into `out` (area.width * area.height pixels), RGBA, bottom
    // row first: GL's own order, so no row is flipped. With `bgra`, the bytes may come in the
    // screen's own B, G, R, A order instead, and *bgra says which. False when nothing could be
    // read.
    bool ReadScreenBottomFirst(const RectInt& area, Color32* out, bool* bgra = nullptr);
    // Whether the screen is read through GL (looked up once).
    bool LookUpGlRead();
    // The byte order the screen is read in through GL (at start-up).
    void FindScreenReadOrder();
    // Sends the frame so far to the GPU and waits until the screen holds it, so a read right
    // after costs only its copy.
    void FinishScreenDrawing();
    void BeginPass(const Camera* camera, const ViewTransform& view, const RectInt& viewport,
                   int targetWidth, int targetHeight, float unitsToPixels);
    // Appends to the list being built; outside a frame's recording it goes to SDL at once.
    void Emit(const DrawCommand& command);
    // Sends the recorded frame's commands not yet sent; the frame will be presented.
    void RealiseFrame();
    // Sends commands [from, to) of `list` to SDL.
    void Execute(const DrawList& list, size_t from, size_t to);
    void ExecuteTarget(SDL_Texture* target);
    // Runs `use` with `target` (none: the screen) as SDL's target, then puts SDL back as the
    // commands left it. False, with `use` not run, when the target cannot be bound.
    bool WithSdlTarget(SDL_Texture* target, const std::function<void()>& use);
    void ExecuteClip(const RectInt& clip);
    static int WatchWindowEvents(void* self, SDL_Event* event);

    // Pixels for a read-back, made on a thread of their own while the frame draws: a fresh
    // screen-sized buffer's page faults cost milliseconds the frame need not pay.
    struct PixelBuffer;
    struct Screenshot {
        std::string path;
        std::function<void(bool)> done;
        std::shared_ptr<PixelBuffer> buffer;
    };

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the last-resort software target
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;
    std::string backend_;
    bool software_ = false;
    bool headless_ = false;
    int vsyncApplied_ = 0;
    // Where a present does not drain the GL queue: a fence after each present, waited for
    // before the next frame draws, keeps one frame rasterising while the next is made;
    // glFinish where the context has no fences.
    void (*drainAfterPresent_)() = nullptr;
    void* (*glFenceSync_)(unsigned, unsigned) = nullptr;
    unsigned (*glClientWaitSync_)(void*, unsigned, unsigned long long) = nullptr;
    void (*glDeleteSync_)(void*) = nullptr;
    void* frameFence_ = nullptr;  // put after the last present, not yet waited for
    int width_ = 0;
    int height_ = 0;

    RenderContext ctx_;
    RenderTexture* drawing_ = nullptr;  // the render texture a pass is drawing into
    RectInt clip_;                      // the clip in force on the bound target
    RenderTexture* active_ = nullptr;
    bool inPass_ = false;  // a camera pass is calling renderables
    bool geometryErrorLogged_ = false;
    RenderStats stats_;
    GuiOverlay gui_;

    // Reused every frame: no allocation once they have grown.
    std::vector<Camera*> cameras_;
    std::vector<Drawable> drawables_;
    std::vector<Drawable> overlays_;

    // The frame record. Commands go to `out_`: the frame while it records, else `immediate_`,
    // which is sent and emptied at once.
    DrawList frame_;
    DrawList presented_;  // what the screen shows
    DrawList immediate_;
    DrawList* out_ = &immediate_;
    bool recording_ = false;
    bool framePending_ = false;  // recorded, not yet presented (or found unchanged)
    bool frameDrawn_ = false;    // sent to SDL, to be presented
    bool mustDraw_ = false;      // this frame draws whatever it holds
    size_t executed_ = 0;        // commands of frame_ sent so far
    // A window event asked for the screen to be drawn again (exposed, resized, shown).
    std::atomic<bool> redrawRequested_{true};
    bool watchingEvents_ = false;

    // Quads not yet in the list, in the last few batches, which later quads may still join.
    BatchWindow batches_;
    // Sends the oldest open batch to the list.
    void EmitOldestBatch();
    // SDL's state as the executed commands left it.
    SDL_Texture* sdlTarget_ = nullptr;
    bool sdlTargetFailed_ = false;  // draws go nowhere until the next target
    bool sdlClipped_ = false;
    RectInt sdlClip_;

    std::vector<Color32> readScratch_;
    std::unordered_set<const Texture*> textures_;
    TextureStoragePool keptStorage_;
    std::vector<Screenshot> screenshots_;
    std::vector<std::function<void(const Texture2D&)>> readbacks_;
    struct PassRead {
        const Camera* camera;
        RectInt area;
        PassPixels done;
        std::shared_ptr<PixelBuffer> buffer;
    };
    std::vector<PassRead> passReads_;
    // glReadPixels of the GL backend, looked up on the first read of the screen; null where
    // SDL's own read-back has to do.
    void (*glReadPixels_)(int, int, int, int, unsigned, unsigned, void*) = nullptr;
    void (*glPixelStorei_)(unsigned, int) = nullptr;
    void (*glGetIntegerv_)(unsigned, int*) = nullptr;
    unsigned (*glGetError_)() = nullptr;
    void (*glFinish_)() = nullptr;
    bool glLookedUp_ = false;
    // The screen is read as B, G, R, A, its own layout (a headless screen with alpha).
    bool readBgra_ = false;
    std::unique_ptr<PngFileWriter> fileWriter_;  // made on the first screenshot
};

}  // namespace engine
