// Gallery saves go into <pictures>/<album>/ under the first free number, only with permission,
// only as PNGs and only under plain names.
#include "platform/services/gallery.h"

#include "services_fixture.h"

using namespace services_test;

namespace {

// Runs the gallery service on a real temporary folder and judges it by what lies on disk
// afterwards. The fixture points the service at a `Pictures` folder that does not exist at the
// start, so a test can tell whether a call created anything. Saves that should work are checked by
// returned path, written bytes or album listing. Calls that should be turned away get an output
// path filled with a marker, which must come back empty. The reservation tests take the two-step
// route instead, where the caller claims a path and later releases it.
const std::vector<std::uint8_t> kPng{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0};
const char* kAlbum = "Tavo Town Captures";
// The number replaces `{0}`, so number 1 gives `Tavo Town_Capture1_2024-05-01_09-03-07.png`. The
// time is plain text here, which leaves the number as the one part that can tell two saves apart.
const char* kPattern = "Tavo Town_Capture{0}_2024-05-01_09-03-07.png";

class GalleryTest : public ServicesTest {
protected:
    // Permission is fixed when the gallery is built, so a test picks it here. The app takes
    // ownership, and the returned reference is good for as long as the app keeps the service.
    engine::Gallery& Make(bool granted) {
        return app.Add(std::make_unique<engine::Gallery>(temp.path() / "Pictures", granted));
    }
    fs::path album() const { return temp.path() / "Pictures" / kAlbum; }
    // Can be called again for the same album, since `create_directories` accepts a folder that
    // exists. The stream is a temporary that closes at the end of its statement, so the text is on
    // disk before the gallery looks. The content differs from `kPng`, which makes an overwrite
    // visible.
    void Touch(const std::string& name) {
        fs::create_directories(album());
        std::ofstream(album() / name) << "old";
    }
};

// `existing` and `expected` are bare file names inside the album; the test joins them with
// `album()`.
struct NumberCase {
    const char* name;
    std::vector<std::string> existing;
    std::string expected;
};

class FirstFreeNumber : public GalleryTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(FirstFreeNumber, FillsTheNameWithTheFirstUnusedNumber) {
    for (const std::string& n : GetParam().existing) Touch(n);
    engine::Gallery& gallery = Make(true);
    fs::path saved;
    EXPECT_EQ(gallery.SaveImageToGallery(kPng, kAlbum, kPattern, &saved),
              engine::GalleryPermission::Granted);
    EXPECT_EQ(saved, album() / GetParam().expected);
    // Binary mode matters because `kPng` holds 0x0d 0x0a, a pair that text mode may change on some
    // platforms.
    std::ifstream in(saved, std::ios::binary);
    std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, kPng);
    // Files that were there are untouched.
    for (const std::string& n : GetParam().existing) {
        std::ifstream old(album() / n);
        std::string text;
        old >> text;
        EXPECT_EQ(text, "old") << n;
    }
}

// `IntoAGap` separates the first free number from other ways of counting: with 1 and 3 taken the
// answer is 2, while highest plus one would give 4 and files plus one would give 3. In
// `OtherNamesDoNotCount` a 1 under another date leaves 1 free, because the whole filled-in name
// has to match.
INSTANTIATE_TEST_SUITE_P(
    Albums, FirstFreeNumber,
    ::testing::Values(NumberCase{"EmptyAlbum", {}, "Tavo Town_Capture1_2024-05-01_09-03-07.png"},
                      NumberCase{"AfterTwo",
                                 {"Tavo Town_Capture1_2024-05-01_09-03-07.png",
                                  "Tavo Town_Capture2_2024-05-01_09-03-07.png"},
                                 "Tavo Town_Capture3_2024-05-01_09-03-07.png"},
                      NumberCase{"IntoAGap",
                                 {"Tavo Town_Capture1_2024-05-01_09-03-07.png",
                                  "Tavo Town_Capture3_2024-05-01_09-03-07.png"},
                                 "Tavo Town_Capture2_2024-05-01_09-03-07.png"},
                      NumberCase{"OtherNamesDoNotCount",
                                 {"Tavo Town_Capture1_2024-05-02_10-00-00.png"},
                                 "Tavo Town_Capture1_2024-05-01_09-03-07.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryTest, TwoSavesOfTheSameSecondGetTwoFiles) {
    engine::Gallery& gallery = Make(true);
    gallery.SaveImageToGallery(kPng, kAlbum, kPattern);
    gallery.SaveImageToGallery(kPng, kAlbum, kPattern);
    // `Listing` sorts the names, so the comparison does not depend on directory order. Two entries
    // also show that the second save did not replace the first.
    EXPECT_EQ(Listing(album()),
              (std::vector<std::string>{"Tavo Town_Capture1_2024-05-01_09-03-07.png",
                                        "Tavo Town_Capture2_2024-05-01_09-03-07.png"}));
}

// A caller that writes the file itself holds the number until it is done with it, so two
// saves under way at once never aim at the same file.
TEST_F(GalleryTest, AReservedNumberIsSkippedUntilReleased) {
    engine::Gallery& gallery = Make(true);
    fs::path first, second, again;
    EXPECT_EQ(gallery.ReserveImageFile(kAlbum, kPattern, first), engine::GalleryPermission::Granted);
    gallery.ReserveImageFile(kAlbum, kPattern, second);
    EXPECT_EQ(first.filename(), "Tavo Town_Capture1_2024-05-01_09-03-07.png");
    // No file exists yet, so the skipped number can come from nothing on disk: the gallery itself
    // has to remember the reservation.
    EXPECT_EQ(second.filename(), "Tavo Town_Capture2_2024-05-01_09-03-07.png");
    EXPECT_TRUE(Listing(album()).empty());  // reserving writes no file
    // Nothing was written under number 1, so once the reservation is gone the search lands on 1
    // again although 2 is still held.
    gallery.ReleaseImageFile(first);
    gallery.ReserveImageFile(kAlbum, kPattern, again);
    EXPECT_EQ(again, first);
}

// A pictures "folder" that is a file: no album can be made there, and nothing is reserved.
TEST_F(GalleryTest, NoAlbumNoReservation) {
    std::ofstream(temp.path() / "Pictures") << "not a folder";
    engine::Gallery& gallery = Make(true);
    fs::path file = "untouched";
    // The result speaks of permission alone. A caller learns that no file was reserved from the
    // empty path, not from the return value.
    EXPECT_EQ(gallery.ReserveImageFile(kAlbum, kPattern, file), engine::GalleryPermission::Granted);
    EXPECT_TRUE(file.empty());
    fs::path denied = "untouched";
    // Built outside the app over the same blocked path, so the differing result comes from the
    // permission flag.
    engine::Gallery refused(temp.path() / "Pictures", false);
    EXPECT_EQ(refused.ReserveImageFile(kAlbum, kPattern, denied),
              engine::GalleryPermission::Denied);
    EXPECT_TRUE(denied.empty());
}

TEST_F(GalleryTest, DeniedPermissionWritesNothing) {
    engine::Gallery& gallery = Make(false);
    EXPECT_EQ(gallery.CheckPermission(), engine::GalleryPermission::Denied);
    EXPECT_EQ(gallery.RequestPermission(), engine::GalleryPermission::Denied);
    fs::path saved = "untouched";
    EXPECT_EQ(gallery.SaveImageToGallery(kPng, kAlbum, kPattern, &saved),
              engine::GalleryPermission::Denied);
    EXPECT_TRUE(saved.empty());
    // The check for permission has to come before the album is made, or a refused save would leave
    // an empty folder behind.
    EXPECT_FALSE(fs::exists(temp.path() / "Pictures"));
}

// The cases with a bad name carry `kPng`, and the cases with bad bytes carry a good name, so a
// refusal has one possible cause.
struct RefusedCase {
    const char* name;
    std::string album;
    std::string file;
    std::vector<std::uint8_t> bytes;
};

class RefusedSave : public GalleryTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSave, WritesNothingAnywhere) {
    const RefusedCase& c = GetParam();
    engine::Gallery& gallery = Make(true);
    fs::path saved = "untouched";
    // The result is left unread because permission is granted here; the refusal shows in the
    // cleared path.
    gallery.SaveImageToGallery(c.bytes, c.album, c.file, &saved);
    EXPECT_TRUE(saved.empty());
    // Nothing inside the pictures folder nor beside it.
    EXPECT_FALSE(fs::exists(temp.path() / "Pictures"));
    // Looks one level above `Pictures`, where escaping names would land. The album `..` resolves
    // to the temporary folder itself, and `../../x{0}.png` climbs out of the album and then out of
    // `Pictures` to the same place.
    EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedSave,
    ::testing::Values(RefusedCase{"AlbumLeavesThePictures", "..", "x{0}.png", kPng},
                      RefusedCase{"AlbumWithAFolder", "a/b", "x{0}.png", kPng},
                      RefusedCase{"FileClimbsOut", kAlbum, "../../x{0}.png", kPng},
                      RefusedCase{"FileIsAPath", kAlbum, "sub/x{0}.png", kPng},
                      RefusedCase{"EmptyFile", kAlbum, "", kPng},
                      RefusedCase{"EmptyAlbum", "", "x{0}.png", kPng},
                      RefusedCase{"NotAPng", kAlbum, "x{0}.png", {'G', 'I', 'F', '8', '9', 'a'}},
                      RefusedCase{"NoBytes", kAlbum, "x{0}.png", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
