// Placed stickers in the real game: their ids, picking by what is drawn, the grab point of a
// drag, the recycle area, the limit of a town, mirroring and the layer button. The towns are
// seeded straight into the store; at 1280x720 one canvas unit is one screen pixel and the
// town's origin is the screen's centre, so a record's place says where to touch it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "platform/render/png_codec.h"
#include "platform/storage/sqlite_pref_store.h"

namespace world_objects_e2e {
namespace {

using e2e::FindInDump;
using e2e::Sandbox;
using Json = nlohmann::ordered_json;

// Seeding this one key is enough for a test, because a first run with no player data opens this
// town.
constexpr const char* kTown = "res_world_001";
// Passed to each run, since ScreenOf and the fixed touch places in the scripts hold only at this
// size.
constexpr const char* kSize = "--size 1280x720";
// It ends with a newline, so a test can append its own commands directly.
const char* kWaitForTown =
    "wait-until-object btn_avatar_mode 600\n"
    "wait-until-idle\n";

// Scale 1 and no turn are what ScreenOf counts on when it maps a texel to a pixel; y grows
// upwards, unlike on the screen.
Json Sticker(const std::string& sprite, float x, float y) {
    return {{"aid", 0},     {"spr_name", sprite}, {"x", x},   {"y", y},
            {"scale", 1.0}, {"ry", 0.0},          {"rz", 0.0}};
}

// A town table as the game writes it, holding `records` under ids 0, 1, 2, ...
void SeedTown(const Sandbox& box, const std::vector<Json>& records) {
    // Set to an object explicitly, as a default Json is null and a town seeded with no records
    // would then store null instead of {}.
    Json objects = Json::object();
    // The ordered Json keeps the ids in the order they are added, so "10" stays after "9", and a
    // later record is drawn over an earlier one.
    for (size_t i = 0; i < records.size(); ++i) objects[std::to_string(i)] = records[i];
    Json town = {
        {"worldObjects", objects}, {"wallpaper_back", ""}, {"CountWorldObject", records.size()}};
    // This store is closed when the function returns, before a test starts the game on the same
    // folder.
    engine::SqlitePrefStore store(box.data());
    store.SetString(kTown, town.dump());
}

// A missing key yields JSON null and unreadable text yields a discarded value, so neither throws
// here.
Json StoredTown(const Sandbox& box) {
    engine::SqlitePrefStore store(box.data());
    return Json::parse(store.GetString(kTown, "null"), nullptr, false);
}

// Sprite name by stored id, e.g. {"1": "tree_round", "2": "house_red"}.
Json SpritesById(const Json& town) {
    // Starting from an object makes a town without stickers compare equal to {}, not to null.
    // Ordered Json objects compare member by member in sequence, so an expectation also fixes the
    // order of the ids.
    Json out = Json::object();
    for (const auto& [id, record] : town["worldObjects"].items()) out[id] = record["spr_name"];
    return out;
}

// The town's placed objects in drawing order, as "name:sprite".
std::vector<std::string> Placed(const Json& tree) {
    std::vector<std::string> out;
    // Without a town_root in the dump the list is empty, which then differs from the expected
    // stickers.
    const Json* root = FindInDump(tree, "town_root");
    if (!root) return out;
    for (const Json& child : (*root)["children"]) {
        const Json* picture = FindInDump(child, "picture");
        // A child without a picture still gets an entry, with nothing after the colon, so it shows
        // up as a difference instead of vanishing.
        out.push_back(child["name"].get<std::string>() + ":" +
                      (picture ? picture->value("sprite", "") : ""));
    }
    return out;
}

// The count covers all runs made in the sandbox so far: two runs with one flip each give 2.
int Events(const Sandbox& box, const std::string& name) {
    int n = 0;
    for (const Json& r : box.Analytics()) n += r.value("name", "") == name;
    return n;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Four bytes a pixel, alpha last, row 0 on top: in a picture 10 wide, (2, 1) reads byte (1 *
    // 10 + 2) * 4 + 3 = 51. There is no range check, so the caller has to stay inside the picture.
    int Alpha(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
};

// A file that cannot be opened gives an empty vector, which the caller notices when it decodes or
// parses the bytes.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// A sticker of the first town as the game ships it: its own PNG, or its rectangle of the
// atlas page its settings name.
Picture Art(const std::string& sprite) {
    // The art is taken from the resources folder beside the game's executable, so the tests
    // measure the same pictures the game draws.
    const auto resources = std::filesystem::path(TAVOTOWN_PATH).parent_path() / "resources";
    const auto file = resources / "world" / "world_001" / sprite;
    Picture p;
    std::string error;
    if (std::filesystem::exists(file.string() + ".png")) {
        // Rows are asked for top first so that texel y grows downwards, as screen y does.
        EXPECT_TRUE(engine::DecodePNG(FileBytes(file.string() + ".png"), p.width, p.height, p.rgba,
                                      engine::RowOrder::TopFirst, error))
            << file << ": " << error;
        return p;
    }
    const auto settings = FileBytes(file.string() + ".sprite.json");
    const Json meta = Json::parse(settings.begin(), settings.end());
    Picture page;
    EXPECT_TRUE(
        engine::DecodePNG(FileBytes(resources / (meta.at("page").get<std::string>() + ".png")),
                          page.width, page.height, page.rgba, engine::RowOrder::TopFirst, error))
        << file << ": " << error;
    // The rectangle is x, y, width, height, used here with y counted from the top of the page.
    const int x = meta["rect"][0], y = meta["rect"][1];
    p.width = meta["rect"][2];
    p.height = meta["rect"][3];
    for (int row = 0; row < p.height; ++row) {
        // The page is wider than the sticker, so each row is cut out on its own. With a page 1024
        // wide and a rectangle at (10, 20), row 0 starts at byte (20 * 1024 + 10) * 4 = 81960.
        const auto from = page.rgba.begin() + (std::ptrdiff_t(y + row) * page.width + x) * 4;
        p.rgba.insert(p.rgba.end(), from, from + std::ptrdiff_t(p.width) * 4);
    }
    return p;
}

// Screen pixel of a record's texel (tx, ty) for an unturned sticker of scale 1.
struct Point {
    int x, y;
};
// The record's place is the sticker's middle, so half its size is taken off to reach the top left
// corner, and y is flipped. A 200x100 picture at (60, -60) has its corner at 640 + 60 - 100 = 600
// and 360 + 60 - 50 = 370.
Point ScreenOf(const Picture& art, float x, float y, int tx, int ty) {
    return {int(640 + x - art.width / 2.0f) + tx, int(360 - y - art.height / 2.0f) + ty};
}

// The house lies under the tree, whose top left corner (round crown, square picture) is clear.
const Json kHouse = Sticker("house_red", 0, 0);
// Its middle is at pixel (700, 420), right of and below the house's at (640, 360). SeedTown must
// get it after the house for it to lie on top.
const Json kTree = Sticker("tree_round", 60, -60);

// The first run shows the id given to a new sticker, 1 even in an empty town. The second run shows
// that loading numbers objects from 0 again.
TEST(PlacedStickers, APlacedStickerGetsIdOneAndComesBackAsTheFirstObject) {
    Sandbox box;
    SeedTown(box, {});
    auto run = box.Play(std::string(kWaitForTown) +
                            "tap-object btn_stickers_open\n"
                            "tap-object sticker_car_green\n"
                            "wait-until-idle\n"
                            "quit\n",
                        kSize);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json town = StoredTown(box);
    EXPECT_EQ(SpritesById(town), (Json{{"1", "car_green"}})) << town.dump();
    EXPECT_EQ(town["CountWorldObject"], 1);
    EXPECT_EQ(Events(box, "ACT_Spawn_WorldObject"), 1);

    run =
        box.Play(std::string(kWaitForTown) + "dump " + box.File("again.json") + "\nquit\n", kSize);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Placed(box.Json("again.json")), (std::vector<std::string>{"0000:car_green"}));
}

// The touch places are computed from the shipped pictures, so new art moves them along; the
// asserts stop the test if the art no longer offers such places.
TEST(PlacedStickers, ATouchPicksWhatIsDrawnThereAndBringsItToTheFront) {
    const Picture house = Art("house_red"), tree = Art("tree_round");
    ASSERT_FALSE(house.rgba.empty() || tree.rgba.empty());
    // The first texel down the tree's diagonal that is clear while the house under it is not.
    const Point treeAt = ScreenOf(tree, 60, -60, 0, 0), houseAt = ScreenOf(house, 0, 0, 0, 0);
    // A negative x means that no fitting texel has been found yet, and it also ends the search
    // once one is.
    Point corner{-1, -1};
    for (int t = 3; t < tree.width / 2 && corner.x < 0; ++t) {
        // The same screen pixel expressed as a texel of the house. If both pictures were 300x300,
        // the corners would lie 60 apart each way and tree texel (t, t) would cover house texel
        // (60 + t, 60 + t).
        const int hx = treeAt.x + t - houseAt.x, hy = treeAt.y + t - houseAt.y;
        if (hx < 0 || hy < 0 || hx >= house.width || hy >= house.height) continue;
        // Only fully clear over fully solid counts; a half transparent edge would leave the result
        // to the game's alpha threshold.
        if (tree.Alpha(t, t) == 0 && house.Alpha(hx, hy) == 255)
            corner = {treeAt.x + t, treeAt.y + t};
    }
    ASSERT_GE(corner.x, 0) << "the tree's corner is not clear over the house";
    const Point treeMiddle = ScreenOf(tree, 60, -60, tree.width / 2, tree.height / 2);
    ASSERT_EQ(tree.Alpha(tree.width / 2, tree.height / 2), 255);
    const Point houseOnly = ScreenOf(house, 0, 0, house.width / 2, 40);
    // The point has to be above the tree's top edge, or the tap could meet the tree's picture as
    // well.
    ASSERT_LT(houseOnly.y, treeAt.y);

    struct Case {
        const char* what;
        Point at;
        std::vector<std::string> order;
        Json stored;
    };
    // A picked sticker moves to the end and its new id is one above the highest of the others.
    // Picking the house (0) leaves the tree at 1 and makes the house 2; picking the tree (1)
    // leaves the house at 0, so the tree is 1 again.
    const Case cases[] = {
        {"the house where the tree is not",
         houseOnly,
         {"0001:tree_round", "0002:house_red"},
         {{"1", "tree_round"}, {"2", "house_red"}}},
        {"the tree's clear corner over the house",
         corner,
         {"0001:tree_round", "0002:house_red"},
         {{"1", "tree_round"}, {"2", "house_red"}}},
        {"the tree's middle",
         treeMiddle,
         {"0000:house_red", "0001:tree_round"},
         {{"0", "house_red"}, {"1", "tree_round"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A pick rewrites ids and order, so each case needs a newly seeded town.
        Sandbox box;
        SeedTown(box, {kHouse, kTree});
        auto run = box.Play(std::string(kWaitForTown) + "tap " + std::to_string(c.at.x) + " " +
                                std::to_string(c.at.y) + "\nwait-until-idle\ndump " +
                                box.File("tree.json") + "\nquit\n",
                            kSize);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Json tree = box.Json("tree.json");
        EXPECT_EQ(Placed(tree), c.order);
        EXPECT_EQ(SpritesById(StoredTown(box)), c.stored);
        const Json* panel = FindInDump(tree, "control_panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE((*panel)["active"].get<bool>()) << "the picked object is selected";
    }
}

TEST(PlacedStickers, ADragKeepsThePointWhereTheFingerTookHold) {
    Sandbox box;
    SeedTown(box, {Sticker("car_green", 0, 50)});
    // Taken 60 right of and 20 below the car's middle (640, 310), carried 200 left, 80 up.
    auto run = box.Play(std::string(kWaitForTown) +
                            "drag 700 330 500 250 20\n"
                            "wait-until-idle\n"
                            "quit\n",
                        kSize);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json town = StoredTown(box);
    ASSERT_EQ(SpritesById(town), (Json{{"1", "car_green"}})) << town.dump();  // picked: renumbered
    const Json record = town["worldObjects"]["1"];
    // The car moves by the finger's path: 0 - 200 = -200 and 50 + 80 = 130. Had its middle jumped
    // to the finger, it would lie at (500 - 640, 360 - 250) = (-140, 110).
    EXPECT_NEAR(record["x"].get<float>(), -200, 1.0f);
    EXPECT_NEAR(record["y"].get<float>(), 130, 1.0f);
}

// The drag is spelled out as press, move and release so that the state can be dumped while the
// finger is still down.
TEST(PlacedStickers, DroppedOnTheRecycleAreaAStickerShrinksVibratesOnceAndIsDeleted) {
    Sandbox box;
    SeedTown(box, {Sticker("car_green", 0, 50), Sticker("bench", -400, 0)});
    // Held over the area (its middle is 640, 610) for a while, off it, then on it and let go.
    auto run = box.Play(std::string(kWaitForTown) +
                            "press 640 310\nwait 2\nmove 640 450\nwait 2\nmove 640 610\n"
                            "wait 20\ndump " +
                            box.File("over.json") + "\nmove 640 300\nwait 20\ndump " +
                            box.File("off.json") +
                            "\nmove 640 610\nwait 20\nrelease\nwait-until-idle\ndump " +
                            box.File("dropped.json") + "\nquit\n",
                        kSize);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto pictureWidth = [](const Json& tree) {
        const Json* root = FindInDump(tree, "town_root");
        // The held sticker is the last child, because picking brought it to the front. A missing
        // picture gives -1, which cannot pass for the width 0 of a shrunk one.
        const Json* picture = root ? FindInDump(root->at("children").back(), "picture") : nullptr;
        return picture ? (*picture)["rect"][2].get<int>() : -1;
    };
    const Json over = box.Json("over.json"), off = box.Json("off.json");
    EXPECT_EQ(pictureWidth(over), 0) << "shrunk to nothing over the area";
    // The list grows over the whole run, so one entry after the long wait shows that staying over
    // the area does not pulse again.
    EXPECT_EQ(over["vibrator_pulses"], Json::array({10}));
    EXPECT_GT(pictureWidth(off), 200) << "back to its size off the area";
    EXPECT_EQ(off["vibrator_pulses"], Json::array({10}));
    const Json dropped = box.Json("dropped.json");
    EXPECT_EQ(dropped["vibrator_pulses"], Json::array({10, 10})) << "once each time it enters";
    // The bench was never picked, so it keeps the id 1 it was loaded with.
    EXPECT_EQ(Placed(dropped), (std::vector<std::string>{"0001:bench"}));
    const Json town = StoredTown(box);
    EXPECT_EQ(SpritesById(town), (Json{{"1", "bench"}})) << town.dump();
    EXPECT_EQ(town["CountWorldObject"], 1);
    EXPECT_EQ(Events(box, "ACT_Picking_Destroy"), 1);
}

TEST(PlacedStickers, AFullTownRefusesTheHundredAndFirstObject) {
    Sandbox box;
    std::vector<Json> hundred;
    // The places run from -500 to 490 in steps of 10, so no two records are the same.
    for (int i = 0; i < 100; ++i) hundred.push_back(Sticker("flower_pink", -500 + i * 10, -300));
    SeedTown(box, hundred);
    const Json before = StoredTown(box);
    auto run = box.Play(std::string(kWaitForTown) +
                            "tap-object btn_stickers_open\n"
                            "tap-object sticker_car_green\n"
                            "wait-until-object TavoMessageBox 60\n"
                            "expect txt_title text FAILED\n"
                            "expect txt_msg text The limit has been exceeded!\n"
                            "expect btn_cancel active false\n"
                            "tap-object btn_ok\n"
                            "wait-until-idle\n"
                            "dump " +
                            box.File("tree.json") + "\nquit\n",
                        kSize);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The whole records are compared in order, so a refused sticker may not replace, move or
    // renumber one already there.
    EXPECT_EQ(StoredTown(box)["worldObjects"], before["worldObjects"]);
    EXPECT_EQ(Placed(box.Json("tree.json")).size(), 100u);
    EXPECT_EQ(Events(box, "ACT_Spawn_WorldObject"), 0);
}

TEST(PlacedStickers, MirroredTwiceAStickerFacesAgainAndTheLayerButtonStoresIt) {
    Sandbox box;
    SeedTown(box, {kHouse, kTree});
    const Picture house = Art("house_red");
    const Point houseOnly = ScreenOf(house, 0, 0, house.width / 2, 40);
    // The point is on the house's vertical middle line, which mirroring leaves in place, so the
    // same tap also finds the house in the second run.
    const std::string tapHouse =
        "tap " + std::to_string(houseOnly.x) + " " + std::to_string(houseOnly.y) + "\n";
    auto run = box.Play(std::string(kWaitForTown) + tapHouse +
                            "wait-until-idle\ntap-object btn_flip\nwait-until-idle\nquit\n",
                        kSize);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Json town = StoredTown(box);
    ASSERT_EQ(SpritesById(town), (Json{{"1", "tree_round"}, {"2", "house_red"}})) << town.dump();
    // The house got id 2 when the tap picked it, so its turn is looked up there.
    EXPECT_NEAR(town["worldObjects"]["2"]["ry"].get<float>(), 180, 0.01f);

    // Reloaded (ids 0 and 1 again), the house is mirrored back and sent to the front once more.
    run = box.Play(std::string(kWaitForTown) + tapHouse +
                       "wait-until-idle\ntap-object btn_flip\nwait-until-idle\n"
                       "tap-object btn_layer\nwait-until-idle\ndump " +
                       box.File("tree.json") + "\nquit\n",
                   kSize);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    town = StoredTown(box);
    ASSERT_EQ(SpritesById(town), (Json{{"0", "tree_round"}, {"1", "house_red"}})) << town.dump();
    // The second flip has to bring the stored angle back to 0; 360 would look the same but fail
    // here.
    EXPECT_NEAR(town["worldObjects"]["1"]["ry"].get<float>(), 0, 0.01f);
    EXPECT_EQ(Placed(box.Json("tree.json")),
              (std::vector<std::string>{"0000:tree_round", "0001:house_red"}));
    EXPECT_EQ(Events(box, "ACT_Picking_Flip"), 2);
    EXPECT_EQ(Events(box, "ACT_Picking_Layer"), 1);
}

}  // namespace
}  // namespace world_objects_e2e
