#include "platform/render/render_loaders.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/resources/asset_loader.h"
#include "platform/resources/png_image.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/resources/sprite_settings.h"

namespace engine {

namespace {

// Any thread: pixels only, no GPU.
// Decodes straight into a texture's pixel order (bottom row first): one copy of the pixels.
bool DecodeBottomFirst(const Bytes& png, std::vector<Color32>& pixels, int& width, int& height,
                       std::string& error) {
    return DecodePngInto(
        png, true,
        [&](int w, int h) {
            width = w;
            height = h;
            pixels.resize(size_t(w) * size_t(h));
            return reinterpret_cast<std::uint8_t*>(pixels.data());
        },
        error);
}

bool DecodeTexture(const AssetFiles& files, std::shared_ptr<Texture2D>& out, std::string& error) {
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    if (!DecodeBottomFirst(files.bytes, pixels, width, height, error)) return false;
    out = Texture2D::FromPixels(width, height, std::move(pixels));
    if (!out) {
        error = "image has no pixels";
        return false;
    }
    // Loaded pictures keep only their alpha once uploaded (worked out here, off the frame),
    // also when their last band of rows goes up before Finish.
    out->SetReadable(false);
    out->PrepareAlphaMask();
    return true;
}

// What finishing the load sends to the GPU, for the catalogue's per-frame budget.
std::size_t UploadBytes(const Texture2D& texture) {
    return std::size_t(texture.width()) * texture.height() * 4;
}

// A loaded picture is only drawn: its CPU pixels go once the GPU copy is made, and come back
// from the same file if something asks for them (or the GPU copy is lost).
void DropPixelsAfterUpload(Texture2D& texture, const std::filesystem::path& file) {
    texture.SetReadable(false);
    texture.SetPixelSource([file](std::vector<Color32>& pixels) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        int width = 0, height = 0;
        std::string error;
        return DecodeBottomFirst(bytes, pixels, width, height, error);
    });
}

// Main thread: make the GPU copy now, so the first frame that draws it does not stall.
void UploadIfRendering(const Texture2D& texture) {
    if (Renderer* renderer = Renderer::Current()) texture.sdlTextureFor(*renderer);
}

// Main thread, before Finish: the next band of the picture's rows to the GPU. Without a
// renderer there is nothing to send (the first draw makes the copy).
bool SendRowsAhead(const Texture2D* texture, std::size_t budget, bool atLeastOne,
                   std::size_t& sent) {
    Renderer* renderer = Renderer::Current();
    if (!renderer || !texture) return true;
    return texture->UploadPart(*renderer, budget, atLeastOne, sent);
}

class Texture2DLoader : public AssetLoader {
public:
    std::string kindName() const override { return "texture"; }
    std::vector<std::string> extensions() const override { return {".png"}; }
    DecodeResult Decode(const AssetFiles& files) const override {
        std::shared_ptr<Texture2D> texture;
        std::string error;
        if (!DecodeTexture(files, texture, error)) return DecodeResult::Fail(error);
        const std::size_t bytes = UploadBytes(*texture);
        return DecodeResult::Of(std::move(texture), bytes);
    }
    std::shared_ptr<Asset> Finish(Decoded& decoded, const std::string& path,
                                  ResourceCatalogue& catalogue) const override {
        auto texture = static_cast<DecodedValue<std::shared_ptr<Texture2D>>&>(decoded).value;
        texture->SetPath(path);
        DropPixelsAfterUpload(*texture, catalogue.folder() / (path + ".png"));
        UploadIfRendering(*texture);
        return texture;
    }
    bool SendsInParts() const override { return true; }
    bool SendPart(Decoded& decoded, std::size_t budget, bool atLeastOne,
                  std::size_t& sent) const override {
        auto& texture = static_cast<DecodedValue<std::shared_ptr<Texture2D>>&>(decoded).value;
        return SendRowsAhead(texture.get(), budget, atLeastOne, sent);
    }
};

struct DecodedSprite {
    std::shared_ptr<Texture2D> texture;  // null for a sprite cut from an atlas page
    SpriteSettings settings;
};

// A sprite's rect in texture pixels (lower-left origin): its settings' rect (counted from the
// top, as files store rows), else the whole texture.
Rect SpriteRect(const SpriteSettings& s, const Texture& texture) {
    if (!s.hasRect) return Rect{0, 0, float(texture.width()), float(texture.height())};
    const auto& r = s.rect;
    return Rect{float(r[0]), float(texture.height() - r[1] - r[3]), float(r[2]), float(r[3])};
}

// Sprites are PATH.png with optional PATH.sprite.json, or, cut from an atlas page, the
// settings alone naming their page.
class SpriteLoader : public AssetLoader {
public:
    std::string kindName() const override { return "sprite"; }
    std::vector<std::string> extensions() const override { return {".png", ".sprite.json"}; }
    std::vector<std::string> companionExtensions() const override { return {".sprite.json"}; }
    DecodeResult Decode(const AssetFiles& files) const override {
        DecodedSprite out;
        std::string error;
        const bool onPage = files.extension == ".sprite.json";
        const Bytes* json = onPage ? &files.bytes : files.Companion(".sprite.json");
        // The settings file is named once in the error: as the main file when there is no PNG.
        const std::string where = onPage ? std::string() : files.path + ".sprite.json: ";
        if (json && !ParseSpriteSettings(*json, out.settings, error)) {
            return DecodeResult::Fail(where + error);
        }
        if (onPage) {
            if (out.settings.page.empty() || !out.settings.hasRect) {
                return DecodeResult::Fail("no PNG, and no \"page\" and \"rect\"");
            }
            // The page is a texture of its own, shared by the sprites cut from it.
            DecodeResult result = DecodeResult::Of(std::move(out));
            result.pages.push_back(
                static_cast<DecodedValue<DecodedSprite>&>(*result.decoded).value.settings.page);
            return result;
        }
        if (!out.settings.page.empty()) {
            return DecodeResult::Fail(files.path + ".sprite.json: names a page beside its own PNG");
        }
        if (!DecodeTexture(files, out.texture, error)) return DecodeResult::Fail(error);
        if (!CheckSpriteRect(out.settings, out.texture->width(), out.texture->height(), error) ||
            !CheckSpriteBorder(out.settings, out.texture->width(), out.texture->height(), error)) {
            return DecodeResult::Fail(files.path + ".sprite.json: " + error);
        }
        const std::size_t bytes = UploadBytes(*out.texture);
        return DecodeResult::Of(std::move(out), bytes);
    }
    std::shared_ptr<Asset> Finish(Decoded& decoded, const std::string& path,
                                  ResourceCatalogue& catalogue) const override {
        auto& d = static_cast<DecodedValue<DecodedSprite>&>(decoded).value;
        const auto& s = d.settings;
        std::shared_ptr<Texture2D> texture = d.texture;
        if (texture) {
            texture->SetPath(path);
            DropPixelsAfterUpload(*texture, catalogue.folder() / (path + ".png"));
            UploadIfRendering(*texture);
        } else {
            // Cached by an async load before this runs; a sync load reads it now.
            texture = catalogue.Load<Texture2D>(s.page);
            if (!texture) return nullptr;  // the page's own error is logged
            std::string error;
            if (!CheckSpriteRect(s, texture->width(), texture->height(), error)) {
                LogError("resource '" + path + "': " + error + " '" + s.page + "'");
                return nullptr;
            }
        }
        return Sprite::Create(texture, SpriteRect(s, *texture), {s.pivotX, s.pivotY},
                              s.pixelsPerUnit,
                              SpriteBorder{s.border[0], s.border[1], s.border[2], s.border[3]});
    }
    bool SendsInParts() const override { return true; }
    bool SendPart(Decoded& decoded, std::size_t budget, bool atLeastOne,
                  std::size_t& sent) const override {
        // A sprite cut from a page has no pixels of its own: its page was sent as a texture.
        return SendRowsAhead(static_cast<DecodedValue<DecodedSprite>&>(decoded).value.texture.get(),
                             budget, atLeastOne, sent);
    }
};

}  // namespace

void RegisterRenderLoaders(ResourceCatalogue& catalogue) {
    catalogue.RegisterLoader<Texture2D>(std::make_unique<Texture2DLoader>());
    catalogue.RegisterLoader<Sprite>(std::make_unique<SpriteLoader>());
    // A resource set's sprite fields are decoded on the worker and uploaded within the frame
    // budget before the set's Read takes them.
    catalogue.PrefetchForDataAssets<Sprite>();
    // Atlas pages load as textures, shared by every sprite cut from them.
    catalogue.LoadPagesAs<Texture2D>();
}

}  // namespace engine
