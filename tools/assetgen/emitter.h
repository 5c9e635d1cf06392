#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// How the game places a sprite: pivot normalised with (0,0) the lower-left corner, pixels per
// unit, and an optional 9-slice border in pixels (left, bottom, right, top).
struct SpriteMeta {
    double pivotX = 0.5;
    double pivotY = 0.5;
    int ppu = 100;
    std::optional<std::array<int, 4>> border;
    // Kept a texture of its own rather than packed onto its set's atlas page (a wallpaper:
    // drawn alone, large, and repeated when tiled).
    bool ownTexture = false;
};

// Same border on every side, the common case for panels.
SpriteMeta nineSlice(int all);
SpriteMeta nineSlice(int left, int bottom, int right, int top);

enum class AudioCategory { FX, BGM };

struct EmittedImage {
    std::string path;
    std::shared_ptr<cairo_surface_t> surface;
    SpriteMeta meta;
};

struct EmittedSound {
    std::string name;
    std::string path;
    AudioCategory category;
    bool loop;
    double seconds;
};

// Collects what the families make and writes it in the resource folder format. With an empty
// output folder nothing is written (a contact-sheet-only run).
class Emitter {
public:
    static constexpr int kSampleRate = 22050;

    explicit Emitter(std::filesystem::path out);

    void sprite(const std::string& path, Canvas& canvas, const SpriteMeta& meta = {});
    // A sprite drawn and encoded elsewhere (`png` from encodePng of `surface`), so families with
    // many large pictures can draw and encode them on worker threads.
    void sprite(const std::string& path, std::shared_ptr<cairo_surface_t> surface,
                const SpriteMeta& meta, const std::vector<std::uint8_t>& png);
    // Mono samples in -1..1 at kSampleRate, stored as audio/NAME.wav.
    void sound(const std::string& name, const std::vector<float>& samples, AudioCategory category,
               bool loop);
    void asset(const std::string& path, const nlohmann::ordered_json& data);
    // The order a resource set's pictures are drawn in, back to front, for its atlas pages:
    // pictures drawn one after another then share a page. Pictures it leaves out follow in the
    // order the set lists them.
    void drawingOrder(const std::string& setPath, std::vector<std::string> paths);
    // Interface pictures one screen draws side by side, packed onto pages of their own,
    // atlas/NAME_N (in the listed order), so the screen draws them in one call. Keep the list to
    // what that screen shows: a page is decoded whole as soon as one of its pictures is wanted.
    void page(const std::string& name, std::vector<std::string> paths);
    // A JSON text resource, PATH.json (configuration the engine reads, such as ads.json).
    void jsonText(const std::string& path, const nlohmann::ordered_json& data);
    // Packs the pictures of every resource set onto atlas pages (atlas.h) and writes the audio
    // configuration; call once after every family ran.
    void finish();

    // False for a contact-sheet-only run: pictures need not be encoded.
    bool writes() const { return !out_.empty(); }
    const std::vector<EmittedImage>& images() const { return images_; }
    const std::vector<EmittedSound>& sounds() const { return sounds_; }

private:
    void claim(const std::string& path);
    void write(const std::string& relative, const void* data, std::size_t size);
    void writeJson(const std::string& relative, const nlohmann::ordered_json& data);
    void writeSpriteSettings(const std::string& path, const SpriteMeta& meta,
                             const nlohmann::ordered_json& extra);
    void packResourceSets();
    // Packs `listed` (indices into images_, in page order) onto pages atlas/BASE_N; false when
    // fewer than two of them can go on a page (they stay files of their own).
    struct PageJob {
        std::string path;
        std::shared_ptr<cairo_surface_t> surface;
    };
    bool packPages(const std::string& base, const std::vector<std::size_t>& listed,
                   std::vector<bool>& packed, std::vector<PageJob>& jobs);

    std::filesystem::path out_;
    std::vector<std::string> claimed_;
    std::vector<EmittedImage> images_;
    std::vector<EmittedSound> sounds_;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> assets_;
    std::vector<std::pair<std::string, std::vector<std::string>>> drawingOrders_;
    std::vector<std::pair<std::string, std::vector<std::string>>> pages_;
};

}  // namespace assetgen
