#pragma once
// Everything the game registers with the engine: its object templates and its scenes.
namespace engine {
class App;
}

namespace scenes {

void RegisterGameContent(engine::App& app);

}  // namespace scenes
