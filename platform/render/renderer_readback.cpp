// Reading pixels back from the screen or a render texture, and frame captures.
#include <SDL2/SDL.h>

#include <cstring>

#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"

namespace engine {

RenderTexture* Renderer::readTarget() const {
    return drawing_ ? drawing_ : active_;
}

bool Renderer::ReadTarget(RenderTexture* source, const RectInt& area, std::vector<Color32>& out) {
    if (!renderer_ || area.empty()) return false;
    const int tw = source ? source->width() : width_;
    const int th = source ? source->height() : height_;
    if (!RectInt{0, 0, tw, th}.Intersect(area).operator==(area)) return false;

    // Whatever the frame holds goes to SDL first: a read always sees the current picture.
    RealiseFrame();
    SDL_Texture* want = nullptr;
    if (source) {
        want = source->sdlTextureFor(*this);
        if (!want) return false;
    }
    // Reading binds the source for a moment; SDL is put back as the commands left it.
    SDL_Texture* const before = sdlTarget_;
    const bool beforeFailed = sdlTargetFailed_, beforeClipped = sdlClipped_;
    const RectInt beforeClip = sdlClip_;
    auto restore = [&] {
        if (want == before) return;
        ExecuteTarget(before);
        if (beforeClipped) ExecuteClip(beforeClip);
        sdlTargetFailed_ = beforeFailed;
    };
    if (want != before) {
        ExecuteTarget(want);
        if (sdlTargetFailed_) {
            restore();
            return false;
        }
    }
    // SDL counts rows from the top: read top-first, then flip to bottom-first.
    const SDL_Rect rect{area.x, th - area.y - area.height, area.width, area.height};
    out.resize(size_t(area.width) * area.height);
    std::vector<Color32>& scratch = readScratch_;
    scratch.resize(out.size());
    const bool ok = SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, scratch.data(),
                                         area.width * 4) == 0;
    if (ok) {
        for (int y = 0; y < area.height; ++y) {
            std::memcpy(&out[size_t(y) * area.width],
                        &scratch[size_t(area.height - 1 - y) * area.width],
                        size_t(area.width) * sizeof(Color32));
        }
    } else {
        LogError(std::string("ReadPixels failed: ") + SDL_GetError());
    }
    restore();
    return ok;
}

void Renderer::SaveScreenshotNextFrame(const std::string& path, std::function<void(bool)> done) {
    screenshots_.push_back({path, std::move(done)});
}

void Renderer::RequestReadback(std::function<void(const Texture2D&)> callback) {
    if (callback) readbacks_.push_back(std::move(callback));
}

void Renderer::FinishPendingReadbacks() {
    if (screenshots_.empty() && readbacks_.empty()) return;
    auto screenshots = std::move(screenshots_);
    auto readbacks = std::move(readbacks_);
    screenshots_.clear();
    readbacks_.clear();

    Texture2D frame(width_, height_);
    std::vector<Color32> pixels;
    const bool ok = ReadTarget(nullptr, RectInt{0, 0, width_, height_}, pixels);
    if (ok) {
        // The screen has no meaningful alpha: a capture of it is opaque.
        for (Color32& p : pixels) p.a = 255;
        frame.SetPixels32(pixels);
    }
    for (auto& shot : screenshots) {
        bool written = false;
        if (ok) {
            auto png = frame.EncodeToPNG();
            written = !png.empty() && WriteFileAtomically(shot.path, png);
        }
        if (!written) LogError("Screenshot not written: " + shot.path);
        if (shot.done) shot.done(written);
    }
    if (ok) {
        for (auto& callback : readbacks) callback(frame);
    }
}

}  // namespace engine
