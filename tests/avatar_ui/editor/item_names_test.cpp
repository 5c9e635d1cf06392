// Sub menus built from small sets: each item stands for the sprite the menu lists, even when
// the picture shown for it carries a longer sprite name, and a menu of two groups counts its
// items across both for the purchase table's free places.
#include <fstream>

#include "avatar_ui/editor/ui_avatar_main_menu.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game_scenes.h"
#include "tests/avatar/edit/edit_fixture.h"

namespace item_names_test {
namespace {

using Path = Defines::eResourcePaths;
using eParts = Defines::eParts;

class ItemNames : public edit_test::EditFixture {
protected:
    // The full edit set's pants with menu pictures, the longer name first: "pants_001" is
    // also part of "thumb_body_003_pants_001".
    void AddPantsPictures() {
        const std::string file =
            (folder.path() / (std::string(edit_test::kFullSet) + ".asset.json")).string();
        nlohmann::json set;
        std::ifstream(file) >> set;
        nlohmann::json thumbs = nlohmann::json::array();
        for (const char* name : {"thumb_body_003_pants_001", "thumb_pants_001",
                                 "thumb_body_001_pants_003", "thumb_body_002_pants_003"}) {
            folder.WritePng(std::string("avatar/edit/thumb/") + name + ".png", 8, 8);
            thumbs.push_back(std::string("avatar/edit/thumb/") + name);
        }
        set["m_spriteParts"][static_cast<int>(Path::Pants)]["m_thumbnails"] = thumbs;
        folder.Write(std::string(edit_test::kFullSet) + ".asset.json", set.dump());
    }

    // A sub menu of the editor's own item buttons over `paths`, not yet initialised.
    UIAvatarSubMenu* SubMenu(Defines::eAvatarMenuType type, std::vector<Path> paths) {
        scenes::RegisterAvatarEditorTemplates(app);
        engine::BuildScope scope;
        engine::SceneObject* root = ui::CreateUIObject("submenu");
        engine::SceneObject* grid = ui::CreateUIObject("grid", root);
        UIAvatarSubMenu* menu = root->AddComponent<UIAvatarSubMenu>();
        menu->m_type = type;
        menu->m_root_child = ui::RectOf(grid);
        menu->m_item_template = {"prefabs/prefab_AvatarSubItem"};
        menu->m_res_paths = std::move(paths);
        return menu;
    }
};

TEST_F(ItemNames, TheSecondGroupCountsOnFromTheFirst) {
    // Socks then tights in one menu; the tights' first place is free, the rest rewarded.
    std::vector<assembly_test::FixtureSprite> sprites(std::begin(assembly_test::kSprites),
                                                      std::end(assembly_test::kSprites));
    for (const char* name : {"socks_001", "socks_002"})
        sprites.push_back({name, eParts::Socks, 8, 4, 0.5f, 0.5f});
    for (const char* name : {"tights_001", "tights_002"})
        sprites.push_back({name, eParts::Tights, 8, 12, 0.5f, 1.0f});
    folder.Write("tables/res_avatar_005_purchase.json",
                 R"({"Tights": {"video_type": 2, "count_free": 1}})");
    WriteResourceSet("res_avatar_005", "avatar/005/", sprites,
                     {{"m_txt_purchase_items", "tables/res_avatar_005_purchase"}});
    ASSERT_NE(OpenNew(5), nullptr);
    UIAvatarSubMenu* menu = SubMenu(Defines::eAvatarMenuType::Socks, {Path::Socks, Path::Tights});
    ASSERT_EQ(menu->InitSubMenu(), 4);

    std::vector<int> types;
    for (const auto& item : menu->Items()) types.push_back(item->m_video_type);
    // Counted within the tights alone, tights_001 would sit at place 0 and be free.
    EXPECT_EQ(types, (std::vector<int>{0, 0, 2, 2}));
    EXPECT_EQ(menu->GetParts(), (std::vector<eParts>{eParts::Socks, eParts::Tights}));
}

TEST_F(ItemNames, EachItemStandsForTheSpriteTheMenuLists) {
    AddPantsPictures();
    ASSERT_NE(OpenNew(2), nullptr);
    UIAvatarSubMenu* menu = SubMenu(Defines::eAvatarMenuType::Pants, {Path::Pants});
    ASSERT_EQ(menu->InitSubMenu(), 4);

    std::vector<std::string> names, pictures;
    for (const auto& item : menu->Items()) {
        ASSERT_TRUE(item);
        names.push_back(item->sceneObject()->name());
        pictures.push_back(item->m_img_obj->sprite->name());
        EXPECT_EQ(item->m_parts, eParts::Pants);
    }
    // The set lists its pants in this order (the fixture's sprite table).
    EXPECT_EQ(names, (std::vector<std::string>{"item_body_002_pants_003", "item_body_001_pants_003",
                                               "item_pants_001", "item_body_003_pants_001"}));
    EXPECT_EQ(pictures[1], "thumb_body_001_pants_003") << "each shows its own menu picture";
    EXPECT_EQ(menu->GetParts(), std::vector<eParts>{eParts::Pants});
}

}  // namespace
}  // namespace item_names_test
