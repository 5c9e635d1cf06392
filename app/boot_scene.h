#pragma once
// The scenes the engine itself provides.
namespace engine {
class App;
}

namespace app {

inline constexpr const char* kBootSceneName = "boot";

// Registers the boot scene (the game's root lives there) and the engine's own sample scenes.
void RegisterEngineScenes(engine::App& app);

}  // namespace app
