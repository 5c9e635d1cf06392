#pragma once
// The engine's sample scene: every UI control on one sheet, drawn with the game's art, so the
// toolkit can be looked at and scripts can press, drag and type into it by name.
namespace engine {
class App;
}

namespace app {

inline constexpr const char* kUiGallerySceneName = "ui_gallery";

void RegisterUiGalleryScene(engine::App& app);

}  // namespace app
