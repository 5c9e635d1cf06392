// Sharing writes the file and records subject, text and file; a share of a missing file is
// refused without a record.
#include "platform/services/share.h"

#include "services_fixture.h"

using namespace services_test;

namespace {

// Takes the share service through its two steps, writing a file and then sending a request that
// names it, and reads back what reached the disk. Accepted shares are added to one JSON-lines
// file, whose absence proves that a share left no record. `records()` can be used while the
// members are initialised because `temp` belongs to the base class, which is built first.
class ShareTest : public ServicesTest {
protected:
    fs::path records() const { return temp.path() / "data" / "shares.jsonl"; }
    engine::Share& share = app.Add(std::make_unique<engine::Share>(records()));
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4, 5};
};

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ShareTest, WritesTheFileAndRecordsTheShare) {
    const fs::path file = temp.path() / "cache" / "shared img.png";
    // The `cache` folder does not exist yet, so writing the file has to create it.
    ASSERT_TRUE(share.WriteFile(file, bytes));
    EXPECT_EQ(ReadAll(file), bytes);
    ASSERT_TRUE(share.Send(engine::ShareRequest{}
                               .AddFile(file)
                               .SetSubject("Tavo Town")
                               .SetText("https://example.org/app")));

    const std::vector<json> lines = ReadJsonLines(records());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["subject"], "Tavo Town");
    EXPECT_EQ(lines[0]["text"], "https://example.org/app");
    // Files are stored as an array of path strings even when there is one.
    EXPECT_EQ(lines[0]["files"], json::array({file.string()}));
}

TEST_F(ShareTest, RewritingReplacesTheFileAndEachShareAddsALine) {
    const fs::path file = temp.path() / "cache" / "shared img.png";
    ASSERT_TRUE(share.WriteFile(file, bytes));
    ASSERT_TRUE(share.Send(engine::ShareRequest{}.AddFile(file).SetSubject("one")));
    // Two bytes over five: if the old file were not cut, its last three bytes would still be
    // there.
    const std::vector<std::uint8_t> shorter{9, 9};
    ASSERT_TRUE(share.WriteFile(file, shorter));
    ASSERT_TRUE(share.Send(engine::ShareRequest{}.AddFile(file).SetSubject("two")));
    EXPECT_EQ(ReadAll(file), shorter);
    // A single name also rules out a helper file left beside the target.
    EXPECT_EQ(Listing(file.parent_path()), std::vector<std::string>{"shared img.png"});
    const std::vector<json> lines = ReadJsonLines(records());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["subject"], "two");
}

TEST_F(ShareTest, MissingFileIsRefusedWithoutARecord) {
    EXPECT_FALSE(share.Send(engine::ShareRequest{}.AddFile(temp.path() / "nothing.png")));
    // Neither building the service nor a refused share may create the record file.
    EXPECT_FALSE(fs::exists(records()));
}

TEST_F(ShareTest, FileThatCannotBeWrittenIsReported) {
    // A plain file where the folder should be.
    std::ofstream(temp.path() / "blocked") << "x";
    // No folder can be made where a file stands, and the failure has to come back as `false`, not
    // as an exception.
    EXPECT_FALSE(share.WriteFile(temp.path() / "blocked" / "shared img.png", bytes));
}

}  // namespace
