/*
 * Turns the simulator's JSON settings into an AdsSimConfig that starts from the constructor's
 * defaults, so the text need only name what it changes. Loading reads the whole file and hands its
 * text to the parser, which runs each kind of ad through the same helper. The helpers report a bad
 * value by throwing; the parser catches that once and answers untouched defaults, so one bad value
 * discards the whole file's settings. The error string carries the reason back to the loader,
 * which logs it.
 */
#include "platform/services/ads_sim/ads_sim_config.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/core/log.h"

namespace engine {

namespace {

using nlohmann::json;

// Only a missing key gives the fallback; a key that is present with null or a string throws.
double Number(const json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw std::runtime_error(std::string(key) + " is not a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) throw std::runtime_error(std::string(key) + " is not finite");
    return v;
}

FillRule ParseFill(const json& j) {
    FillRule rule;
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "always") return rule;
        if (s == "never") {
            rule.mode = FillMode::Never;
            return rule;
        }
        throw std::runtime_error("unknown fill rule '" + s + "'");
    }
    // When an object holds both "every" and "probability", "every" wins because it is tested
    // first.
    if (j.is_object() && j.contains("every")) {
        rule.mode = FillMode::EveryNth;
        double n = Number(j, "every", 1);
        // The upper bound keeps the cast to int below in range; 2.5 is refused rather than
        // rounded.
        if (n < 1 || n > 1e9 || n != std::floor(n)) {
            throw std::runtime_error("fill every must be a whole number of at least 1");
        }
        rule.every = static_cast<int>(n);
        return rule;
    }
    if (j.is_object() && j.contains("probability")) {
        rule.mode = FillMode::Probability;
        // Out-of-range chances are pulled in, not refused: 1.5 becomes 1 and -0.2 becomes 0.
        rule.probability = std::clamp(Number(j, "probability", 1), 0.0, 1.0);
        return rule;
    }
    throw std::runtime_error(
        "fill must be \"always\", \"never\", {\"every\": n} or "
        "{\"probability\": p}");
}

// The current values in `kind` serve as the fallbacks, so it must already hold its defaults. A
// throw can leave it half changed, which is harmless only because the caller then drops the whole
// config.
void ParseKind(const json& root, const char* name, AdKindConfig& kind) {
    auto it = root.find(name);
    if (it == root.end()) return;
    if (!it->is_object()) throw std::runtime_error(std::string(name) + " is not an object");
    const json& j = *it;
    if (j.contains("fill")) kind.fill = ParseFill(j["fill"]);
    kind.loadSeconds = std::max(0.0, Number(j, "load_seconds", kind.loadSeconds));
    kind.showSeconds = std::max(0.0, Number(j, "show_seconds", kind.showSeconds));
    // Button times are not raised to 0 like the two above, since a negative one has a meaning of
    // its own.
    kind.closeAfterSeconds = Number(j, "close_after_seconds", kind.closeAfterSeconds);
    kind.skipAfterSeconds = Number(j, "skip_after_seconds", kind.skipAfterSeconds);
}

}  // namespace

AdsSimConfig::AdsSimConfig() {
    banner.loadSeconds = 0.3;
    banner.showSeconds = 0;
    banner.closeAfterSeconds = -1;
    interstitial.showSeconds = 0;
    interstitial.closeAfterSeconds = 1;
    rewarded.closeAfterSeconds = 0;
    video.closeAfterSeconds = -1;
    video.skipAfterSeconds = 2;
}

const AdKindConfig& AdsSimConfig::Kind(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner:
            return banner;
        case AdKind::Interstitial:
            return interstitial;
        case AdKind::Rewarded:
            return rewarded;
        case AdKind::Video:
            return video;
    }
    // Reached only by a value outside the enum.
    return banner;
}

AdsSimConfig ParseAdsSimConfig(const std::string& text, std::string* error) {
    AdsSimConfig config;
    try {
        json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the top level is not an object");
        double seed = Number(root, "seed", 1);
        // Checked before the cast, as converting a negative or too large double to an integer is
        // undefined. A fraction is cut off: 7.9 gives seed 7.
        if (seed < 0 || seed > 9e15) throw std::runtime_error("seed out of range");
        config.seed = static_cast<unsigned long long>(seed);
        config.retrySeconds = std::max(0.0, Number(root, "retry_seconds", config.retrySeconds));
        ParseKind(root, "banner", config.banner);
        ParseKind(root, "interstitial", config.interstitial);
        ParseKind(root, "rewarded", config.rewarded);
        ParseKind(root, "video", config.video);
        if (auto it = root.find("reward_type"); it != root.end() && it->is_string()) {
            config.rewardType = it->get<std::string>();
        }
        config.rewardAmount = Number(root, "reward_amount", config.rewardAmount);
        config.bannerWidth =
            static_cast<float>(std::clamp(Number(root, "banner_width", 640), 1.0, 10000.0));
        config.bannerHeight =
            static_cast<float>(std::clamp(Number(root, "banner_height", 100), 1.0, 10000.0));
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        // A fresh object, because `config` may already hold part of the bad text's settings.
        return AdsSimConfig{};
    }
    // The loader takes a non-empty string as failure, so a caller's old text must not survive a
    // success.
    if (error) error->clear();
    return config;
}

AdsSimConfig LoadAdsSimConfig(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError("ads: cannot read " + file.string() + "; every ad fills");
        return AdsSimConfig{};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    AdsSimConfig config = ParseAdsSimConfig(text.str(), &error);
    if (!error.empty()) LogError("ads: " + file.string() + ": " + error + "; every ad fills");
    return config;
}

}  // namespace engine
