/*
 * Collects sprites, sounds and JSON assets under unique resource paths, writes them to the output
 * folder as they arrive, and at the end moves pictures onto shared atlas pages. Sprites, sounds,
 * assets and JSON texts each claim their path before anything is written, and file output goes
 * through one write method that does nothing when the folder is empty. Sprites, sounds and assets
 * are also kept in lists, which finish() reads to pack pages and list the audio, so it has to run
 * after the calls that fill them. Packing replaces a picture's own PNG with settings that name its
 * page and rectangle.
 */
#include "tools/assetgen/emitter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "tools/assetgen/atlas.h"
#include "tools/assetgen/png_writer.h"

namespace assetgen {
namespace {

// Appends the low `bytes` bytes of `v`, lowest first: 0x1234 in two bytes becomes 34 12. Higher
// bytes are dropped, and `bytes` must not exceed 4, because shifting a 32-bit value by 32 is
// undefined.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int rate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav;
    // The header is 44 bytes: 12 for RIFF and WAVE, 24 for the fmt chunk, 8 for the data chunk's
    // tag and size.
    wav.reserve(44 + dataBytes);
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    // A RIFF size leaves out its own tag and size field, so it is 44 - 8 = 36 plus the samples.
    putLe(wav, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLe(wav, 16, 4);
    putLe(wav, 1, 2);  // PCM
    putLe(wav, 1, 2);  // mono
    putLe(wav, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second: one channel of two-byte samples, so 22050 Hz gives 44100. The next two
    // fields are the bytes per sample frame and the bits per sample, and must agree with it.
    putLe(wav, static_cast<std::uint32_t>(rate * 2), 4);
    putLe(wav, 2, 2);
    putLe(wav, 16, 2);
    tag("data");
    putLe(wav, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes first, so a sample beyond full scale flattens at the limit instead of
        // wrapping to the opposite sign in 16 bits. 1.0 becomes 32767, -1.0 becomes -32767 and 0.5
        // becomes 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        putLe(wav, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffff, 2);
    }
    return wav;
}

const char* categoryName(AudioCategory c) {
    return c == AudioCategory::FX ? "FX" : "BGM";
}

}  // namespace

SpriteMeta nineSlice(int all) {
    return nineSlice(all, all, all, all);
}

// Only the border is set; the pivot stays centred and the scale stays at 100. The border alone is
// enough to make sprite() write a settings file.
SpriteMeta nineSlice(int left, int bottom, int right, int top) {
    SpriteMeta meta;
    meta.border = std::array<int, 4>{left, bottom, right, top};
    return meta;
}

Emitter::Emitter(std::filesystem::path out) : out_(std::move(out)) {}

// Reserves a path for the whole run. An absolute path would replace the output folder when joined
// to it, and ".." could climb out of it, so both are refused; the test is on the text, so a name
// such as "a..b" is refused too.
void Emitter::claim(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
        throw std::runtime_error("bad resource path: " + path);
    }
    // Paths are compared without their extension and across all kinds of resource, so a sprite
    // called "audio/x" clashes with the sound "x".
    if (std::find(claimed_.begin(), claimed_.end(), path) != claimed_.end()) {
        throw std::runtime_error("resource made twice: " + path);
    }
    claimed_.push_back(path);
}

void Emitter::write(const std::string& relative, const void* data, std::size_t size) {
    if (out_.empty()) return;
    const std::filesystem::path file = out_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // One check covers a failed open as well, since writing to a stream that did not open leaves
    // it in a failed state.
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

void Emitter::writeJson(const std::string& relative, const nlohmann::ordered_json& data) {
    const std::string text = data.dump(2) + "\n";
    write(relative, text.data(), text.size());
}

void Emitter::sprite(const std::string& path, Canvas& canvas, const SpriteMeta& meta) {
    std::shared_ptr<cairo_surface_t> surface = canvas.release();
    // Encoding has to happen before the surface is moved into the call below. Without an output
    // folder the PNG stays empty, because the other overload does not look at it then.
    const std::vector<std::uint8_t> png =
        out_.empty() ? std::vector<std::uint8_t>() : encodePng(surface.get());
    sprite(path, std::move(surface), meta, png);
}

void Emitter::sprite(const std::string& path, std::shared_ptr<cairo_surface_t> surface,
                     const SpriteMeta& meta, const std::vector<std::uint8_t>& png) {
    claim(path);
    if (!out_.empty()) {
        write(path + ".png", png.data(), png.size());
        // Exact comparison works here because 0.5 is the untouched default, not a computed value.
        const bool centred = meta.pivotX == 0.5 && meta.pivotY == 0.5;
        if (!centred || meta.border || meta.ppu != 100) {
            writeSpriteSettings(path, meta, nlohmann::ordered_json::object());
        } else {
            // Settings left from an earlier run would still move this sprite's pivot.
            std::filesystem::remove(out_ / (path + ".sprite.json"));
        }
    }
    // Recorded even when nothing is written, so images() still serves a contact-sheet-only run.
    images_.push_back({path, std::move(surface), meta});
}

void Emitter::writeSpriteSettings(const std::string& path, const SpriteMeta& meta,
                                  const nlohmann::ordered_json& extra) {
    nlohmann::ordered_json json;
    json["pivot"] = {meta.pivotX, meta.pivotY};
    json["ppu"] = meta.ppu;
    if (meta.border) json["border"] = *meta.border;
    // The extra members go in last, so one with the same name as a member above would replace it.
    // packPages() passes "page" and "rect" this way.
    for (const auto& [key, value] : extra.items()) json[key] = value;
    writeJson(path + ".sprite.json", json);
}

void Emitter::sound(const std::string& name, const std::vector<float>& samples,
                    AudioCategory category, bool loop) {
    const std::string path = "audio/" + name;
    claim(path);
    if (!out_.empty()) {
        const std::vector<std::uint8_t> wav = encodeWav(samples, kSampleRate);
        write(path + ".wav", wav.data(), wav.size());
    }
    // The length in seconds is the sample count over the rate: 11025 samples give 0.5. The cast to
    // double keeps the division from being cut to whole seconds.
    sounds_.push_back({name, path, category, loop, double(samples.size()) / kSampleRate});
}

void Emitter::asset(const std::string& path, const nlohmann::ordered_json& data) {
    claim(path);
    // Packing later picks out the resource sets by this member, so an asset without it stops the
    // run, even when nothing is being written.
    if (!data.contains("type")) throw std::runtime_error("data asset without a type: " + path);
    writeJson(path + ".asset.json", data);
    assets_.emplace_back(path, data);
}

void Emitter::drawingOrder(const std::string& setPath, std::vector<std::string> paths) {
    drawingOrders_.emplace_back(setPath, std::move(paths));
}

void Emitter::page(const std::string& name, std::vector<std::string> paths) {
    pages_.emplace_back(name, std::move(paths));
}

// Unlike asset(), this keeps no copy of the data, so pictures named in such a text are not packed
// on its account.
void Emitter::jsonText(const std::string& path, const nlohmann::ordered_json& data) {
    claim(path);
    writeJson(path + ".json", data);
}

namespace {

// The resource sets: what the game loads a town's or an avatar type's pictures through.
bool isResourceSet(const nlohmann::ordered_json& data) {
    const std::string type = data.value("type", "");
    return type == "AvatarResources" || type == "WorldResources";
}

// Every picture path of `value`, by the name of the member that lists it ("m_sprits").
void collectPaths(const nlohmann::ordered_json& value, const std::string& key,
                  std::vector<std::pair<std::string, std::string>>& out) {
    // Any string is taken, the "type" value included; those that name no emitted picture drop out
    // later in indicesOf(). Array items keep the name of the member holding the array, while
    // members of a nested object go under their own names.
    if (value.is_string()) {
        out.emplace_back(key, value.get<std::string>());
    } else if (value.is_array()) {
        for (const auto& item : value) collectPaths(item, key, out);
    } else if (value.is_object()) {
        for (const auto& [name, item] : value.items()) collectPaths(item, name, out);
    }
}

}  // namespace

bool Emitter::packPages(const std::string& base, const std::vector<std::size_t>& listed,
                        std::vector<bool>& packed, std::vector<PageJob>& jobs) {
    std::vector<AtlasItem> items;
    std::vector<std::size_t> imageIndex;
    for (const std::size_t i : listed) {
        // Listed twice, or packed already (by a page, or by an earlier member or set).
        if (packed[i] || std::find(imageIndex.begin(), imageIndex.end(), i) != imageIndex.end())
            continue;
        cairo_surface_t* surface = images_[i].surface.get();
        if (images_[i].meta.ownTexture ||
            cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 ||
            cairo_image_surface_get_width(surface) > kAtlasLargestSide ||
            cairo_image_surface_get_height(surface) > kAtlasLargestSide) {
            continue;
        }
        items.push_back({images_[i].path, surface});
        imageIndex.push_back(i);
    }
    // Leaving before any flag is set keeps a lone picture available to a later member or set.
    if (items.size() < 2) return false;
    for (std::size_t i : imageIndex) packed[i] = true;
    const AtlasPages pages = packAtlas(items);
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        const std::string pagePath = base + std::to_string(p);
        // Pages share the path namespace with everything else, so a page name that is already
        // taken throws.
        claim(pagePath);
        jobs.push_back({pagePath, pages.pages[p]});
    }
    // items, placements and imageIndex run in parallel: entry j of each must describe the same
    // picture, or its settings would carry another one's rectangle.
    for (std::size_t j = 0; j < items.size(); ++j) {
        const AtlasPlacement& place = pages.placements[j];
        nlohmann::ordered_json extra;
        extra["page"] = base + std::to_string(place.page);
        extra["rect"] = {place.x, place.y, place.width, place.height};
        // The picture now lives on its page only.
        std::filesystem::remove(out_ / (place.path + ".png"));
        // Written even for a picture with default settings, because the page and rectangle are now
        // the way to find it.
        writeSpriteSettings(place.path, images_[imageIndex[j]].meta, extra);
    }
    return true;
}

void Emitter::packResourceSets() {
    std::vector<PageJob> pageJobs;
    std::vector<bool> packed(images_.size(), false);
    std::map<std::string, std::size_t> byPath;
    for (std::size_t i = 0; i < images_.size(); ++i) byPath.emplace(images_[i].path, i);
    auto indicesOf = [&](const auto& paths, auto pathOf) {
        std::vector<std::size_t> found;
        for (const auto& item : paths) {
            // Paths without an emitted picture are skipped silently here. Interface pages are
            // stricter and check their lists before calling this.
            if (auto it = byPath.find(pathOf(item)); it != byPath.end()) found.push_back(it->second);
        }
        return found;
    };
    // Interface pages first: a picture a screen's page holds stays there whatever else lists it.
    for (const auto& [name, paths] : pages_) {
        for (const std::string& path : paths) {
            if (!byPath.count(path)) throw std::runtime_error("page " + name + " lists " + path);
        }
        const auto listed = indicesOf(paths, [](const std::string& p) { return p; });
        if (!packPages("atlas/" + name + "_", listed, packed, pageJobs)) {
            throw std::runtime_error("page " + name + " holds fewer than two pictures");
        }
    }
    for (const auto& [setPath, data] : assets_) {
        if (!isResourceSet(data)) continue;
        std::vector<std::pair<std::string, std::string>> listed;
        collectPaths(data, "", listed);
        // Pictures the order does not name get the rank order.size(), which puts them last, and
        // the stable sort keeps them as the set listed them. With the order c, a and the list a,
        // b, c the result is c, a, b.
        for (const auto& [orderedSet, order] : drawingOrders_) {
            if (orderedSet != setPath) continue;
            std::map<std::string, std::size_t> rank;
            for (std::size_t i = 0; i < order.size(); ++i) rank.emplace(order[i], i);
            auto rankOf = [&](const std::string& path) {
                auto it = rank.find(path);
                return it == rank.end() ? order.size() : it->second;
            };
            std::stable_sort(listed.begin(), listed.end(), [&](const auto& a, const auto& b) {
                return rankOf(a.second) < rankOf(b.second);
            });
        }
        // One run of pages per member: a set's parts are drawn together, its menu pictures
        // together, and neither breaks the other's batch.
        std::vector<std::string> keys;
        for (const auto& [key, path] : listed) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
        for (const std::string& key : keys) {
            std::vector<std::pair<std::string, std::string>> member;
            for (const auto& entry : listed) {
                if (entry.first == key) member.push_back(entry);
            }
            // "m_sprits" gives pages named "sprits_0", "sprits_1" and so on. Two members whose
            // names differ only by the "m_" would ask for the same pages, and claim() would throw
            // once both had pages.
            std::string name = key.rfind("m_", 0) == 0 ? key.substr(2) : key;
            if (name.empty()) name = "pictures";
            // The result is ignored on purpose: a member with fewer than two pictures left to pack
            // simply keeps them as separate files.
            packPages("atlas/" + setPath + "/" + name + "_",
                      indicesOf(member, [](const auto& e) { return e.second; }), packed,
                      pageJobs);
        }
    }
    // Pages are large: encode them on every core, then write them in order.
    std::vector<std::vector<std::uint8_t>> encoded(pageJobs.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    // hardware_concurrency() may return 0 when the count is unknown, so at least one worker is
    // forced; the upper limit is eight.
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::exception_ptr> errors(workers);
    for (unsigned w = 0; w < workers; ++w) {
        // `w` is copied because the loop changes it while threads run. The rest is captured by
        // reference and stays alive until the joins below.
        threads.emplace_back([&, w] {
            try {
                // The atomic increment hands each page index to exactly one worker.
                for (std::size_t i; (i = next++) < pageJobs.size();) {
                    encoded[i] = encodePng(pageJobs[i].surface.get());
                }
            } catch (...) {
                // An exception leaving a thread function would end the program, so it is kept and
                // thrown again after all threads have been joined.
                errors[w] = std::current_exception();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (const auto& e : errors) {
        if (e) std::rethrow_exception(e);
    }
    for (std::size_t i = 0; i < pageJobs.size(); ++i) {
        write(pageJobs[i].path + ".png", encoded[i].data(), encoded[i].size());
    }
}
void Emitter::finish() {
    if (!out_.empty()) packResourceSets();
    // Starts as an array rather than null, so a run without sounds still lists an empty "items".
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const EmittedSound& s : sounds_) {
        nlohmann::ordered_json item;
        item["name"] = s.name;
        item["path"] = s.path;
        item["category"] = categoryName(s.category);
        item["loop"] = s.loop;
        items.push_back(item);
    }
    nlohmann::ordered_json config;
    config["items"] = items;
    writeJson("audio.json", config);
}

}  // namespace assetgen
