#pragma once
// The scenes the engine itself provides.
namespace engine {
class App;
}

namespace app {

// Registers the engine's own sample scenes (the game registers its boot and content scenes).
void RegisterEngineScenes(engine::App& app);

}  // namespace app
