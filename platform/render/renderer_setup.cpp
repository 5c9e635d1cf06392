// Creating and tearing down the SDL window and renderer.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/render/png_file_writer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/resources/png_image.h"

namespace engine {

namespace {

int FindRenderDriver(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// Fences are core from GL 3.2 and GLES 3.0, and an extension before that. Asked of the
// current context, which is the renderer's just after it is made.
bool GlHasFences() {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned kVersion = 0x1F02;
    const char* version = reinterpret_cast<const char*>(getString(kVersion));
    if (!version) return false;
    const char* const kEs = "OpenGL ES ";
    const bool es = std::strncmp(version, kEs, std::strlen(kEs)) == 0;
    if (es) version += std::strlen(kEs);
    int major = 0, minor = 0;
    if (std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
    if (es) return major >= 3;
    if (major > 3 || (major == 3 && minor >= 2)) return true;
    return SDL_GL_ExtensionSupported("GL_ARB_sync") == SDL_TRUE;
}

}  // namespace

Renderer* Renderer::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Renderer>() : nullptr;
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height,
                                                   bool resizable) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->Init(title, width, height, resizable, false)) return nullptr;
    return renderer;
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->Init("Tavo Town", width, height, false, true)) return nullptr;
    return renderer;
}

bool Renderer::Init(const std::string& title, int width, int height, bool resizable,
                    bool headless) {
    headless_ = headless;
    width = std::max(1, width);
    height = std::max(1, height);
    // Decoding may start on workers once there is a renderer; set the PNG reader up here.
    InitPngDecoding();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Headless runs draw through the offscreen driver (EGL) unless told otherwise.
        if (headless && !SDL_getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            ownsVideo_ = true;
        } else {
            LogWarning(std::string("Renderer: no video device (") + SDL_GetError() + ")");
        }
    }

    App* app = App::TryCurrent();
    const bool vsync = !headless && app && app->settings().vSyncCount > 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (headless) flags |= SDL_WINDOW_HIDDEN;
        if (resizable) flags |= SDL_WINDOW_RESIZABLE;
        // A headless screen keeps an alpha channel: nothing composites it, and Mesa then stores
        // it as B, G, R, A bytes that a read-back copies as they are, where a screen without
        // alpha is converted pixel by pixel (3.5 ms against 1 ms for 1920x1080). A window
        // keeps SDL's default: an alpha channel could let a compositor show through it.
        if (headless) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!window_ && headless) {
            SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);  // no such surface here: SDL's default
            window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags);
        }
        if (!window_) {
            // Some drivers offer no GL: a plain window still takes the software renderer.
            window_ =
                SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, flags & ~Uint32(SDL_WINDOW_OPENGL));
        }
        if (window_) {
            Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                            (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            int gl = FindRenderDriver("opengl");
            if (gl >= 0) renderer_ = SDL_CreateRenderer(window_, gl, rflags);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, rflags);
            if (!renderer_) {
                renderer_ = SDL_CreateRenderer(window_, -1,
                                               SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
            }
        }
        // Back to SDL's default for whatever else opens a GL surface.
        if (headless) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    }
    if (!renderer_ && !headless) {
        // A window nobody can see is no window: the caller tells the player instead.
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        LogError(std::string("Renderer: cannot open a window: ") + SDL_GetError());
        return false;
    }
    if (!renderer_) {
        // Last resort for headless runs: draw into a plain surface in memory.
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!renderer_) {
        LogError(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());
        return false;
    }

    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    backend_ = info.name ? info.name : "unknown";
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || backend_ == "software";
    std::string where = window_ ? (headless ? "offscreen" : "window") : "memory surface";
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentVideoDriver()) {
        where += std::string(", video driver ") + SDL_GetCurrentVideoDriver();
    }
    (software_ ? LogWarning : LogInfo)("Renderer: " + backend_ + " (" + where + ")");

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    FindPresentDrain();
    FindScreenReadOrder();
    if (window_) {
        SDL_AddEventWatch(&Renderer::WatchWindowEvents, this);
        watchingEvents_ = true;
    }
    // Made now, outside any frame: adding a service while the frame walks them is not safe.
    if (app) Screen::state();
    vsyncApplied_ = vsync ? 1 : 0;
    RefreshSize();
    if (window_ && !headless) {
        float ddpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 &&
            ddpi > 0) {
            Screen::SetDpi(ddpi);
        }
    }
    ctx_.renderer_ = this;
    return true;
}

Renderer::~Renderer() {
    if (watchingEvents_) SDL_DelEventWatch(&Renderer::WatchWindowEvents, this);
    // Every GPU copy goes before the renderer that made it; nothing recorded is sent now.
    batches_.Drop();
    recording_ = false;
    framePending_ = false;
    // The fence belongs to the context about to go.
    if (frameFence_ && SDL_GL_GetCurrentContext()) glDeleteSync_(frameFence_);
    frameFence_ = nullptr;
    auto textures = std::move(textures_);
    textures_.clear();
    for (const Texture* t : textures) t->ReleaseGpu();
    keptStorage_.Clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::RegisterTexture(const Texture* texture) {
    textures_.insert(texture);
}
void Renderer::UnregisterTexture(const Texture* texture) {
    textures_.erase(texture);
}

void Renderer::FindPresentDrain() {
    // Only the offscreen driver's GL surface needs it; a window's swap drains the queue itself.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!window_ || software_ || !driver || std::strcmp(driver, "offscreen") != 0) return;
    if (backend_.rfind("opengl", 0) != 0) return;
    drainAfterPresent_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!drainAfterPresent_ || !GlHasFences()) return;
    glFenceSync_ = reinterpret_cast<decltype(glFenceSync_)>(SDL_GL_GetProcAddress("glFenceSync"));
    glClientWaitSync_ =
        reinterpret_cast<decltype(glClientWaitSync_)>(SDL_GL_GetProcAddress("glClientWaitSync"));
    glDeleteSync_ =
        reinterpret_cast<decltype(glDeleteSync_)>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (!glFenceSync_ || !glClientWaitSync_ || !glDeleteSync_) {
        glFenceSync_ = nullptr;
        glClientWaitSync_ = nullptr;
        glDeleteSync_ = nullptr;
    }
}

void Renderer::AwaitPreviousFrame() {
    if (!frameFence_) return;
    constexpr unsigned kFlushCommands = 0x1;
    constexpr unsigned kAlreadySignaled = 0x911A, kConditionSatisfied = 0x911C;
    constexpr unsigned kTimeoutExpired = 0x911B;
    constexpr unsigned long long kSecondNs = 1000000000ull;
    unsigned result = glClientWaitSync_(frameFence_, kFlushCommands, kSecondNs);
    // A slow frame is still waited for; the flush has gone with the first wait.
    while (result == kTimeoutExpired) result = glClientWaitSync_(frameFence_, 0, kSecondNs);
    if (result != kAlreadySignaled && result != kConditionSatisfied) {
        // The wait failed: finishing everything keeps the queue bounded all the same.
        drainAfterPresent_();
    }
    glDeleteSync_(frameFence_);
    frameFence_ = nullptr;
}

bool Renderer::windowHidden() const {
    if (headless_ || !window_) return false;
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

int Renderer::WatchWindowEvents(void* self, SDL_Event* event) {
    // Called as SDL queues each event. What the window showed may be gone (uncovered, resized,
    // shown again): the next frame is drawn even if it holds the same.
    auto* renderer = static_cast<Renderer*>(self);
    if (event->type != SDL_WINDOWEVENT ||
        event->window.windowID != SDL_GetWindowID(renderer->window_))
        return 1;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            renderer->redrawRequested_ = true;
            break;
        default:
            break;
    }
    return 1;
}

void Renderer::ApplyVSync() {
    // The game switches vsync at run time; a window follows, headless never waits.
    App* app = App::TryCurrent();
    if (!app || headless_ || !window_) return;
    const int want = app->settings().vSyncCount > 0 ? 1 : 0;
    if (want == vsyncApplied_) return;
    vsyncApplied_ = want;
    if (SDL_RenderSetVSync(renderer_, want) != 0) {
        LogWarning(std::string("Renderer: cannot change vsync: ") + SDL_GetError());
    }
}

void Renderer::RefreshSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    Screen::SetSize(w, h);
}

}  // namespace engine
