#pragma once
// The town screen on a tiny resource folder: towns 1 to 5 exist (town 6 is named but has no
// set), a real world manager over a town root, the screen and the town menu with list buttons
// for towns 1 to 6 and both arrows, an in-memory store, the waiting indicator's template, and
// stand-ins for the sticker panel and the object controls that note what they are told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/storage/memory_pref_store.h"
#include "platform/ui/button.h"
#include "tests/support/resource_folder.h"
#include "world/data/world_resources.h"
#include "world/manager/world_manager.h"
#include "world/screen/button_scroll_world_main_item.h"
#include "world/screen/button_town_arrows.h"
#include "world/screen/ui_world_main_menu.h"
#include "world/screen/ui_world_manager.h"

namespace screentest {

using Town = Defines::eWorldMenuType;
using Mode = UIWorldManager::ScreenMode;
using State = UIWorldMainMenu::eLoadingState;

class FakeStickerPanel : public IWorldStickerPanel {
public:
    bool hasItems = true;
    bool enabled = false;
    std::vector<std::string> calls;  // "build world_002", "show", "hide", ...

    void BuildMenus(Town type) override { calls.push_back("build " + Name(type)); }
    void SetSubMenu(Town type) override { calls.push_back("set " + Name(type)); }
    void SetEnableSubMenus(bool enable) override { enabled = enable; }
    bool ShowSubMenus() override {
        calls.push_back("show");
        return enabled && hasItems;
    }
    bool HideSubMenus() override {
        calls.push_back("hide");
        return hasItems;
    }
    static std::string Name(Town t) { return std::string(Defines::ToString(t)); }
};

class FakeControlPanel : public IWorldControlPanel {
public:
    std::vector<WorldObject*> targets;
    void SetControls(WorldObject* target) override { targets.push_back(target); }
};

class WorldScreen : public ::testing::Test {
protected:
    WorldScreen();
    ~WorldScreen() override;

    // Builds the town and its screen; `active` are the reachable towns.
    void Build(std::vector<Town> active, Town start = Town::world_001);
    // Destroys the screen and the town (leaving the scene), then a frame frees them.
    void Leave();
    // Frames until the town menu is no longer loading (at most `frames`).
    void StepUntilLoaded(int frames = 30);
    // The remembered town as stored in the preference store; -1 without a stored table.
    int StoredTown() const;
    void StoreTown(int town);
    bool Shown(const engine::Ref<engine::SceneObject>& o) const { return o && o->activeSelf(); }
    bool ArrowShown(ButtonTownArrow* arrow) const;
    bool WaitingShown() const;
    // The list buttons shown, in sibling order.
    std::vector<std::string> ShownTownButtons() const;
    // A placed object under the town root, as the world object template makes one.
    WorldObject* PlaceObject(const std::string& name);

    testsupport::ResourceFolder folder;  // first: removed after the App is gone
    engine::App app;
    engine::PrefStore& store =
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    engine::ResourceCatalogue* catalogue = nullptr;

    std::shared_ptr<FakeStickerPanel> panel = std::make_shared<FakeStickerPanel>();
    std::shared_ptr<FakeControlPanel> controls = std::make_shared<FakeControlPanel>();
    engine::SceneObject* townObject = nullptr;
    engine::SceneObject* townRoot = nullptr;
    engine::SceneObject* screenObject = nullptr;
    WorldManager* world = nullptr;
    UIWorldManager* screen = nullptr;
    UIWorldMainMenu* menu = nullptr;
    ButtonPrevTown* prev = nullptr;
    ButtonNextTown* next = nullptr;
    engine::SceneObject* list = nullptr;
};

}  // namespace screentest
