#pragma once
// One named sound of the audio configuration.
#include <string>

namespace engine {

inline constexpr const char* kCategoryFX = "FX";
inline constexpr const char* kCategoryBGM = "BGM";

struct AudioItem {
    std::string name;      // what the game plays it by ("btn_click")
    std::string path;      // resource path without extension; the file is PATH.wav
    std::string category;  // "FX" or "BGM"; any other name gets a volume of its own
    bool loop = false;     // as an effect, play until stopped
};

}  // namespace engine
