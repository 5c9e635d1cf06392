// Reading pixels back from the screen or a render texture, and frame captures.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "platform/render/png_file_writer.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"

namespace engine {

RenderTexture* Renderer::readTarget() const {
    return drawing_ ? drawing_ : active_;
}

bool Renderer::ReadTarget(RenderTexture* source, const RectInt& area, std::vector<Color32>& out) {
    std::vector<Color32>& scratch = readScratch_;
    scratch.resize(size_t(std::max(area.width, 0)) * std::max(area.height, 0));
    if (!ReadTargetTopFirst(source, area, reinterpret_cast<std::uint8_t*>(scratch.data()))) {
        return false;
    }
    // SDL counts rows from the top; ours are bottom row first.
    out.resize(scratch.size());
    for (int y = 0; y < area.height; ++y) {
        std::memcpy(&out[size_t(y) * area.width], &scratch[size_t(area.height - 1 - y) * area.width],
                    size_t(area.width) * sizeof(Color32));
    }
    return true;
}

bool Renderer::ReadTargetTopFirst(RenderTexture* source, const RectInt& area, std::uint8_t* out,
                                  bool bgra) {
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
    const SDL_Rect rect{area.x, th - area.y - area.height, area.width, area.height};
    const bool ok =
        SDL_RenderReadPixels(renderer_, &rect, bgra ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32,
                             out, area.width * 4) == 0;
    if (!ok) LogError(std::string("ReadPixels failed: ") + SDL_GetError());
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
    const RectInt all{0, 0, width_, height_};

    if (!screenshots.empty()) {
        // The frame pays for the read-back only: rows stay as SDL gives them (top first, as
        // the file wants them) and the encode and the write go to the writer's thread.
        PngFileWriter::Picture picture;
        picture.width = width_;
        picture.height = height_;
        picture.order = RowOrder::TopFirst;
        picture.opaque = true;  // the screen has no meaningful alpha: a capture of it is opaque
        // The GL read-back's own byte order, so SDL converts nothing in the frame.
        picture.bgra = true;
        picture.rgba.resize(size_t(width_) * height_ * 4);
        const bool ok = ReadTargetTopFirst(nullptr, all, picture.rgba.data(), true);
        for (size_t i = 0; i < screenshots.size(); ++i) {
            Screenshot& shot = screenshots[i];
            auto report = [path = shot.path, done = std::move(shot.done)](bool written) {
                if (!written) LogError("Screenshot not written: " + path);
                if (done) done(written);
            };
            if (!ok) {
                report(false);
                continue;
            }
            PngFileWriter::Picture copy =
                i + 1 == screenshots.size() ? std::move(picture) : picture;
            fileWriter().Write(shot.path, std::move(copy), std::move(report));
        }
    }

    if (readbacks.empty()) return;
    Texture2D frame(width_, height_);
    std::vector<Color32> pixels;
    if (!ReadTarget(nullptr, all, pixels)) return;
    for (Color32& p : pixels) p.a = 255;
    frame.SetPixels32(pixels);
    for (auto& callback : readbacks) callback(frame);
}

PngFileWriter& Renderer::fileWriter() {
    if (!fileWriter_) fileWriter_ = std::make_unique<PngFileWriter>();
    return *fileWriter_;
}

void Renderer::WaitForFileWrites() {
    if (fileWriter_) fileWriter_->WaitUntilIdle();
}

void Renderer::OnAdvanceAsync() {
    if (fileWriter_) fileWriter_->Deliver();
}

void Renderer::OnQuit() {
    // Captures asked for before quitting reach their files, and their callers hear so.
    if (!fileWriter_) return;
    fileWriter_->WaitUntilIdle();
    fileWriter_->Deliver();
}

}  // namespace engine
