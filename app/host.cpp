#include "app/host.h"

#include <cstdio>
#include <memory>

#include "app/boot_scene.h"
#include "platform/core/app.h"
#include "platform/core/frame_pacer.h"
#include "platform/storage/folders.h"
#include "platform/storage/sqlite_pref_store.h"

namespace app {

int RunHost(const CommandLine& options) {
    engine::AppOptions appOptions;
    // Headless play runs on a fixed clock so every run repeats exactly.
    appOptions.fixedClock = options.headless;
    appOptions.fixedDeltaTime = options.fixedDt;
    engine::App engineApp(appOptions);
    engineApp.log().PinOn(options.log);

    std::optional<std::filesystem::path> dataDir;
    if (!options.dataDir.empty()) dataDir = std::filesystem::path(options.dataDir);
    auto& folders = engineApp.Add(std::make_unique<engine::Folders>(dataDir));
    engineApp.Add<engine::PrefStore>(
        std::make_unique<engine::SqlitePrefStore>(folders.persistentData()));

    RegisterEngineScenes(engineApp);
    const std::string startScene = options.scene.empty() ? kBootSceneName : options.scene;
    if (!engineApp.scenes().LoadScene(startScene)) {
        std::fprintf(stderr, "tavotown: no scene named '%s'\n", startScene.c_str());
        return 1;
    }

    engine::FramePacer pacer;
    long long frames = 0;
    while (!engineApp.quitRequested() && (options.frames < 0 || frames < options.frames)) {
        engineApp.Step();
        ++frames;
        if (!options.headless) {
            // A window holds its frame-rate target; without one, a sensible 60.
            int target = engineApp.settings().targetFrameRate;
            pacer.Wait(target > 0 ? target : 60);
        }
    }
    engineApp.RunQuitSteps();
    return 0;
}

}  // namespace app
