#pragma once
// The composition root's wiring of what lower layers ask the app for: the kit's sound player
// and the root's avatar count.
namespace engine {
class App;
}

namespace scenes {

void LinkGameLayers(engine::App& app);

}  // namespace scenes
