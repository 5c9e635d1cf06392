// The purchase table: which menu items an advert unlocks, and the authoring template.
#include <gtest/gtest.h>

#include <memory>

#include "avatar/data/avatar_resources.h"
#include "avatar/data/table_purchase_items.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "tests/support/resource_folder.h"

namespace {

class PurchaseTable : public ::testing::Test {
protected:
    PurchaseTable() {
        app.log().SetEnabled(false);
        app.log().AddSink(log, true);
    }
    // A set whose only authored field is its purchase table text (none: no table).
    static AvatarResources SetWithTable(const char* text) {
        AvatarResources set;
        if (text) set.m_txt_purchase_items = std::make_shared<engine::TextAsset>(text);
        set.SetPath("res_avatar_001");
        set.Init();
        return set;
    }

    engine::App app;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

constexpr const char* kTable = R"({
    "Hair": {"video_type": 2, "count_free": 3},
    "hair_005": {"video_type": 1, "count_free": 0},
    "pants_001": {"video_type": 1, "count_free": 0},
    "Eye": {"video_type": 1, "count_free": -1},
    "Mouth": {"video_type": 2, "count_free": -2},
    "Nose": {"video_type": 1, "count_free": 0},
    "Ear": {"video_type": 2, "count_free": -3},
    "Shoes": {"video_type": 0, "count_free": 0},
    "Coat": {"video_type": 5},
    "xyz_001": {"video_type": 2, "count_free": 0}
})";

TEST_F(PurchaseTable, VideoTypeByOwnRowThenSlotRowAndItsFreePositions) {
    AvatarResources set = SetWithTable(kTable);
    struct Case {
        const char* sprite;
        int count;
        int videoType;
    };
    const Case cases[] = {
        // Slot row, the first three free.
        {"hair_001", 0, 0},
        {"hair_002", 1, 0},
        {"hair_003", 2, 0},
        {"hair_004", 3, 2},
        {"hair_009", 40, 2},
        {"hair_001", -1, 0},
        // An own row governs alone, whatever the position.
        {"hair_005", 0, 1},
        {"hair_005", 3, 1},
        // Rows are shared across body types.
        {"body_002_pants_001", 0, 1},
        {"body_003_pants_001", 7, 1},
        {"pants_001", 0, 1},
        // No own row and no slot row: free.
        {"body_002_pants_002", 9, 0},
        {"shirt_001", 9, 0},
        // -1: even positions free.
        {"eye_001", 0, 0},
        {"eye_001", 2, 0},
        {"eye_001", 4, 0},
        {"eye_001", 1, 1},
        {"eye_001", 3, 1},
        {"eye_001", -1, 1},
        {"eye_001", -2, 0},
        // -2: odd positions free; -1 is not odd here.
        {"mouth_001", 1, 0},
        {"mouth_001", 3, 0},
        {"mouth_001", 5, 0},
        {"mouth_001", 0, 2},
        {"mouth_001", 2, 2},
        {"mouth_001", -1, 2},
        {"mouth_001", -3, 2},
        // 0 and values below -2: nothing free.
        {"nose_001", 0, 1},
        {"nose_001", 5, 1},
        {"ear_001", 0, 2},
        {"ear_001", 1, 2},
        // A slot row may itself say free; other types come back as written.
        {"shoes_001", 4, 0},
        {"coat_001", 0, 5},
        // A name of no slot is free even with a row.
        {"xyz_001", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set.SpriteNameToVideoType(c.sprite, c.count), c.videoType)
            << c.sprite << " at " << c.count;
    }
}

TEST_F(PurchaseTable, WithoutAReadableTableEverythingIsFree) {
    struct Case {
        const char* text;
        bool logged;
    };
    const Case cases[] = {
        {nullptr, false},   {"", true},
        {"not json", true}, {R"({"Hair": 3})", true},  // a row that is not a row
        {"[1, 2]", true},   {"null", true},
    };
    for (const Case& c : cases) {
        log->Clear();
        AvatarResources set = SetWithTable(c.text);
        EXPECT_EQ(set.SpriteNameToVideoType("hair_004", 3), 0) << (c.text ? c.text : "<none>");
        EXPECT_EQ(log->Count("failed load table purchase items"), c.logged ? 1 : 0)
            << (c.text ? c.text : "<none>");
    }
}

TEST_F(PurchaseTable, ClearDropsTheTableAndInitLoadsItAgain) {
    AvatarResources set = SetWithTable(kTable);
    ASSERT_EQ(set.SpriteNameToVideoType("hair_004", 3), 2);
    set.Clear();
    EXPECT_EQ(set.SpriteNameToVideoType("hair_004", 3), 0);
    set.Init();
    EXPECT_EQ(set.SpriteNameToVideoType("hair_004", 3), 2);
}

TEST_F(PurchaseTable, RowsReadWithDefaultsForMissingMembers) {
    TablePurchaseItems holder;
    auto* table = holder.Load(std::string(R"({"pants_001":{"video_type":1},"Hair":{}})"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(holder.Instance(), table);
    EXPECT_EQ(table->at("pants_001").video_type, 1);
    EXPECT_EQ(table->at("pants_001").count_free, 0);
    EXPECT_EQ(table->at("Hair").video_type, 0);
    EXPECT_EQ(Tavokit::ToJsonText(table->at("pants_001")), R"({"video_type":1,"count_free":0})");
}

TEST_F(PurchaseTable, TemplateFileHoldsOneEmptyRowPrettyPrinted) {
    testsupport::ResourceFolder folder;
    const std::string out = (folder.path() / "tables").string();
    TablePurchaseItems().CreateJsonFile(out);
    const std::string expected =
        "{\n"
        "    \"filename\" : \n"
        "    {\n"
        "        \"video_type\" : 0,        \n"
        "        \"count_free\" : 0\n"
        "    }\n"
        "}";
    EXPECT_EQ(folder.Read("tables/TablePurchaseItems.txt"), expected);
    TablePurchaseItems holder;
    auto* table = holder.Load(folder.Read("tables/TablePurchaseItems.txt"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ(table->at("filename").video_type, 0);
}

}  // namespace
