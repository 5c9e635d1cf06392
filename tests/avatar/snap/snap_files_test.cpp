// Snapshot files: names, atomic replacement, the sprite cache across saves and deletes, and
// files that are not what they should be.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "avatar/snap/snapshot_file.h"
#include "tests/avatar/snap/snap_files_fixture.h"

namespace snaptest {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
// Alpha 200 rather than 255, so comparing a loaded pixel with this colour also checks that partial
// transparency survives the file.
constexpr Color32 kBlue{0, 0, 255, 200};

TEST_F(SnapFilesFixture, FileNamesFollowTheAid) {
    struct Case {
        std::int64_t aid;
        const char* name;
    };
    // Aid 0 takes the debug name, a negative aid keeps its minus sign, and the last aid is too
    // large for 32 bits, so a narrowed number would show in the name.
    const Case cases[] = {{12, "avatar_12.png"},
                          {0, "avatar_debug.png"},
                          {-3, "avatar_-3.png"},
                          {1700000000123, "avatar_1700000000123.png"}};
    for (const Case& c : cases) {
        log->Clear();
        ASSERT_TRUE(AvatarSnap::SavePNG(c.aid, *Solid(3, 2, kRed))) << c.aid;
        EXPECT_TRUE(fs::is_regular_file(fileOf(c.name))) << c.name;
        EXPECT_TRUE(log->Contains("Avatar Save to Snap - " + fileOf(c.name).string())) << c.name;
    }
    // Nothing but the snapshots themselves: no temporary left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(avatars()), fs::directory_iterator()), 4);
}

TEST_F(SnapFilesFixture, LoadedSpriteIsTheWholePictureAroundItsCentre) {
    auto tex = Solid(40, 30, kBlue);
    tex->SetPixel32(0, 0, kRed);  // lower-left stays lower-left through the file
    ASSERT_TRUE(AvatarSnap::SavePNG(5, *tex));

    auto sprite = AvatarSnap::LoadPNG(5);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 40);
    EXPECT_EQ(sprite->rect().height, 30);
    EXPECT_FLOAT_EQ(sprite->pivotNormalised().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pivotNormalised().y, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
    ASSERT_NE(sprite->texture2D(), nullptr);
    EXPECT_EQ(sprite->texture2D()->GetPixel32(0, 0), kRed);
    // The top-right corner of a 40 x 30 picture; with the red pixel at the opposite corner, a
    // flipped picture would fail.
    EXPECT_EQ(sprite->texture2D()->GetPixel32(39, 29), kBlue);
    // Cached: the same sprite again, without reading the file.
    EXPECT_EQ(AvatarSnap::LoadPNG(5), sprite);
    EXPECT_EQ(AvatarSnap::resourceCache().count(5), 1u);
}

TEST_F(SnapFilesFixture, SecondSaveIsWhatTheNextLoadReturns) {
    ASSERT_TRUE(AvatarSnap::SavePNG(3, *Solid(10, 10, kRed)));
    auto first = AvatarSnap::LoadPNG(3);
    ASSERT_NE(first, nullptr);

    ASSERT_TRUE(AvatarSnap::SavePNG(3, *Solid(12, 7, kBlue)));
    // Saving drops the cached sprite rather than replacing it, so the next load has to read the
    // new file.
    EXPECT_EQ(AvatarSnap::resourceCache().count(3), 0u);
    auto second = AvatarSnap::LoadPNG(3);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->rect().width, 12);
    EXPECT_EQ(second->texture2D()->GetPixel32(6, 3), kBlue);
}

// A failed load must not be remembered: a cached null could hide the picture that a later save
// writes.
TEST_F(SnapFilesFixture, MissingFileCachesNothingAndALaterSaveLoads) {
    EXPECT_EQ(AvatarSnap::LoadPNG(8), nullptr);
    EXPECT_EQ(AvatarSnap::resourceCache().count(8), 0u);
    ASSERT_TRUE(AvatarSnap::SavePNG(8, *Solid(4, 4, kRed)));
    auto sprite = AvatarSnap::LoadPNG(8);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture2D()->GetPixel32(1, 1), kRed);
}

TEST_F(SnapFilesFixture, DeleteRemovesFileAndCache) {
    ASSERT_TRUE(AvatarSnap::SavePNG(4, *Solid(4, 4, kRed)));
    ASSERT_NE(AvatarSnap::LoadPNG(4), nullptr);
    AvatarSnap::DeletePNG(4);
    EXPECT_FALSE(fs::exists(fileOf("avatar_4.png")));
    EXPECT_TRUE(log->Contains("DeletePNG - " + fileOf("avatar_4.png").string()));
    // Cached sprites are returned without looking at the disk, so getting none here shows that the
    // cache entry went too, not just the file.
    EXPECT_EQ(AvatarSnap::LoadPNG(4), nullptr);
}

TEST_F(SnapFilesFixture, DeleteWithoutFileLeavesTheCacheAlone) {
    ASSERT_TRUE(AvatarSnap::SavePNG(6, *Solid(4, 4, kRed)));
    auto cached = AvatarSnap::LoadPNG(6);
    ASSERT_NE(cached, nullptr);
    // Removed behind the cache's back. `DeletePNG` then finds no file, logs nothing and keeps the
    // entry, so the load below still returns the same sprite.
    fs::remove(fileOf("avatar_6.png"));
    AvatarSnap::DeletePNG(6);
    EXPECT_FALSE(log->Contains("DeletePNG - " + fileOf("avatar_6.png").string()));
    EXPECT_EQ(AvatarSnap::LoadPNG(6), cached);
}

// Aid 0 can be saved, under the debug name, but loading gives nothing even though the file exists,
// and deleting leaves that file in place.
TEST_F(SnapFilesFixture, AidZeroIsNeverLoadedOrDeleted) {
    ASSERT_TRUE(AvatarSnap::SavePNG(0, *Solid(4, 4, kRed)));
    EXPECT_EQ(AvatarSnap::LoadPNG(0), nullptr);
    AvatarSnap::DeletePNG(0);
    EXPECT_TRUE(fs::exists(fileOf("avatar_debug.png")));
}

TEST_F(SnapFilesFixture, SaveRefusesToBuildOverAFileWhereTheFolderBelongs) {
    fs::create_directories(avatars().parent_path());
    {
        // The inner block closes the stream, so the 12 bytes of text are on disk before the save
        // meets them and before their count is checked.
        std::ofstream blocker(avatars());
        blocker << "not a folder";
    }
    EXPECT_FALSE(AvatarSnap::SavePNG(9, *Solid(6, 6, kBlue)));
    EXPECT_TRUE(fs::is_regular_file(avatars()));
    EXPECT_EQ(ReadAll(avatars()).size(), 12u);
    EXPECT_FALSE(log->Contains("Avatar Save to Snap - " + fileOf("avatar_9.png").string()));
}

// A PNG signature and IHDR chunk claiming a picture larger than any we accept.
std::vector<std::uint8_t> HugeHeader() {
    // The length 13 covers the chunk's data only: two four-byte sizes and the five bytes appended
    // after them.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // Appends the highest byte first, as PNG stores its numbers: 20000 is 0x4E20 and becomes 00 00
    // 4E 20.
    auto be32 = [&](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) b.push_back(std::uint8_t(v >> s));
    };
    be32(20000);
    be32(20000);
    b.insert(b.end(), {8, 6, 0, 0, 0});
    // CRC-32 over type and data, so only the size is wrong with it.
    std::uint32_t crc = 0xffffffffu;
    // Index 12 skips the eight signature bytes and the four length bytes. The sum runs over the 17
    // bytes of type and data, and must be finished before its own four bytes are appended.
    for (size_t i = 12; i < b.size(); ++i) {
        crc ^= b[i];
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    be32(crc ^ 0xffffffffu);
    return b;
}

// Each kind of unusable file must load as null, stay out of the cache and move to a `.bad` name
// with its size unchanged. The original name is then free, which the save and load at the end of
// each round prove.
TEST_F(SnapFilesFixture, UnusableFilesLoadAsNoneAndAreKeptAside) {
    const std::vector<std::uint8_t> good = Solid(30, 20, kRed)->EncodeToPNG();
    ASSERT_FALSE(good.empty());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::uintmax_t growTo;  // 0: as written; else made sparse to this size
    };
    const Case cases[] = {
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2), 0},
        {"empty", {}, 0},
        {"not a png", {'h', 'e', 'l', 'l', 'o', ' ', 'p', 'n', 'g'}, 0},
        {"huge picture", HugeHeader(), 0},
        {"huge file", good, avatarsnap::kMaxSnapshotFileBytes + 1},
    };
    // Raised before use, so the cases run as aids 101 to 105, each with its own file, kept copy
    // and cache entry.
    std::int64_t aid = 100;
    for (const Case& c : cases) {
        ++aid;
        const std::string name = "avatar_" + std::to_string(aid) + ".png";
        WriteRaw(name, c.bytes);
        // The front of this file is still a valid PNG; being one byte over the limit is the only
        // thing wrong with it.
        if (c.growTo) fs::resize_file(fileOf(name), c.growTo);
        // Taken before the load, because the load moves the file away from this name.
        const std::uintmax_t size = fs::file_size(fileOf(name));

        EXPECT_EQ(AvatarSnap::LoadPNG(aid), nullptr) << c.name;
        EXPECT_EQ(AvatarSnap::resourceCache().count(aid), 0u) << c.name;
        // Kept, whole, beside the place a new save goes.
        ASSERT_TRUE(fs::exists(fileOf(name + ".bad"))) << c.name;
        EXPECT_EQ(fs::file_size(fileOf(name + ".bad")), size) << c.name;
        EXPECT_FALSE(fs::exists(fileOf(name))) << c.name;

        ASSERT_TRUE(AvatarSnap::SavePNG(aid, *Solid(2, 2, kBlue))) << c.name;
        auto sprite = AvatarSnap::LoadPNG(aid);
        ASSERT_NE(sprite, nullptr) << c.name;
        EXPECT_EQ(sprite->texture2D()->GetPixel32(0, 0), kBlue) << c.name;
    }
}

// The kept names count up: the first file stays in `.bad` with its three bytes, and the second,
// four bytes long, goes to `.bad-2`. Different lengths tell the two apart.
TEST_F(SnapFilesFixture, ASecondBadFileDoesNotReplaceTheFirstKeptOne) {
    WriteRaw("avatar_7.png", {'o', 'n', 'e'});
    EXPECT_EQ(AvatarSnap::LoadPNG(7), nullptr);
    WriteRaw("avatar_7.png", {'t', 'w', 'o', '!'});
    EXPECT_EQ(AvatarSnap::LoadPNG(7), nullptr);
    EXPECT_EQ(ReadAll(fileOf("avatar_7.png.bad")), (std::vector<std::uint8_t>{'o', 'n', 'e'}));
    EXPECT_EQ(fs::file_size(fileOf("avatar_7.png.bad-2")), 4u);
}

// Unlike an unreadable file, a folder is not moved aside by the load, and the delete leaves it
// too, so it is still under its own name at the end.
TEST_F(SnapFilesFixture, AFolderInPlaceOfTheFileIsNotAPicture) {
    fs::create_directories(fileOf("avatar_11.png"));
    EXPECT_EQ(AvatarSnap::LoadPNG(11), nullptr);
    AvatarSnap::DeletePNG(11);
    EXPECT_TRUE(fs::is_directory(fileOf("avatar_11.png")));  // not ours to remove
}

// Uses a bare app instead of the fixture, so no `Folders` are registered. The aid is 1 because 0
// would be turned away by load and delete anyway.
TEST(SnapFilesNoFoldersTest, WithoutADataFolderNothingIsWrittenOrFound) {
    engine::App app;
    auto tex = std::make_shared<Texture2D>(2, 2);
    EXPECT_FALSE(AvatarSnap::SavePNG(1, *tex));
    EXPECT_EQ(AvatarSnap::LoadPNG(1), nullptr);
    AvatarSnap::DeletePNG(1);  // nothing to do, and no crash
}

}  // namespace
}  // namespace snaptest
