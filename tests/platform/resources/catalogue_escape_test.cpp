// Paths from data and scripts must not reach outside the resource folder.
#include <fstream>

#include "catalogue_fixture.h"
#include "platform/resources/image_data.h"

using engine::ImageData;
using engine::TextAsset;

namespace testres {
namespace {

// Checks that the catalogue refuses a path ending up outside its resource folder and logs the
// refusal. The constructor puts real files in the sibling folder, so a refusal cannot pass for a
// plain miss, and one file inside as the control. The tests then try paths that leave by their own
// text, symlinks that leave on disk, and one symlink that stays within.
class EscapeTest : public CatalogueTest {
protected:
    EscapeTest() {
        std::ofstream(folder.outside() / "secret.txt") << "secret";
        std::ofstream(folder.outside() / "x.txt") << "outside";
        folder.Write("ok.txt", "inside");
    }
};

TEST_F(EscapeTest, PathsLeavingTheFolderAreRefusedEveryWay) {
    const std::string outsideAbsolute = (folder.outside() / "secret").string();
    const std::string cases[] = {"../outside/x",  "../outside/secret", "ok/../../outside/x",
                                 outsideAbsolute, "/etc/passwd",       "..\\outside\\x"};
    for (const auto& path : cases) {
        log->Clear();
        EXPECT_FALSE(catalogue->Load<TextAsset>(path)) << path;
        EXPECT_FALSE(catalogue->Exists(path)) << path;
        auto request = catalogue->LoadAsync<TextAsset>(path);
        app.Step();
        EXPECT_TRUE(request->isDone()) << path;
        EXPECT_FALSE(request->asset()) << path;
        // Three, because Load, Exists and LoadAsync each log their own refusal after the Clear.
        EXPECT_EQ(Errors({"'" + path + "' refused"}), 3) << path;
    }
}

TEST_F(EscapeTest, SymlinksThatResolveOutsideAreRefused) {
    folder.Symlink("linked.txt", folder.outside() / "secret.txt");
    folder.Symlink("dir", folder.outside());  // a folder link: dir/x.txt is outside too
    // The target is never created, so the refusal must come from where the link points, not from
    // what is there.
    folder.Symlink("dangling.txt", folder.outside() / "gone.txt");
    for (const std::string path : {"linked", "dir/x", "dangling"}) {
        log->Clear();
        EXPECT_FALSE(catalogue->Load<TextAsset>(path)) << path;
        EXPECT_FALSE(catalogue->Exists(path)) << path;
        // Both calls are refused, yet exactly one such line is expected from the pair.
        EXPECT_EQ(Errors({"'" + path + "' refused", "leaves the resource folder"}), 1) << path;
    }
}

TEST_F(EscapeTest, SymlinkOutsideIsRefusedOnTheWorkerToo) {
    folder.Symlink("far.txt", folder.outside() / "secret.txt");
    auto request = catalogue->LoadAsync<TextAsset>("far");
    // Lets the background decode finish first, so the single Step below is enough to complete the
    // request.
    catalogue->WaitForDecodes();
    app.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset());
    EXPECT_EQ(Errors({"'far' refused", "leaves the resource folder"}), 1);
}

TEST_F(EscapeTest, SymlinksWithinTheFolderAreFine) {
    folder.Symlink("alias.txt", folder.path() / "ok.txt");
    auto text = catalogue->Load<TextAsset>("alias");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "inside");
    EXPECT_EQ(text->name(), "alias");
}

}  // namespace
}  // namespace testres
