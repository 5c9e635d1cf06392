#include "tools/assetgen/emitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "tools/assetgen/png_writer.h"

namespace assetgen {
namespace {

void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int rate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    putLe(wav, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLe(wav, 16, 4);
    putLe(wav, 1, 2);  // PCM
    putLe(wav, 1, 2);  // mono
    putLe(wav, static_cast<std::uint32_t>(rate), 4);
    putLe(wav, static_cast<std::uint32_t>(rate * 2), 4);
    putLe(wav, 2, 2);
    putLe(wav, 16, 2);
    tag("data");
    putLe(wav, dataBytes, 4);
    for (float s : samples) {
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

SpriteMeta nineSlice(int left, int bottom, int right, int top) {
    SpriteMeta meta;
    meta.border = std::array<int, 4>{left, bottom, right, top};
    return meta;
}

Emitter::Emitter(std::filesystem::path out) : out_(std::move(out)) {}

void Emitter::claim(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
        throw std::runtime_error("bad resource path: " + path);
    }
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
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

void Emitter::writeJson(const std::string& relative, const nlohmann::ordered_json& data) {
    const std::string text = data.dump(2) + "\n";
    write(relative, text.data(), text.size());
}

void Emitter::sprite(const std::string& path, Canvas& canvas, const SpriteMeta& meta) {
    std::shared_ptr<cairo_surface_t> surface = canvas.release();
    const std::vector<std::uint8_t> png =
        out_.empty() ? std::vector<std::uint8_t>() : encodePng(surface.get());
    sprite(path, std::move(surface), meta, png);
}

void Emitter::sprite(const std::string& path, std::shared_ptr<cairo_surface_t> surface,
                     const SpriteMeta& meta, const std::vector<std::uint8_t>& png) {
    claim(path);
    if (!out_.empty()) {
        write(path + ".png", png.data(), png.size());
        const bool centred = meta.pivotX == 0.5 && meta.pivotY == 0.5;
        if (!centred || meta.border || meta.ppu != 100) {
            nlohmann::ordered_json json;
            json["pivot"] = {meta.pivotX, meta.pivotY};
            json["ppu"] = meta.ppu;
            if (meta.border) json["border"] = *meta.border;
            writeJson(path + ".sprite.json", json);
        } else {
            // Settings left from an earlier run would still move this sprite's pivot.
            std::filesystem::remove(out_ / (path + ".sprite.json"));
        }
    }
    images_.push_back({path, std::move(surface), meta});
}

void Emitter::sound(const std::string& name, const std::vector<float>& samples,
                    AudioCategory category, bool loop) {
    const std::string path = "audio/" + name;
    claim(path);
    if (!out_.empty()) {
        const std::vector<std::uint8_t> wav = encodeWav(samples, kSampleRate);
        write(path + ".wav", wav.data(), wav.size());
    }
    sounds_.push_back({name, path, category, loop, double(samples.size()) / kSampleRate});
}

void Emitter::asset(const std::string& path, const nlohmann::ordered_json& data) {
    claim(path);
    if (!data.contains("type")) throw std::runtime_error("data asset without a type: " + path);
    writeJson(path + ".asset.json", data);
}

void Emitter::jsonText(const std::string& path, const nlohmann::ordered_json& data) {
    claim(path);
    writeJson(path + ".json", data);
}

void Emitter::finish() {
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
