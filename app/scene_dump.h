#pragma once
// The "dump" of scripted play: every loaded scene's object tree as one JSON object.
#include <string>

namespace app {

// {"frame": N, "active_scene": NAME, "scenes": [{"name": NAME, "objects": [OBJECT...]}]}
std::string SceneDumpJson();
bool WriteSceneDump(const std::string& file);

}  // namespace app
