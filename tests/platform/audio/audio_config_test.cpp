// Reading the configuration: good items kept, each broken one reported and skipped.
#include "platform/audio/audio_config.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Keeps the order of the items, so comparing the result checks both which items were kept and
// their sequence.
std::vector<std::string> Names(const AudioConfig& c) {
    std::vector<std::string> out;
    for (auto& i : c.items) out.push_back(i.name);
    return out;
}

TEST(AudioConfig, ReadsItemsInFileOrder) {
    auto c = ParseAudioConfig(R"({"items": [
        {"name": "btn_click", "path": "audio/btn_click", "category": "FX", "loop": false},
        {"name": "bgm_game", "path": "audio/bgm_game", "category": "BGM", "loop": true}]})");
    EXPECT_TRUE(c.problems.empty());
    // Fatal on a mismatch, because the lines below index the first two items.
    ASSERT_EQ(Names(c), (std::vector<std::string>{"btn_click", "bgm_game"}));
    EXPECT_EQ(c.items[1].path, "audio/bgm_game");
    EXPECT_EQ(c.items[1].category, "BGM");
    EXPECT_TRUE(c.items[1].loop);
    EXPECT_FALSE(c.items[0].loop);
}

// Each row gives a text, the names that must survive and the number of problems reported. Every
// row holds exactly one fault, so parsing must neither miss it nor report it twice.
TEST(AudioConfig, BrokenInputsKeepWhatIsReadable) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> kept;
        size_t problems;
    };
    // The first four texts are wrong as a whole and keep nothing. The others have one bad item,
    // and a good neighbour stays: with [3, {"name": "a", ...}] the 3 is reported and "a" is kept.
    // Paths that are absolute, empty or climb out with ".." cost only their own item.
    const Case cases[] = {
        {"not JSON", "{items: [", {}, 1},
        {"no items", R"({"sounds": []})", {}, 1},
        {"items not a list", R"({"items": {}})", {}, 1},
        {"top level a list", R"([1, 2])", {}, 1},
        {"item not an object", R"({"items": [3, {"name": "a", "path": "p/a"}]})", {"a"}, 1},
        {"no name", R"({"items": [{"path": "p/a"}, {"name": "b", "path": "p/b"}]})", {"b"}, 1},
        {"name not a text", R"({"items": [{"name": 5, "path": "p/a"}]})", {}, 1},
        {"path leaves the folder", R"({"items": [{"name": "a", "path": "../a"}]})", {}, 1},
        {"absolute path", R"({"items": [{"name": "a", "path": "/etc/a"}]})", {}, 1},
        {"empty path", R"({"items": [{"name": "a", "path": ""}]})", {}, 1},
        {"repeated name",
         R"({"items": [{"name": "a", "path": "p/1"}, {"name": "a", "path": "p/2"}]})",
         {"a"},
         1},
    };
    for (auto& c : cases) {
        auto config = ParseAudioConfig(c.json);
        EXPECT_EQ(Names(config), c.kept) << c.name;
        EXPECT_EQ(config.problems.size(), c.problems) << c.name;
    }
}

// Path "p/1" shows that the first of two equal names wins, and the missing category becomes "FX".
// The number of problems is not checked here.
TEST(AudioConfig, RepeatedNameKeepsTheFirstAndMissingFieldsDefault) {
    auto c = ParseAudioConfig(
        R"({"items": [{"name": "a", "path": "p/1", "loop": "yes"}, {"name": "a", "path": "p/2"}]})");
    ASSERT_EQ(c.items.size(), 1u);
    EXPECT_EQ(c.items[0].path, "p/1");
    EXPECT_EQ(c.items[0].category, "FX");
    EXPECT_FALSE(c.items[0].loop) << "a loop flag that is not a bool is off";
}

}  // namespace
}  // namespace engine
