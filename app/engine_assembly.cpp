#include "app/engine_assembly.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "app/boot_scene.h"
#include "app/game_window.h"
#include "app/quit_signal.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics2d/trigger_contacts_2d.h"
#include "platform/render/render_loaders.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/resources/png_image.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/services/desktop_services.h"
#include "platform/storage/folders.h"
#include "platform/storage/sqlite_pref_store.h"
#include "platform/storage/storage_trouble.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_system.h"
#include "scenes/game_content.h"

namespace app {

namespace {

bool RefuseSize(const CommandLine& options, int maxWidth, int maxHeight) {
    std::fprintf(stderr,
                 "tavotown: --size %dx%d is larger than the game can draw (at most %dx%d)\n",
                 options.width, options.height, maxWidth, maxHeight);
    return false;
}

// The folders every screen draws from. Without one the game still runs, with empty buttons
// and screens, so say so at start, while the log is still on.
void ReportMissingArtFolders(const std::filesystem::path& resources) {
    std::error_code ec;
    if (!std::filesystem::is_directory(resources, ec)) return;  // the catalogue says so itself
    for (const char* folder : {"ui", "loading", "avatar", "world", "audio"}) {
        if (!std::filesystem::is_directory(resources / folder, ec)) {
            engine::LogError("resources: the art folder " + (resources / folder).string() +
                             " is missing; what the game draws from it will not show");
        }
    }
}

}  // namespace

bool AssembleEngine(engine::App& app, const CommandLine& options,
                    std::unique_ptr<engine::InputSource> source) {
    auto& input = app.Add(std::make_unique<engine::Input>(std::move(source)));
    app.Add(std::make_unique<QuitSignalWatch>(app));

    std::optional<std::filesystem::path> dataDir;
    if (!options.dataDir.empty()) dataDir = std::filesystem::path(options.dataDir);
    auto& folders = app.Add(std::make_unique<engine::Folders>(dataDir));
    // Before the store, so its first complaint already has somewhere to go.
    app.Add(std::make_unique<engine::StorageTrouble>());
    app.Add<engine::PrefStore>(std::make_unique<engine::SqlitePrefStore>(folders.persistentData()));

    std::filesystem::path resources = options.resourcesDir.empty()
                                          ? engine::ResourceCatalogue::DefaultFolder()
                                          : std::filesystem::path(options.resourcesDir);
    auto& catalogue = app.Add(std::make_unique<engine::ResourceCatalogue>(resources));
    ReportMissingArtFolders(resources);
    engine::RegisterRenderLoaders(catalogue);
    engine::AddDesktopServices(app, {folders.persistentData(), folders.pictures(), options.headless,
                                     options.galleryPermissionGranted,
                                     engine::LoadRunAdsConfig(resources, options.adsFile)});

    // Screenshots read the screen back into a texture, which holds at most this much a side.
    if (options.width > engine::kMaxImageSide || options.height > engine::kMaxImageSide)
        return RefuseSize(options, engine::kMaxImageSide, engine::kMaxImageSide);
    engine::Screen::SetSize(options.width, options.height);
    std::unique_ptr<engine::Renderer> renderer =
        options.headless
            ? engine::Renderer::CreateHeadless(options.width, options.height)
            : engine::Renderer::CreateWindowed("Tavo Town", options.width, options.height, true);
    if (!renderer) {
        std::fprintf(stderr, "tavotown: no renderer could be created: %s\n", SDL_GetError());
        return false;
    }
    // A screen bigger than the largest texture cannot be drawn to or read back; left to run it
    // takes gigabytes and seconds a frame, so it is refused here with the limit named.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer->sdlRenderer(), &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0 &&
        (options.width > info.max_texture_width || options.height > info.max_texture_height)) {
        return RefuseSize(options, info.max_texture_width, info.max_texture_height);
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
