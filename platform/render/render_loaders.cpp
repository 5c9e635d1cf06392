#include "platform/render/render_loaders.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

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
bool DecodeTexture(const AssetFiles& files, std::shared_ptr<Texture2D>& out, std::string& error) {
    RgbaImage image;
    if (!DecodePng(files.bytes, image, error)) return false;
    out = Texture2D::FromImage(image);
    if (!out) error = "image has no pixels";
    // Loaded pictures keep only their alpha once uploaded: worked out here, off the frame.
    if (out) out->PrepareAlphaMask();
    return out != nullptr;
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
        RgbaImage image;
        std::string error;
        if (!DecodePng(bytes, image, error)) return false;
        pixels.resize(size_t(image.width) * image.height);
        const size_t pitch = size_t(image.width) * 4;
        auto* dst = reinterpret_cast<std::uint8_t*>(pixels.data());
        for (int y = 0; y < image.height; ++y) {
            std::memcpy(dst + pitch * y, &image.pixels[pitch * (image.height - 1 - y)], pitch);
        }
        return true;
    });
}

// Main thread: make the GPU copy now, so the first frame that draws it does not stall.
void UploadIfRendering(const Texture2D& texture) {
    if (Renderer* renderer = Renderer::Current()) texture.sdlTextureFor(*renderer);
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
};

struct DecodedSprite {
    std::shared_ptr<Texture2D> texture;
    SpriteSettings settings;
};

class SpriteLoader : public AssetLoader {
public:
    std::string kindName() const override { return "sprite"; }
    std::vector<std::string> extensions() const override { return {".png"}; }
    std::vector<std::string> companionExtensions() const override { return {".sprite.json"}; }
    DecodeResult Decode(const AssetFiles& files) const override {
        DecodedSprite out;
        std::string error;
        if (const Bytes* json = files.Companion(".sprite.json")) {
            if (!ParseSpriteSettings(*json, out.settings, error)) {
                return DecodeResult::Fail(files.path + ".sprite.json: " + error);
            }
        }
        if (!DecodeTexture(files, out.texture, error)) return DecodeResult::Fail(error);
        if (!CheckSpriteBorder(out.settings, out.texture->width(), out.texture->height(), error)) {
            return DecodeResult::Fail(files.path + ".sprite.json: " + error);
        }
        const std::size_t bytes = UploadBytes(*out.texture);
        return DecodeResult::Of(std::move(out), bytes);
    }
    std::shared_ptr<Asset> Finish(Decoded& decoded, const std::string& path,
                                  ResourceCatalogue& catalogue) const override {
        auto& d = static_cast<DecodedValue<DecodedSprite>&>(decoded).value;
        d.texture->SetPath(path);
        DropPixelsAfterUpload(*d.texture, catalogue.folder() / (path + ".png"));
        UploadIfRendering(*d.texture);
        const auto& s = d.settings;
        auto sprite = Sprite::Create(
            d.texture, Rect{0, 0, float(d.texture->width()), float(d.texture->height())},
            {s.pivotX, s.pivotY}, s.pixelsPerUnit,
            SpriteBorder{s.border[0], s.border[1], s.border[2], s.border[3]});
        return sprite;
    }
};

}  // namespace

void RegisterRenderLoaders(ResourceCatalogue& catalogue) {
    catalogue.RegisterLoader<Texture2D>(std::make_unique<Texture2DLoader>());
    catalogue.RegisterLoader<Sprite>(std::make_unique<SpriteLoader>());
    // A resource set's sprite fields are decoded on the worker and uploaded within the frame
    // budget before the set's Read takes them.
    catalogue.PrefetchForDataAssets<Sprite>();
}

}  // namespace engine
