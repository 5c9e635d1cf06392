// Runs the real tool into a temporary folder and checks what the game will load from it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/audio/sdl_mixer_backend.h"
#include "tests/tools/assetgen_support.h"

namespace assetgen_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

enum class Kind { Effect, Music };

// The sound names the game plays, with their kind.
const std::map<std::string, Kind> kSounds = {
    {"btn_click", Kind::Effect},   {"btn_menu", Kind::Effect},
    {"btn_start", Kind::Effect},   {"btn_selete_avatar", Kind::Effect},
    {"popup_open", Kind::Effect},  {"popup_close", Kind::Effect},
    {"open_reward", Kind::Effect}, {"takeshot", Kind::Effect},
    {"sfx_equip", Kind::Effect},   {"sfx_equip_particle", Kind::Effect},
    {"sfx_covert", Kind::Effect},  {"obj_picking", Kind::Effect},
    {"obj_landing", Kind::Effect}, {"obj_flip", Kind::Effect},
    {"obj_destroy", Kind::Effect}, {"bgm_game", Kind::Music},
    {"bgm_select", Kind::Music},   {"bgm_avatar", Kind::Music},
};

ordered_json readJson(const fs::path& file) {
    std::ifstream in(file);
    return ordered_json::parse(in);
}

struct Surface {
    cairo_surface_t* s;
    explicit Surface(const fs::path& file) : s(cairo_image_surface_create_from_png(file.c_str())) {}
    ~Surface() { cairo_surface_destroy(s); }
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s); }
    int height() const { return cairo_image_surface_get_height(s); }
    // Premultiplied ARGB, as cairo keeps it.
    std::uint32_t at(int x, int y) const {
        cairo_surface_flush(s);
        const unsigned char* row =
            cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
};

// The run made by the AssetgenOutputSetup test; only read here.
class AssetgenOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(out("audio.json")))
            << "no assetgen run in " << ASSETGEN_OUT;
    }
    static fs::path root() { return ASSETGEN_OUT; }
    fs::path out(const std::string& relative) const { return root() / relative; }
    std::vector<std::string> files() const { return listFiles(root()); }
};

TEST_F(AssetgenOutput, EverySoundDecodesWithinItsDurationBounds) {
    for (const auto& [name, kind] : kSounds) {
        SCOPED_TRACE(name);
        const Wav wav = readWav(out("audio/" + name + ".wav"));
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_GE(wav.sampleRate, 22050);
        // The audio device opens at this rate, so the music is mixed without resampling.
        EXPECT_EQ(wav.sampleRate, engine::SdlMixerBackend::kDeviceRate);
        float peak = 0;
        for (float s : wav.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.2f) << "too quiet to hear";
        EXPECT_LT(peak, 0.99f) << "clipped";
        if (kind == Kind::Effect) {
            EXPECT_GT(wav.seconds(), 0.03);
            EXPECT_LT(wav.seconds(), 1.0);
            // One-shots start and end at rest, or they click.
            EXPECT_LT(std::abs(wav.samples.front()), 0.01f);
            EXPECT_LT(std::abs(wav.samples.back()), 0.01f);
        } else {
            EXPECT_GE(wav.seconds(), 20.0);
            EXPECT_LE(wav.seconds(), 40.0);
            // The jump from the last sample back to the first is no bigger than any step
            // inside the loop: no click at the seam.
            float maxStep = 0;
            for (std::size_t i = 1; i < wav.samples.size(); ++i) {
                maxStep = std::max(maxStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
            }
            EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), maxStep);
        }
    }
}

// Effects play over the music: the loudest effect on top of the loudest loop must not clip.
TEST_F(AssetgenOutput, MusicLeavesHeadroomForEffects) {
    float musicPeak = 0, effectPeak = 0;
    for (const auto& [name, kind] : kSounds) {
        const Wav wav = readWav(out("audio/" + name + ".wav"));
        float peak = 0;
        for (float s : wav.samples) peak = std::max(peak, std::abs(s));
        float& loudest = kind == Kind::Effect ? effectPeak : musicPeak;
        loudest = std::max(loudest, peak);
    }
    EXPECT_LT(musicPeak + effectPeak, 1.0f) << "music " << musicPeak << ", effects " << effectPeak;
}

TEST_F(AssetgenOutput, AudioConfigurationListsEverySoundOnceWithItsCategory) {
    const ordered_json config = readJson(out("audio.json"));
    ASSERT_TRUE(config["items"].is_array());
    std::set<std::string> seen;
    for (const auto& item : config["items"]) {
        const std::string name = item.at("name");
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "listed twice";
        const auto known = kSounds.find(name);
        ASSERT_NE(known, kSounds.end()) << "not a sound the game plays";
        const bool music = known->second == Kind::Music;
        EXPECT_EQ(item.at("path"), "audio/" + name);
        EXPECT_EQ(item.at("category"), music ? "BGM" : "FX");
        EXPECT_EQ(item.at("loop"), music);
        EXPECT_TRUE(fs::exists(out(item.at("path").get<std::string>() + ".wav")));
    }
    EXPECT_EQ(seen.size(), kSounds.size());
}

TEST_F(AssetgenOutput, DocumentedImagesExistAndDecode) {
    const std::vector<std::string> documented = documentedImagePaths();
    // Guards the README parse itself: the loading pictures and a core set must be listed.
    for (const char* must : {"loading/loading_01", "loading/loading_02", "loading/loading_03",
                             "ui/panel_message", "ui/btn_primary", "ui/btn_round",
                             "ui/icon_settings", "ui/recycle_area_highlight", "ui/app_icon"}) {
        EXPECT_NE(std::find(documented.begin(), documented.end(), must), documented.end())
            << must << " is not in the README";
    }
    for (const std::string& path : documented) {
        SCOPED_TRACE(path);
        // Its own PNG, or its rect on the interface page its settings name.
        std::string picture = path;
        std::array<int, 4> rect{0, 0, -1, -1};
        if (!fs::exists(out(path + ".png"))) {
            ASSERT_TRUE(fs::exists(out(path + ".sprite.json"))) << "neither a PNG nor a page";
            const ordered_json meta = readJson(out(path + ".sprite.json"));
            picture = meta.at("page").get<std::string>();
            rect = meta.at("rect").get<std::array<int, 4>>();
        }
        const Surface png(out(picture + ".png"));
        ASSERT_TRUE(png.ok());
        EXPECT_GT(png.width(), 0);
        EXPECT_LE(std::max(png.width(), png.height()), 8192);
        if (rect[2] < 0) rect = {0, 0, png.width(), png.height()};
        ASSERT_GT(rect[2], 0);
        ASSERT_GT(rect[3], 0);
        ASSERT_LE(rect[0] + rect[2], png.width());
        ASSERT_LE(rect[1] + rect[3], png.height());
        bool visible = false;
        for (int y = rect[1]; y < rect[1] + rect[3] && !visible; ++y) {
            for (int x = rect[0]; x < rect[0] + rect[2] && !visible; ++x) {
                visible = (png.at(x, y) >> 24) > 0;
            }
        }
        EXPECT_TRUE(visible) << "fully transparent";
    }
}

// Town pictures are too many for the README: each is accounted for by its town's resource set
// (stickers, wallpapers, thumbnails) or by the town list (button pictures).
std::set<std::string> townPicturePaths(const fs::path& out) {
    std::set<std::string> paths;
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("res_world_") || !name.ends_with(".asset.json")) continue;
        const ordered_json set = readJson(entry.path());
        const ordered_json& res = set.at("m_res");
        paths.insert(res.at("m_wallpaper_back").get<std::string>());
        for (const char* list : {"m_sprits", "m_thumbnails"}) {
            for (const auto& path : res.at(list)) paths.insert(path.get<std::string>());
        }
    }
    const ordered_json list = readJson(out / "world/towns.json");
    for (const auto& town : list.at("towns")) {
        paths.insert(town.at("button").get<std::string>());
    }
    return paths;
}

TEST_F(AssetgenOutput, EveryImageIsDocumentedAndEveryFileIsReadable) {
    const std::vector<std::string> documented = documentedImagePaths();
    const std::set<std::string> townPictures = townPicturePaths(root());
    // Avatar parts are too many for the README: their resource sets list them instead.
    const std::vector<std::string> avatarParts = avatarSetImagePaths(root());
    EXPECT_GT(avatarParts.size(), 600u);
    // Atlas pages are named by the settings of the sprites cut from them.
    std::set<std::string> pages;
    for (const std::string& file : files()) {
        if (!file.ends_with(".sprite.json")) continue;
        const ordered_json meta = readJson(out(file));
        if (meta.contains("page")) pages.insert(meta["page"].get<std::string>());
    }
    EXPECT_FALSE(pages.empty()) << "resource sets are packed onto atlas pages";
    for (const std::string& file : files()) {
        SCOPED_TRACE(file);
        if (file.ends_with(".png")) {
            const std::string path = file.substr(0, file.size() - 4);
            if (path.starts_with("atlas/")) {
                EXPECT_TRUE(pages.count(path)) << "a page no sprite is cut from";
                EXPECT_TRUE(Surface(out(file)).ok());
                continue;
            }
            if (path.starts_with("avatar/")) {
                EXPECT_TRUE(std::binary_search(avatarParts.begin(), avatarParts.end(), path))
                    << "made but listed by no avatar resource set";
                EXPECT_TRUE(Surface(out(file)).ok());
                continue;
            }
            if (path.starts_with("world/")) {
                EXPECT_TRUE(townPictures.count(path)) << "made but named by no town";
                EXPECT_TRUE(Surface(out(file)).ok());
                continue;
            }
            EXPECT_TRUE(std::binary_search(documented.begin(), documented.end(), path))
                << "made but not listed in the README";
            EXPECT_TRUE(Surface(out(file)).ok());
        } else if (file.ends_with(".json")) {
            EXPECT_NO_THROW(readJson(out(file)));
            // A sprite on an atlas page: listed by its set, as a sprite with its own PNG is.
            if (file.ends_with(".sprite.json") &&
                !fs::exists(out(file.substr(0, file.size() - 12) + ".png"))) {
                const std::string path = file.substr(0, file.size() - 12);
                if (path.starts_with("avatar/")) {
                    EXPECT_TRUE(std::binary_search(avatarParts.begin(), avatarParts.end(), path))
                        << "made but listed by no avatar resource set";
                } else if (path.starts_with("world/")) {
                    EXPECT_TRUE(townPictures.count(path)) << "made but named by no town";
                } else {
                    // Interface art a screen draws from a page of its own.
                    EXPECT_TRUE(std::binary_search(documented.begin(), documented.end(), path))
                        << "made but not listed in the README";
                }
            }
        } else {
            EXPECT_TRUE(file.ends_with(".wav")) << "unexpected kind of file";
        }
    }
}

TEST_F(AssetgenOutput, SpriteSettingsAreSane) {
    int count = 0;
    // Hundreds of sprites share a page: decode each picture once.
    std::map<std::string, std::pair<int, int>> sizes;
    auto sizeOf = [&](const std::string& picture) -> std::optional<std::pair<int, int>> {
        if (auto it = sizes.find(picture); it != sizes.end()) return it->second;
        const Surface png(out(picture));
        if (!png.ok()) return std::nullopt;
        return sizes[picture] = {png.width(), png.height()};
    };
    for (const std::string& file : files()) {
        if (!file.ends_with(".sprite.json")) continue;
        SCOPED_TRACE(file);
        ++count;
        const std::string path = file.substr(0, file.size() - std::string(".sprite.json").size());
        const ordered_json meta = readJson(out(file));
        for (const auto& [key, value] : meta.items()) {
            EXPECT_TRUE(key == "pivot" || key == "ppu" || key == "border" || key == "page" ||
                        key == "rect")
                << key;
        }
        // A sprite on an atlas page has its rect there instead of a PNG of its own.
        const bool onPage = meta.contains("page");
        EXPECT_EQ(onPage, meta.contains("rect"));
        EXPECT_NE(onPage, fs::exists(out(path + ".png"))) << "a PNG or a page, one of them";
        const auto picture = sizeOf((onPage ? meta["page"].get<std::string>() : path) + ".png");
        ASSERT_TRUE(picture) << "settings without a picture";
        const auto [pictureWidth, pictureHeight] = *picture;
        int width = pictureWidth, height = pictureHeight;
        if (onPage) {
            const auto& r = meta["rect"];
            ASSERT_EQ(r.size(), 4u);
            const int x = r[0], y = r[1];
            width = r[2], height = r[3];
            EXPECT_GE(std::min(x, y), 2) << "room for the padding";
            EXPECT_LE(x + width + 2, pictureWidth);
            EXPECT_LE(y + height + 2, pictureHeight);
        }
        ASSERT_EQ(meta.at("pivot").size(), 2u);
        if (path.starts_with("avatar/")) {
            // An avatar part's pivot is the avatar canvas anchor, often outside the part (a
            // hat's lies far below it), but always on the canvas around the part.
            const double px = meta["pivot"][0].get<double>() * width;
            const double py = meta["pivot"][1].get<double>() * height;
            EXPECT_LT(std::max(std::abs(px), std::abs(py)), 800.0);
        } else {
            for (double p : meta.at("pivot")) {
                EXPECT_GE(p, 0.0);
                EXPECT_LE(p, 1.0);
            }
        }
        EXPECT_GT(meta.value("ppu", 100), 0);
        if (meta.contains("border")) {
            const auto& b = meta["border"];
            ASSERT_EQ(b.size(), 4u);
            const int left = b[0], bottom = b[1], right = b[2], top = b[3];
            EXPECT_GE(std::min({left, bottom, right, top}), 0);
            EXPECT_LT(left + right, width);
            EXPECT_LT(bottom + top, height);
        }
    }
    EXPECT_GE(count, 10) << "the 9-slice panels and buttons need their borders";
}

TEST_F(AssetgenOutput, TintableGlyphsAreWhiteGreyAndOutline) {
    // Tinting multiplies, so any colour in these would come out muddy.
    int checked = 0;
    for (const std::string& file : files()) {
        const bool tintable = file.starts_with("ui/icon_") || file.starts_with("ui/btn_round") ||
                              file.starts_with("ui/aspect_") || file.starts_with("ui/btn_plain") ||
                              file.starts_with("ui/swatch.");
        // Each picture once: its own PNG, or its rect on the page its settings name.
        const bool ownPng = file.ends_with(".png");
        if (!tintable || (!ownPng && !file.ends_with(".sprite.json"))) continue;
        const std::string path = file.substr(0, file.size() - (ownPng ? 4 : 12));
        std::string picture = path;
        std::array<int, 4> rect{0, 0, -1, -1};
        if (!ownPng) {
            const ordered_json meta = readJson(out(file));
            if (!meta.contains("page")) continue;  // the settings of a picture of its own
            picture = meta.at("page").get<std::string>();
            rect = meta.at("rect").get<std::array<int, 4>>();
        }
        SCOPED_TRACE(path);
        ++checked;
        const Surface png(out(picture + ".png"));
        ASSERT_TRUE(png.ok());
        if (rect[2] < 0) rect = {0, 0, png.width(), png.height()};
        ASSERT_LE(rect[0] + rect[2], png.width());
        ASSERT_LE(rect[1] + rect[3], png.height());
        int coloured = 0;
        for (int y = rect[1]; y < rect[1] + rect[3]; ++y) {
            for (int x = rect[0]; x < rect[0] + rect[2]; ++x) {
                const std::uint32_t p = png.at(x, y);
                const int a = p >> 24;
                if (a < 128) continue;
                const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
                const int lightness = std::max({r, g, bl}) * 255 / a;
                const int chroma = (std::max({r, g, bl}) - std::min({r, g, bl})) * 255 / a;
                // Light pixels must be neutral; the dark outline may keep its plum hue.
                if (lightness > 150 && chroma > 24) ++coloured;
            }
        }
        EXPECT_EQ(coloured, 0);
    }
    EXPECT_GE(checked, 20);
}

TEST_F(AssetgenOutput, KitSettingsAssetHasItsFieldsInOrder) {
    const ordered_json setting = readJson(out("Tavo.Setting.asset.json"));
    const std::vector<std::pair<std::string, ordered_json>> expected = {
        {"type", "Setting"},
        {"BuildVersion", ""},
        {"Error_Retry_Time", 2.0},
        {"Platform", 0},
        {"Output_Path", "/../Build"},
        {"Define_TavoDebug", false},
        {"Define_TavoResources", false},
        {"Use_Game_Server", false},
    };
    std::vector<std::string> keys;
    for (const auto& [key, value] : setting.items()) keys.push_back(key);
    ASSERT_EQ(keys.size(), expected.size() + 2);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(keys[i], expected[i].first);
        EXPECT_EQ(setting[expected[i].first], expected[i].second);
    }
    EXPECT_TRUE(setting.at("Platform").is_number_integer());
    EXPECT_TRUE(setting.at("Error_Retry_Time").is_number_float());
    for (const char* server : {"ServerIP_Live", "ServerIP_Test"}) {
        ASSERT_TRUE(setting.at(server).is_string()) << server;
        EXPECT_FALSE(setting[server].get<std::string>().empty()) << server;
    }
}

// The opaque colours of a sprite (its own PNG or its rect on a page), most common first; pages
// are decoded once.
class SpriteColours {
public:
    using Rgb = std::array<int, 3>;
    explicit SpriteColours(fs::path root) : root_(std::move(root)) {}

    std::vector<Rgb> of(const std::string& sprite) {
        const ordered_json meta = readJson(root_ / (sprite + ".sprite.json"));
        const std::string picture = meta.value("page", sprite) + ".png";
        auto& png = pages_[picture];
        if (!png) png = std::make_unique<Surface>(root_ / picture);
        EXPECT_TRUE(png->ok()) << picture;
        if (!png->ok()) return {};
        int x0 = 0, y0 = 0, w = png->width(), h = png->height();
        if (meta.contains("rect")) {
            x0 = meta["rect"][0], y0 = meta["rect"][1], w = meta["rect"][2], h = meta["rect"][3];
        }
        std::map<Rgb, int> count;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const std::uint32_t p = png->at(x, y);
                if ((p >> 24) == 0xff) {
                    ++count[{int(p >> 16) & 0xff, int(p >> 8) & 0xff, int(p) & 0xff}];
                }
            }
        }
        std::vector<std::pair<int, Rgb>> ranked;
        for (const auto& [colour, n] : count) ranked.push_back({-n, colour});
        std::sort(ranked.begin(), ranked.end());
        std::vector<Rgb> colours;
        for (const auto& [n, colour] : ranked) colours.push_back(colour);
        return colours;
    }

private:
    fs::path root_;
    std::map<std::string, std::unique_ptr<Surface>> pages_;
};

TEST_F(AssetgenOutput, EyesTheGameDoesNotTintShowTheirOwnColoursInTheMenu) {
    // A type without an eye colour menu draws its eyes in colour; the menu picture must show
    // that colour, not the eye tint of another type (or whatever was left in memory).
    using Rgb = SpriteColours::Rgb;
    SpriteColours colours(root());
    int checked = 0;
    for (const std::string& file : files()) {
        if (!file.starts_with("res_avatar_") || !file.ends_with(".asset.json")) continue;
        if (readJson(out(file)).value("UsingColorMenu_Eye", true)) continue;
        const std::string type = file.substr(std::string("res_avatar_").size(), 3);
        for (int style = 1;; ++style) {
            char name[16];
            std::snprintf(name, sizeof name, "eye_%03d", style);
            if (!fs::exists(out("avatar/" + type + "/" + name + ".sprite.json"))) break;
            SCOPED_TRACE(type + " " + name);
            // The iris: the eye's most common colour that is neither a dark line nor white.
            std::optional<Rgb> iris;
            for (const Rgb& c : colours.of("avatar/" + type + "/" + name)) {
                if (std::max({c[0], c[1], c[2]}) >= 96 && std::min({c[0], c[1], c[2]}) < 235) {
                    iris = c;
                    break;
                }
            }
            ASSERT_TRUE(iris) << "an eye without a colour";
            // Drawn again at the picture's scale, the iris's shading lands on nearby shades.
            const auto thumb = colours.of("avatar/" + type + "/thumb/thumb_" + name);
            const bool shown = std::any_of(thumb.begin(), thumb.end(), [&](const Rgb& c) {
                return std::abs(c[0] - (*iris)[0]) <= 6 && std::abs(c[1] - (*iris)[1]) <= 6 &&
                       std::abs(c[2] - (*iris)[2]) <= 6;
            });
            EXPECT_TRUE(shown) << "the menu picture lacks the eye's colour " << (*iris)[0] << ","
                               << (*iris)[1] << "," << (*iris)[2];
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no avatar type leaves its eyes untinted";
}

}  // namespace
}  // namespace assetgen_test
