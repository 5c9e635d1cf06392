/*
 * Turns the bytes of a sprite's settings file into a SpriteSettings, then checks those settings
 * against real image sizes. Parsing judges each member by itself and knows no image, so border and
 * rect need the two later checks, made once the width and height are known. Each function stops at
 * its first problem, returns false and leaves the reason in the error text.
 */
#include "platform/resources/sprite_settings.h"

#include <cmath>

#include "platform/resources/json_read.h"

namespace engine {

namespace {

// Fills `out` with exactly N finite numbers from `value`.
template <size_t N>
bool ReadNumbers(const nlohmann::ordered_json& value, std::array<float, N>& out) {
    if (!value.is_array() || value.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return false;
        double d = value[i].get<double>();
        if (!std::isfinite(d)) return false;
        // Written as it goes, so after a false return the array may be half filled; the callers
        // then give up the whole parse.
        out[i] = float(d);
    }
    return true;
}

}  // namespace

bool ParseSpriteSettings(std::span<const std::uint8_t> bytes, SpriteSettings& settings,
                         std::string& error) {
    nlohmann::ordered_json json;
    if (!ParseJson(bytes, json, error)) return false;
    if (!json.is_object()) {
        error = "sprite settings are not a JSON object";
        return false;
    }
    // Filled apart from the caller's settings, which stay untouched on failure; members left out
    // of the file keep their defaults.
    SpriteSettings read;
    if (auto it = json.find("pivot"); it != json.end()) {
        std::array<float, 2> pivot{};
        if (!ReadNumbers(*it, pivot)) {
            error = "sprite \"pivot\" is not two numbers";
            return false;
        }
        read.pivotX = pivot[0];
        read.pivotY = pivot[1];
    }
    if (auto it = json.find("ppu"); it != json.end()) {
        // A value that is not a number becomes 0 and fails the same test as a bad number.
        double ppu = it->is_number() ? it->get<double>() : 0.0;
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused too.
        if (!(ppu > 0) || !std::isfinite(ppu)) {
            error = "sprite \"ppu\" is not a positive number";
            return false;
        }
        read.pixelsPerUnit = float(ppu);
    }
    if (auto it = json.find("border"); it != json.end()) {
        if (!ReadNumbers(*it, read.border) || read.border[0] < 0 || read.border[1] < 0 ||
            read.border[2] < 0 || read.border[3] < 0) {
            error = "sprite \"border\" is not four numbers of at least 0";
            return false;
        }
    }
    if (auto it = json.find("page"); it != json.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) {
            error = "sprite \"page\" is not a resource path";
            return false;
        }
        read.page = it->get<std::string>();
    }
    if (auto it = json.find("rect"); it != json.end()) {
        bool whole = it->is_array() && it->size() == 4;
        for (size_t i = 0; whole && i < 4; ++i) {
            // x and y may be 0, width and height must be at least 1. The upper limit keeps the
            // sums in CheckSpriteRect small: at most 8192 + 8192 = 16384.
            whole = (*it)[i].is_number_integer() && (*it)[i].get<long long>() >= (i < 2 ? 0 : 1) &&
                    (*it)[i].get<long long>() <= 8192;
            if (whole) read.rect[i] = int((*it)[i].get<long long>());
        }
        if (!whole) {
            error = "sprite \"rect\" is not four whole numbers x, y, width, height";
            return false;
        }
        read.hasRect = true;
    }
    settings = read;
    return true;
}

bool CheckSpriteBorder(const SpriteSettings& settings, int width, int height, std::string& error) {
    const auto& b = settings.border;
    // A cut sprite is measured by its own rectangle, not by the whole page.
    if (settings.hasRect) width = settings.rect[2], height = settings.rect[3];
    // Opposite sides may meet but not overlap: on a width of 16, left 8 and right 8 pass, left 10
    // and right 8 do not.
    if (b[0] + b[2] > float(width) || b[1] + b[3] > float(height)) {
        error = "sprite border is larger than the image";
        return false;
    }
    return true;
}

}  // namespace engine

namespace engine {

bool CheckSpriteRect(const SpriteSettings& settings, int width, int height, std::string& error) {
    const auto& r = settings.rect;
    // Touching the edge is allowed: x 448 with width 64 ends exactly at 512 on a 512 pixel page.
    if (settings.hasRect && (r[0] + r[2] > width || r[1] + r[3] > height)) {
        error = "sprite rect reaches outside its " +
                std::string(settings.page.empty() ? "image" : "page");
        return false;
    }
    return true;
}

}  // namespace engine
