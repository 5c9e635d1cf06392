#pragma once
// The kit's object templates: message box, progress bar, waiting indicator.
namespace engine {
class App;
}

namespace scenes {

void RegisterKitTemplates(engine::App& app);

}  // namespace scenes
