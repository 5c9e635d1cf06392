// The town list's labels and button pictures: what is used, what is left out.
#include "world/data/town_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/app.h"
#include "platform/core/log.h"

namespace {

using Town = Defines::eWorldMenuType;

// The App's own log output is switched off and the capture sink takes the lines instead, so a test
// can count what Parse reports. GoogleTest builds a new fixture for each test, so lines do not
// carry over between tests.
class TownListText : public ::testing::Test {
protected:
    TownListText() {
        app.log().SetEnabled(false);
        app.log().AddSink(log, true);
    }
    engine::App app;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(TownListText, KeepsTheFilesOrderAndLeavesOutEntriesItCannotUse) {
    const TownList list = TownList::Parse(R"({"towns": [
        {"town": "world_002", "name": "Park", "button": "world/town_button_002"},
        {"town": "world_001", "name": "Home Street"},
        {"town": "world_002", "name": "Park again"},
        {"town": "world_021", "name": "Nowhere"},
        {"town": "none", "name": "None"},
        {"town": "world_003"},
        {"town": "world_004", "name": 4},
        7,
        {"town": "world_005", "name": "Beach", "button": "world/town_button_005"}]})");
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.entries()[0].town, Town::world_002);
    EXPECT_EQ(list.entries()[0].name, "Park");
    EXPECT_EQ(list.entries()[0].button, "world/town_button_002");
    EXPECT_EQ(list.entries()[1].town, Town::world_001);
    EXPECT_EQ(list.entries()[1].button, "");
    EXPECT_EQ(list.entries()[2].name, "Beach");
    ASSERT_NE(list.Find(Town::world_005), nullptr);
    EXPECT_EQ(list.Find(Town::world_005)->name, "Beach");
    EXPECT_EQ(list.Find(Town::world_003), nullptr);
    int errors = 0;
    for (const auto& line : log->lines()) errors += line.level == engine::LogLevel::Error;
    // One error for each dropped entry: the second world_002, the unknown world_021, none,
    // world_003 without a name, world_004 with a number as its name, and the bare 7. The missing
    // button of world_001 costs no error, it just reads back as empty.
    EXPECT_EQ(errors, 6);
}

TEST_F(TownListText, TextOfTheWrongShapeGivesAnEmptyList) {
    for (const char* text : {"", "[]", "{\"towns\": 3}", "{\"town\": []}", "{oops"}) {
        // Cleared per text, so the count of one below belongs to this text alone. Broken JSON and
        // valid JSON of the wrong shape both cost a single line.
        log->Clear();
        EXPECT_TRUE(TownList::Parse(text).entries().empty()) << text;
        EXPECT_EQ(log->lines().size(), 1u) << text;
    }
}

}  // namespace
