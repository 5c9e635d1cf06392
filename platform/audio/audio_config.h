#pragma once
// Reads the audio configuration:
//   {"items": [{"name": "btn_click", "path": "audio/btn_click", "category": "FX", "loop": false}]}
// A broken file or item never stops the rest: each problem becomes one line in `problems`
// and the readable items are kept.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_item.h"

namespace engine {

struct AudioConfig {
    std::vector<AudioItem> items;  // file order; a repeated name keeps its first entry
    std::vector<std::string> problems;
};

AudioConfig ParseAudioConfig(std::string_view jsonText);

}  // namespace engine
