// The town screen's costs, headless at 1280x720 on the generated towns:
//   - a town frame with 100 placed stickers and 3 avatars (scene walk, canvas, draw, present)
//     against a hand-written SDL loop that draws the same quads with the same textures;
//   - the pick of a press among 100 stickers piled on one spot, when the front one is opaque
//     there and when every one is clear there (the walk reads one texel per hit);
//   - storing a 100-object town, one of its stickers dragged before each save as in the game,
//     against a raw SQLite upsert of the same bytes on the same kind of file (write-ahead log,
//     synchronous FULL), the two in turn in one loop.
// Prints each pair's ratio.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatar/snap/snapshot_file.h"
#include "bench/support/best_time_reporter.h"
#include "bench/support/figure.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/layers.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_loaders.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/render/texture2d.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs_schema.h"
#include "platform/storage/sqlite_pref_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "scenes/template_world_object.h"
#include "world/data/register_world_data.h"
#include "world/data/town_view.h"
#include "world/data/world_resources.h"
#include "world/manager/world_manager.h"
#include "world/objects/world_object.h"
#include "world/store/save_world_data.h"
#include "world/wallpaper/wall_paper_manager.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kStickers = 100;
constexpr int kAvatars = 3;

fs::path ResourcesFolder() {
    if (const char* dir = SDL_getenv("TAVO_RESOURCES")) return dir;
    std::error_code ec;
    return fs::canonical("/proc/self/exe", ec).parent_path() / "resources";
}

// An avatar-like snapshot: an opaque rounded body on a clear ground.
void WriteSnapshot(std::int64_t aid) {
    const int w = 220, h = 320;
    std::vector<std::uint8_t> rgba(size_t(w * h) * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            if (dx * dx + dy * dy > 1) continue;
            std::uint8_t* p = &rgba[size_t(y * w + x) * 4];
            p[0] = 240, p[1] = std::uint8_t(120 + x / 4), p[2] = std::uint8_t(y / 2), p[3] = 255;
        }
    }
    auto png = EncodePNG(w, h, rgba, RowOrder::TopFirst);
    auto file = avatarsnap::SnapshotPath(aid);
    fs::create_directories(file->parent_path());
    std::ofstream(*file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

struct Placed {
    float x, y, degrees, scale;
};

struct TownBench {
    fs::path data = fs::temp_directory_path() / ("tavo-town-bench-" + std::to_string(getpid()));
    App app;
    Renderer* renderer = nullptr;
    ResourceCatalogue* catalogue = nullptr;
    SqlitePrefStore* store = nullptr;
    std::shared_ptr<WorldResources> town;
    std::vector<std::string> stickers;
    SceneObject* canvas = nullptr;
    SceneObject* root = nullptr;
    WorldManager* manager = nullptr;
    ui::Image* wallpaper = nullptr;
    std::vector<WorldObject*> objects;
    int frames = 0;

    ~TownBench() {
        SaveWorldData::ResetInstance();
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    bool Init() {
        fs::create_directories(data);
        auto r = Renderer::CreateHeadless(kWidth, kHeight);
        if (!r) return false;
        renderer = &app.Add<Renderer>(std::move(r));
        ui::UiSystem::Install(app);
        app.Add(std::make_unique<Tweens>());
        app.Add<Folders>(std::make_unique<Folders>(data));
        store = static_cast<SqlitePrefStore*>(
            &app.Add<PrefStore>(std::make_unique<SqlitePrefStore>(data)));
        catalogue =
            &app.Add<ResourceCatalogue>(std::make_unique<ResourceCatalogue>(ResourcesFolder()));
        RegisterRenderLoaders(*catalogue);
        RegisterWorldData(app);
        scenes::RegisterWorldObjectTemplate(app);
        app.log().SetEnabled(false);
        Screen::SetSize(kWidth, kHeight);

        town = catalogue->Load<WorldResources>("res_world_001");
        if (!town) return false;
        town->Init();
        for (const auto& spr : *town->GetSprites()) {
            if (spr && spr->name().find(WallPaperManager::kWallpaperMark) == std::string::npos)
                stickers.push_back(spr->name());
        }
        if (stickers.empty()) return false;

        BuildScope build;
        canvas = ui::CreateUIObject("canvas");
        canvas->AddComponent<ui::Canvas>();
        auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
        const ui::ScalerSettings look = townview::TownCanvasScaler();
        scaler->uiScaleMode = look.mode;
        scaler->referenceResolution = look.referenceResolution;
        scaler->screenMatchMode = look.match;
        scaler->matchWidthOrHeight = look.matchWidthOrHeight;
        scaler->scaleFactor = look.scaleFactor;
        canvas->AddComponent<ui::GraphicRaycaster>();
        SceneObject* bg = ui::CreateUIObject("wallpaper", canvas);
        bg->SetLayer(kLayerDefault);
        wallpaper = bg->AddComponent<ui::Image>();
        wallpaper->raycastTarget = false;
        bg->AddComponent<WallPaperManager>()->m_img_bg_simple = wallpaper;
        root = ui::CreateUIObject("town_root", canvas);
        root->SetLayer(kLayerDefault);
        ui::RectOf(root)->Fill();
        manager = canvas->AddComponent<WorldManager>();
        manager->m_root = ui::RectOf(root);
        manager->m_world_res = town;
        // The world screen's main camera: it clears the screen; the overlay canvas draws on top.
        SceneObject* cam = SceneObject::Create("main_camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = kHeight / 2.0f;
        SceneObject::Create("event_system")->AddComponent<ui::EventSystem>();
        return true;
    }

    // 100 stickers spread over the town, turned and sized as players leave them, and three
    // avatars in front.
    void Spread() {
        Clear();
        WallPaperManager::Instance()->LoadWallPaperBack(*town, "");
        for (int i = 0; i < kStickers; ++i) {
            Placed p{float((i * 97) % kWidth - kWidth / 2), float((i * 61) % kHeight - kHeight / 2),
                     float(i * 15 % 360), 0.6f + 0.4f * float(i % 5) / 4.0f};
            objects.push_back(manager->CreateWorldObject(i, stickers[i % stickers.size()], true,
                                                         p.x, p.y, p.scale, 0, p.degrees));
        }
        for (int a = 0; a < kAvatars; ++a) {
            WriteSnapshot(a + 1);
            objects.push_back(manager->CreateAvatarObject(kStickers + a, a + 1, true,
                                                          -300.f + 300.f * a, -120, 0.8f,
                                                          a == 1 ? 180.f : 0.f, 0));
        }
        app.Step();
        app.Step();
    }

    // 100 of one sticker on the screen's centre.
    void Pile() {
        Clear();
        for (int i = 0; i < kStickers; ++i)
            objects.push_back(manager->CreateWorldObject(i, stickers.front(), true, 0, 0, 1, 0, 0));
        app.Step();
    }

    void Clear() {
        for (WorldObject* o : objects) Destroy(o->sceneObject());
        objects.clear();
        app.Step();
    }

    void Sync() {
        std::uint32_t pixel;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    void EngineFrame() {
        Transform* t = objects.front()->transform();
        Vec3 p = t->localPosition();
        t->SetLocalPosition({p.x + (++frames % 2 ? 0.25f : -0.25f), p.y, 0});
        app.Step();
        Sync();
    }

    // A hand-written SDL loop over the same pictures: clear, the wallpaper, one geometry call
    // per run of quads sharing a texture, present. Placements are read from the scene once.
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex v[4];
    };
    std::vector<Quad> quads;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void CaptureQuads() {
        quads.clear();
        for (WorldObject* o : objects) {
            ui::Image* img = o->m_object_img.get();
            if (!img || !img->sprite) continue;
            ui::RectTransform* rt = ui::RectOf(img);
            Vec3 corners[4];
            rt->GetWorldCorners(corners);  // lower left, upper left, upper right, lower right
            const Rect uv = img->sprite->uvRect();
            const float u[4] = {uv.xMin(), uv.xMin(), uv.xMax(), uv.xMax()};
            const float v[4] = {uv.yMax(), uv.yMin(), uv.yMin(), uv.yMax()};
            Quad q{img->sprite->texture()->sdlTextureFor(*renderer), {}};
            for (int k = 0; k < 4; ++k) {
                // Overlay canvas: world units are pixels from the lower left.
                q.v[k] = {
                    {corners[k].x, kHeight - corners[k].y}, {255, 255, 255, 255}, {u[k], 1 - v[k]}};
            }
            quads.push_back(q);
        }
    }

    void RawFrame() {
        SDL_Renderer* r = renderer->sdlRenderer();
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (wallpaper->sprite)
            SDL_RenderCopy(r, wallpaper->sprite->texture()->sdlTextureFor(*renderer), nullptr,
                           nullptr);
        size_t i = 0;
        while (i < quads.size()) {
            SDL_Texture* texture = quads[i].texture;
            vertices.clear();
            indices.clear();
            for (; i < quads.size() && quads[i].texture == texture; ++i) {
                const int base = int(vertices.size());
                vertices.insert(vertices.end(), quads[i].v, quads[i].v + 4);
                for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
            }
            SDL_RenderGeometry(r, texture, vertices.data(), int(vertices.size()), indices.data(),
                               int(indices.size()));
        }
        SDL_RenderPresent(r);
        Sync();
    }
};

// The text with one digit changed. SQLite leaves a row whose new bytes equal the old untouched
// (nothing is written or synced), so a store timed over one text again and again times no write.
std::string Changed(std::string text) {
    const size_t digit = text.find_first_of("123456789", text.size() / 2);
    if (digit != std::string::npos) text[digit] = text[digit] == '9' ? '8' : char(text[digit] + 1);
    return text;
}

// The same bytes through SQLite by hand: one prepared upsert on a file set up as the store's.
struct RawSqlite {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    int failures = 0;
    explicit RawSqlite(const fs::path& file) {
        sqlite3_open(file.c_str(), &db);
        std::string setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; ";
        setup += prefs_schema::kCreateTable;
        sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, prefs_schema::kUpsert, -1, &upsert, nullptr);
    }
    ~RawSqlite() {
        sqlite3_finalize(upsert);
        sqlite3_close(db);
    }
    void Set(const std::string& key, const std::string& value) {
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, value.data(), int(value.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) ++failures;
        sqlite3_reset(upsert);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TownBench bench;
    if (!bench.Init()) {
        std::fprintf(stderr, "no headless renderer or no generated town in %s\n",
                     ResourcesFolder().c_str());
        return 1;
    }
    std::printf("renderer backend: %s\n", bench.renderer->backendName().c_str());

    benchmark::RegisterBenchmark("RawSdlTownFrame",
                                 [&](benchmark::State& state) {
                                     bench.Spread();
                                     bench.CaptureQuads();
                                     for (auto _ : state) bench.RawFrame();
                                     state.counters["quads"] = double(bench.quads.size());
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(3);
    benchmark::RegisterBenchmark("TownFrame",
                                 [&](benchmark::State& state) {
                                     bench.Spread();
                                     for (auto _ : state) bench.EngineFrame();
                                     state.counters["geometry_calls"] =
                                         bench.renderer->stats().geometryCalls;
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(3);

    // The pile's front sticker is opaque at its centre; every sticker is clear at its corner.
    Vec3 centre{kWidth / 2.0f, kHeight / 2.0f, 0};
    Vec3 corner{kWidth / 2.0f, kHeight / 2.0f, 0};
    benchmark::RegisterBenchmark(
        "PickFrontHit",
        [&](benchmark::State& state) {
            bench.Pile();
            WorldObject* picked = nullptr;
            for (auto _ : state)
                benchmark::DoNotOptimize(picked = bench.manager->getPickingWorldObject(centre));
            state.counters["picked"] = picked ? 1 : 0;
        })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(3);
    benchmark::RegisterBenchmark(
        "PickThroughAll",
        [&](benchmark::State& state) {
            bench.Pile();
            const engine::Vec2 size = bench.objects.front()->pictureSize();
            // One texel in from the lower-left corner of the pictures.
            corner = {kWidth / 2.0f - size.x / 2 + 1.5f, kHeight / 2.0f + size.y / 2 - 1.5f, 0};
            WorldObject* picked = nullptr;
            for (auto _ : state)
                benchmark::DoNotOptimize(picked = bench.manager->getPickingWorldObject(corner));
            state.counters["picked"] = picked ? 1 : 0;
        })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(3);

    // Storing: the world store's save of a 100-object town against the raw upsert. The town is
    // as players leave one (positions, sizes and turns with fractions, some mirrored), and
    // every save follows a drag of one of its stickers, as in the game.
    std::string savedText;
    int drags = 0;
    auto drag = [&](SaveWorldData& table) {
        WorldObjectBase& r = table.worldObjects[drags % kStickers];
        r.x = float((drags * 37) % 1200 - 600) + 0.173f * float(drags % 97);
        r.y = float((drags * 23) % 640 - 320) - 0.419f * float(drags % 89);
        ++drags;
    };
    benchmark::RegisterBenchmark(
        "SaveTown",
        [&](benchmark::State& state) {
            SaveWorldData* table = SaveWorldData::OpenTownTable(*bench.town);
            table->worldObjects.clear();
            for (int i = 0; i < kStickers; ++i)
                table->worldObjects[i] = WorldObjectBase(
                    bench.stickers[i % bench.stickers.size()],
                    float((i * 97) % 1280 - 640) + 0.37f * i,
                    float((i * 61) % 720 - 360) - 0.21f * i, 0.6f + 0.013f * float(i),
                    i % 3 ? 0.f : 180.f, std::fmod(7.3f * float(i), 360.f));
            for (auto _ : state) {
                drag(*table);
                table->SaveFile();
            }
            savedText = bench.store->GetString(bench.town->name());
            state.counters["bytes"] = double(savedText.size());
        })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(3);
    // The text alone, so the save's cost splits into writing the text and storing it.
    benchmark::RegisterBenchmark("TownText",
                                 [&](benchmark::State& state) {
                                     SaveWorldData* table = SaveWorldData::Instance();
                                     if (!table) return state.SkipWithError("runs after SaveTown");
                                     for (auto _ : state) {
                                         drag(*table);
                                         benchmark::DoNotOptimize(table->ToText());
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(3);
    benchmark::RegisterBenchmark("RawSqliteUpsert",
                                 [&](benchmark::State& state) {
                                     RawSqlite raw(bench.data / "raw.sqlite3");
                                     const std::string texts[] = {savedText, Changed(savedText)};
                                     int i = 0;
                                     for (auto _ : state)
                                         raw.Set(bench.town->name(), texts[++i % 2]);
                                     state.counters["bytes"] = double(savedText.size());
                                     if (raw.failures) state.SkipWithError("the upsert failed");
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(3);
    // The store's own write of the same bytes: what the save costs beyond writing.
    benchmark::RegisterBenchmark("PrefStoreSet",
                                 [&](benchmark::State& state) {
                                     const std::string texts[] = {savedText, Changed(savedText)};
                                     int i = 0;
                                     for (auto _ : state)
                                         bench.store->SetString(bench.town->name(), texts[++i % 2]);
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(3);

    // The figure: the two sides in turn in one loop (which goes first alternates), so the disk,
    // the log's checkpoints and the machine's load fall on both alike; medians of each side.
    benchmark::RegisterBenchmark(
        "SaveTownVsRawUpsert",
        [&](benchmark::State& state) {
            SaveWorldData* table = SaveWorldData::Instance();
            if (!table || savedText.empty()) return state.SkipWithError("runs after SaveTown");
            RawSqlite raw(bench.data / "raw_turns.sqlite3");
            using Clock = std::chrono::steady_clock;
            std::vector<double> ours, floor;
            bool saveFirst = true;
            for (auto _ : state) {
                drag(*table);
                // The bytes this save writes, from the generic writer (which keeps nothing).
                const std::string text = Tavokit::ToJsonText(*table);
                const Clock::time_point t0 = Clock::now();
                if (saveFirst)
                    table->SaveFile();
                else
                    raw.Set(bench.town->name(), text);
                const Clock::time_point t1 = Clock::now();
                if (saveFirst)
                    raw.Set(bench.town->name(), text);
                else
                    table->SaveFile();
                const Clock::time_point t2 = Clock::now();
                const double first = std::chrono::duration<double, std::milli>(t1 - t0).count();
                const double second = std::chrono::duration<double, std::milli>(t2 - t1).count();
                ours.push_back(saveFirst ? first : second);
                floor.push_back(saveFirst ? second : first);
                saveFirst = !saveFirst;
            }
            if (raw.failures) return state.SkipWithError("the upsert failed");
            auto median = [](std::vector<double>& v) {
                std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
                return v[v.size() / 2];
            };
            const double o = median(ours), f = median(floor);
            state.counters["save_us"] = o * 1000;
            state.counters["upsert_us"] = f * 1000;
            benchfig::Record(
                "P7 saving a 100-object town vs a raw SQLite upsert of the same "
                "bytes, interleaved",
                o, f, "ms", "<= 2x");
        })
        ->Iterations(1000)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();

    benchmark::Initialize(&argc, argv);
    benchfig::BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b, const char* aim, const char* figure) {
        const double x = reporter.Get(a), y = reporter.Get(b);
        if (x > 0 && y > 0) {
            std::printf("%s %.3f ms, %s %.3f ms, ratio %.2f (aim: %s)\n", a, x / 1e6, b, y / 1e6,
                        x / y, aim);
            benchfig::Record(figure, x / 1e6, y / 1e6, "ms", aim);
        }
    };
    ratio("TownFrame", "RawSdlTownFrame", "<= 1.2x",
          "P1 town frame, 100 stickers and 3 avatars at 1280x720, vs raw SDL geometry");
    // Each side on its own, one after the other: the split of a save into text and store.
    for (const char* part : {"SaveTown", "TownText", "RawSqliteUpsert", "PrefStoreSet"}) {
        if (double ns = reporter.Get(part)) std::printf("%s %.3f ms\n", part, ns / 1e6);
    }
    for (const char* pick : {"PickFrontHit", "PickThroughAll"}) {
        if (double ns = reporter.Get(pick))
            std::printf("%s %.3f ms (aim: under 0.5)\n", pick, ns / 1e6);
    }
    benchfig::PrintAll();
    benchmark::Shutdown();
    return 0;
}
