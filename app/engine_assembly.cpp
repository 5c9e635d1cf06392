#include "app/engine_assembly.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "app/boot_scene.h"
#include "app/game_window.h"
#include "app/quit_signal.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/input/input.h"
#include "platform/physics2d/trigger_contacts_2d.h"
#include "platform/render/render_loaders.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/services/desktop_services.h"
#include "platform/storage/folders.h"
#include "platform/storage/sqlite_pref_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_system.h"
#include "scenes/game_content.h"

namespace app {

bool AssembleEngine(engine::App& app, const CommandLine& options,
                    std::unique_ptr<engine::InputSource> source) {
    auto& input = app.Add(std::make_unique<engine::Input>(std::move(source)));
    app.Add(std::make_unique<QuitSignalWatch>(app));

    std::optional<std::filesystem::path> dataDir;
    if (!options.dataDir.empty()) dataDir = std::filesystem::path(options.dataDir);
    auto& folders = app.Add(std::make_unique<engine::Folders>(dataDir));
    app.Add<engine::PrefStore>(std::make_unique<engine::SqlitePrefStore>(folders.persistentData()));

    std::filesystem::path resources = options.resourcesDir.empty()
                                          ? engine::ResourceCatalogue::DefaultFolder()
                                          : std::filesystem::path(options.resourcesDir);
    auto& catalogue = app.Add(std::make_unique<engine::ResourceCatalogue>(resources));
    engine::RegisterRenderLoaders(catalogue);
    engine::AddDesktopServices(app, {folders.persistentData(), folders.pictures(), options.headless,
                                     options.galleryPermissionGranted,
                                     engine::LoadRunAdsConfig(resources, options.adsFile)});

    engine::Screen::SetSize(options.width, options.height);
    std::unique_ptr<engine::Renderer> renderer =
        options.headless
            ? engine::Renderer::CreateHeadless(options.width, options.height)
            : engine::Renderer::CreateWindowed("Tavo Town", options.width, options.height, true);
    if (!renderer) {
        std::fprintf(stderr, "tavotown: no renderer could be created: %s\n", SDL_GetError());
        return false;
    }
    if (!options.headless && renderer->window()) DressGameWindow(*renderer->window(), catalogue);
    app.Add(std::move(renderer));
    app.Add(std::make_unique<engine::Tweens>());
    app.Add(std::make_unique<engine::TriggerContacts2D>());
    ui::UiSystem::Install(app);
    auto& audio = app.Add(engine::Audio::Create(options.headless));
    audio.Load(resources / "audio.json");

    input.quitRequested.Add([&app] { app.Quit(); });
    input.focusChanged.Add([&app](bool focused) { app.SendApplicationFocus(focused); });

    RegisterEngineScenes(app);
    scenes::RegisterGameContent(app);
    return true;
}

}  // namespace app
