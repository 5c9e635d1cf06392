// Reading pixels back from the screen or a render texture, and frame captures.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <future>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/pixel_order.h"
#include "platform/render/png_codec.h"
#include "platform/render/png_file_writer.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"

namespace engine {

struct Renderer::PixelBuffer {
    size_t count = 0;
    std::future<std::vector<Color32>> made;

    static std::shared_ptr<PixelBuffer> Start(size_t count) {
        auto buffer = std::make_shared<PixelBuffer>();
        buffer->count = count;
        try {
            buffer->made =
                std::async(std::launch::async, [count] { return std::vector<Color32>(count); });
        } catch (const std::exception&) {
            // No thread to spare: the read makes its buffer itself.
        }
        return buffer;
    }

    // The buffer, waited for if it is not ready yet; made here when the thread failed.
    std::vector<Color32> Take() {
        if (made.valid()) {
            try {
                std::vector<Color32> pixels = made.get();
                if (pixels.size() == count) return pixels;
            } catch (const std::exception&) {
            }
        }
        return std::vector<Color32>(count);
    }
};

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
        std::memcpy(&out[size_t(y) * area.width],
                    &scratch[size_t(area.height - 1 - y) * area.width],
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
    // Reading binds the source for a moment.
    bool ok = false;
    WithSdlTarget(want, [&] {
        const SDL_Rect rect{area.x, th - area.y - area.height, area.width, area.height};
        ok = SDL_RenderReadPixels(renderer_, &rect,
                                  bgra ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32, out,
                                  area.width * 4) == 0;
        if (!ok) LogError(std::string("ReadPixels failed: ") + SDL_GetError());
    });
    // A headless screen keeps alpha only to be read faster; it reads opaque, as a window does.
    if (ok && !source && readBgra_) {
        const size_t bytes = size_t(area.width) * size_t(area.height) * 4;
        for (size_t i = 3; i < bytes; i += 4) out[i] = 255;
    }
    return ok;
}

bool Renderer::WithSdlTarget(SDL_Texture* target, const std::function<void()>& use) {
    SDL_Texture* const before = sdlTarget_;
    if (target == before) {
        use();
        return true;
    }
    const bool beforeFailed = sdlTargetFailed_, beforeClipped = sdlClipped_;
    const RectInt beforeClip = sdlClip_;
    ExecuteTarget(target);
    const bool bound = !sdlTargetFailed_;
    if (bound) use();
    ExecuteTarget(before);
    if (beforeClipped) ExecuteClip(beforeClip);
    sdlTargetFailed_ = beforeFailed;
    return bound;
}

namespace {

// A read converted to our byte order goes in bands that stay in the cache between GL's copy
// and the byte swap, which would otherwise go over 8 MB the copy has just sent to memory.
constexpr size_t kSwapBandBytes = 256 * 1024;

}  // namespace

bool Renderer::LookUpGlRead() {
    if (!glLookedUp_) {
        glLookedUp_ = true;
        // Only the desktop GL backend reads RGBA straight from the screen's own rows; GLES and
        // the software renderer go through SDL, which reads top row first.
        if (backend_ == "opengl") {
            glReadPixels_ =
                reinterpret_cast<decltype(glReadPixels_)>(SDL_GL_GetProcAddress("glReadPixels"));
            glPixelStorei_ =
                reinterpret_cast<decltype(glPixelStorei_)>(SDL_GL_GetProcAddress("glPixelStorei"));
            glGetIntegerv_ =
                reinterpret_cast<decltype(glGetIntegerv_)>(SDL_GL_GetProcAddress("glGetIntegerv"));
            glGetError_ =
                reinterpret_cast<decltype(glGetError_)>(SDL_GL_GetProcAddress("glGetError"));
            glFinish_ = reinterpret_cast<decltype(glFinish_)>(SDL_GL_GetProcAddress("glFinish"));
        }
    }
    return glReadPixels_ && glPixelStorei_ && glGetIntegerv_ && glGetError_ && glFinish_;
}

void Renderer::FindScreenReadOrder() {
    // Asked while the screen is GL's framebuffer, before anything binds a render texture.
    if (!LookUpGlRead()) return;
    // A screen with 8 bits of alpha is B, G, R, A in memory (Mesa, and the usual drivers):
    // read that way it is one copy. Without alpha GL converts every pixel whatever it is
    // asked for, RGBA the cheapest.
    constexpr unsigned kAlphaBits = 0x0D55;
    while (glGetError_() != 0) {
    }
    int alphaBits = 0;
    glGetIntegerv_(kAlphaBits, &alphaBits);
    readBgra_ = glGetError_() == 0 && alphaBits == 8;
}

void Renderer::FinishScreenDrawing() {
    RealiseFrame();
    if (!LookUpGlRead()) return;
    WithSdlTarget(nullptr, [&] {
        if (!sdlTargetFailed_ && SDL_RenderFlush(renderer_) == 0) glFinish_();
    });
}

bool Renderer::ReadScreenBottomFirst(const RectInt& area, Color32* out, bool* bgra) {
    if (bgra) *bgra = false;
    if (!renderer_ || area.empty() ||
        !RectInt{0, 0, width_, height_}.Intersect(area).operator==(area))
        return false;
    RealiseFrame();
    if (LookUpGlRead()) {
        // The screen must be SDL's target and everything queued drawn before GL is asked.
        bool read = false, flushed = false;
        WithSdlTarget(nullptr, [&] {
            flushed = !sdlTargetFailed_ && SDL_RenderFlush(renderer_) == 0;
            if (!flushed) return;
            constexpr unsigned kPackRowLength = 0x0D02, kPackAlignment = 0x0D05;
            constexpr unsigned kRgba = 0x1908, kBgra = 0x80E1, kUnsignedByte = 0x1401;
            int rowLength = 0, alignment = 4;
            glGetIntegerv_(kPackRowLength, &rowLength);
            glGetIntegerv_(kPackAlignment, &alignment);
            glPixelStorei_(kPackRowLength, 0);
            glPixelStorei_(kPackAlignment, 4);
            while (glGetError_() != 0) {
            }
            // GL counts rows from the bottom of the screen, as we do: the rows arrive in our
            // order, one copy, nothing flipped; in the screen's own byte order when it has one.
            if (!readBgra_ || bgra) {
                glReadPixels_(area.x, area.y, area.width, area.height, readBgra_ ? kBgra : kRgba,
                              kUnsignedByte, out);
            } else {
                const int band = std::max(1, int(kSwapBandBytes / (size_t(area.width) * 4)));
                for (int y = 0; y < area.height; y += band) {
                    const int rows = std::min(band, area.height - y);
                    Color32* first = out + size_t(y) * size_t(area.width);
                    glReadPixels_(area.x, area.y + y, area.width, rows, kBgra, kUnsignedByte,
                                  first);
                    ScreenBytesToRgba(first, size_t(area.width) * size_t(rows));
                }
            }
            read = glGetError_() == 0;
            glPixelStorei_(kPackRowLength, rowLength);
            glPixelStorei_(kPackAlignment, alignment);
        });
        if (read) {
            if (bgra) *bgra = readBgra_;
            return true;
        }
        if (flushed) LogWarning("Screen read-back through GL failed; reading through SDL");
    }
    std::vector<Color32> pixels;
    if (!ReadTarget(nullptr, area, pixels)) return false;
    std::memcpy(out, pixels.data(), pixels.size() * sizeof(Color32));
    return true;
}

void Renderer::ReadAfterCameraPass(const Camera& camera, const RectInt& area, PassPixels done) {
    if (!done || area.empty()) return;
    passReads_.push_back(
        {&camera, area, std::move(done), PixelBuffer::Start(size_t(area.width) * area.height)});
}

void Renderer::ServePassReads(const Camera& camera) {
    // Only a pass drawn on the screen can be read from it.
    const bool onScreen = !camera.targetTexture;
    for (size_t i = 0; i < passReads_.size();) {
        if (passReads_[i].camera != &camera) {
            ++i;
            continue;
        }
        PassRead read = std::move(passReads_[i]);
        passReads_.erase(passReads_.begin() + std::ptrdiff_t(i));
        if (!onScreen) continue;
        // The pass is drawn before its buffer is waited for: the buffer is ready by then.
        FinishScreenDrawing();
        std::vector<Color32> pixels = read.buffer->Take();
        if (!ReadScreenBottomFirst(read.area, pixels.data())) continue;
        read.done(std::move(pixels));
    }
}

void Renderer::SaveScreenshotNextFrame(const std::string& path, std::function<void(bool)> done) {
    screenshots_.push_back(
        {path, std::move(done), PixelBuffer::Start(size_t(width_) * size_t(height_))});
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
        // The frame pays for the read-back only, into a buffer made while it drew; the
        // encode and the write go to the writer's thread. One read for every screenshot
        // asked for: the pictures share its pixels, which the writer only reads.
        const RectInt screen = all;
        FinishScreenDrawing();  // the frame's drawing first, while the buffer is made
        std::vector<Color32> read;
        for (Screenshot& shot : screenshots) {
            if (shot.buffer && read.empty()) read = shot.buffer->Take();
            shot.buffer.reset();
        }
        if (read.size() != size_t(width_) * size_t(height_)) read.resize(size_t(width_) * height_);
        bool bgra = false;
        const bool ok = ReadScreenBottomFirst(screen, read.data(), &bgra);
        auto pixels = std::make_shared<const std::vector<Color32>>(std::move(read));
        PngFileWriter::Picture picture;
        picture.width = width_;
        picture.height = height_;
        // The rows as GL gives them (bottom first): the encoder takes them in either order.
        picture.order = RowOrder::BottomFirst;
        picture.opaque = true;  // the screen has no meaningful alpha: a capture of it is opaque
        picture.bgra = bgra;    // put in file order on the writer's thread, not in the frame
        picture.shared = std::shared_ptr<const std::uint8_t>(
            pixels, reinterpret_cast<const std::uint8_t*>(pixels->data()));
        for (Screenshot& shot : screenshots) {
            auto report = [path = shot.path, done = std::move(shot.done)](bool written) {
                if (!written) LogError("Screenshot not written: " + path);
                if (done) done(written);
            };
            if (!ok) {
                report(false);
                continue;
            }
            fileWriter().Write(shot.path, picture, std::move(report));
        }
    }

    if (readbacks.empty()) return;
    std::vector<Color32> pixels(size_t(width_) * size_t(height_));
    if (!ReadScreenBottomFirst(all, pixels.data())) return;
    for (Color32& p : pixels) p.a = 255;
    std::shared_ptr<Texture2D> frame = Texture2D::FromPixels(width_, height_, std::move(pixels));
    if (!frame) return;
    for (auto& callback : readbacks) callback(*frame);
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
