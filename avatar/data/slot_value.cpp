// Slot values: "name,R/G/B" with decimal colour bytes; alpha is not stored.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "avatar/data/avatar_object_base.h"

namespace {

// Every field between separators, empty ones included ("a,,b" has three).
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal 32-bit integer with an optional sign and blanks around it; nothing otherwise.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;  // one sign at most
    }
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// trunc(c * 255) in single precision; out-of-range and NaN channels are held inside the
// 32-bit range rather than left undefined.
std::int32_t ChannelToByte(float c) {
    float product = c * 255.0f;
    if (std::isnan(product)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (product >= kMax) return std::numeric_limits<std::int32_t>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(product);
}

}  // namespace

std::string AvatarObjectBase::GetSpriteName(const Text& parts) {
    if (!parts || parts->empty()) return {};
    return parts->substr(0, parts->find(','));
}

engine::Color AvatarObjectBase::ConvertColor(const Text& parts) {
    if (!parts || parts->empty()) return engine::Color::white;
    auto fields = SplitAt(*parts, ',');
    if (fields.size() < 2) return engine::Color::white;
    auto channels = SplitAt(fields[1], '/');
    if (channels.size() != 3) return engine::Color::white;
    // A channel that is not a decimal integer cannot be trusted; the whole colour falls back.
    auto r = ParseInt32(channels[0]);
    auto g = ParseInt32(channels[1]);
    auto b = ParseInt32(channels[2]);
    if (!r || !g || !b) return engine::Color::white;
    return {static_cast<float>(*r) / 255.0f, static_cast<float>(*g) / 255.0f,
            static_cast<float>(*b) / 255.0f, 1.0f};
}

std::string AvatarObjectBase::SetColorSpriteName(const Text& _parts_name,
                                                 const engine::Color& color) {
    if (!_parts_name || _parts_name->empty()) return {};
    std::string name = _parts_name->substr(0, _parts_name->find(','));
    return name + "," +
           fmt::format("{}/{}/{}", ChannelToByte(color.r), ChannelToByte(color.g),
                       ChannelToByte(color.b));
}
