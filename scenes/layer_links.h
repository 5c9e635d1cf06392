#pragma once
// The composition root's wiring of what lower layers ask the app for: the kit's sound player,
// the root's avatar count, and the routes of the avatar screens into and out of the editor.
namespace engine {
class App;
}

namespace scenes {

void LinkGameLayers(engine::App& app);

}  // namespace scenes
