/*
 * Translates key codes to lower-case names and back. Digits, letters and function keys are worked
 * out by arithmetic on the code's integer value, and the other keys by a linear search of one
 * table that both directions share. A code without a name gives an empty view, and an unknown or
 * empty name gives None.
 */
#include "platform/input/key_code.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

// Names must be written in lower case, because KeyCodeFromName lowers its input before comparing;
// a capital here would never match.
constexpr std::array kNamedKeys = {
    NamedKey{KeyCode::Backspace, "backspace"},
    NamedKey{KeyCode::Tab, "tab"},
    NamedKey{KeyCode::Return, "return"},
    NamedKey{KeyCode::Escape, "escape"},
    NamedKey{KeyCode::Space, "space"},
    NamedKey{KeyCode::Delete, "delete"},
    NamedKey{KeyCode::UpArrow, "up"},
    NamedKey{KeyCode::DownArrow, "down"},
    NamedKey{KeyCode::RightArrow, "right"},
    NamedKey{KeyCode::LeftArrow, "left"},
    NamedKey{KeyCode::Insert, "insert"},
    NamedKey{KeyCode::Home, "home"},
    NamedKey{KeyCode::End, "end"},
    NamedKey{KeyCode::PageUp, "pageup"},
    NamedKey{KeyCode::PageDown, "pagedown"},
    NamedKey{KeyCode::RightShift, "rightshift"},
    NamedKey{KeyCode::LeftShift, "leftshift"},
    NamedKey{KeyCode::RightControl, "rightcontrol"},
    NamedKey{KeyCode::LeftControl, "leftcontrol"},
    NamedKey{KeyCode::RightAlt, "rightalt"},
    NamedKey{KeyCode::LeftAlt, "leftalt"},
};

// Single characters and function keys are computed rather than listed: "0".."9", "a".."z",
// "f1".."f12".
constexpr std::array<std::string_view, 36> kCharNames = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f", "g", "h",
    "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
// The order follows the codes from F1 upwards: index 4 is "f5" and stands for F1 + 4.
constexpr std::array<std::string_view, 12> kFunctionNames = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                                             "f7", "f8", "f9", "f10", "f11", "f12"};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int v = static_cast<int>(key);
    if (v >= '0' && v <= '9') return kCharNames[v - '0'];
    // Letters sit after the ten digits: 'c' gives 10 + 2 = 12, which is "c".
    if (v >= 'a' && v <= 'z') return kCharNames[10 + v - 'a'];
    int f = v - static_cast<int>(KeyCode::F1);
    if (f >= 0 && f < 12) return kFunctionNames[f];
    for (auto& k : kNamedKeys) {
        if (k.key == key) return k.name;
    }
    return {};
}

KeyCode KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    // Through unsigned char, since tolower is undefined for negative values, which non-ASCII bytes
    // become where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A lone letter or digit is its own code, so "A" becomes 'a' and is cast directly.
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) {
        return static_cast<KeyCode>(lower[0]);
    }
    for (size_t i = 0; i < kFunctionNames.size(); ++i) {
        if (kFunctionNames[i] == lower)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
    }
    for (auto& k : kNamedKeys) {
        if (k.name == lower) return k.key;
    }
    return KeyCode::None;
}

}  // namespace engine
