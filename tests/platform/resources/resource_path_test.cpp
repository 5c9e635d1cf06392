/*
 * Checks the two guards that keep resource paths within their folder. CheckResourcePath judges the
 * text alone and answers with a reason, empty when the path is fine. IsInsideFolder looks at real
 * files, so it can see what the text cannot show, such as a link that leads elsewhere.
 */
#include "platform/resources/resource_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "resource_folder.h"

using engine::CheckResourcePath;

namespace {

TEST(ResourcePath, PlainRelativePathsPass) {
    // Dots are refused only as a whole part, "." or "..", so names that merely begin or end with
    // them pass.
    for (const char* path : {"a", "ui/btn_ok", "Tavo.Setting", "loading/loading_01", "a/b.c/d",
                             "..a", "a..", "a/...b"}) {
        EXPECT_EQ(CheckResourcePath(path), "") << path;
    }
}

TEST(ResourcePath, PathsThatCouldLeaveTheFolderAreRefused) {
    struct Case {
        // A std::string rather than a C string, because the last row contains a NUL. Its length of
        // 13 is given explicitly; without it the path would end at "ui/x" and pass.
        std::string path;
        const char* why;
    };
    const Case cases[] = {
        {"", "empty path"},
        {"/etc/passwd", "absolute path"},
        {"../x", "relative path part"},
        {"ui/../../x", "relative path part"},
        {"ui/..", "relative path part"},
        {"./x", "relative path part"},
        {"ui/./x", "relative path part"},
        {"ui\\..\\x", "backslash in path"},
        {"C:/x", "colon in path"},
        {"ui//x", "empty path part"},
        {"ui/", "empty path part"},
        {std::string("ui/x\0/../../y", 13), "NUL in path"},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckResourcePath(c.path), c.why) << c.path;
}

TEST(ResourcePath, InsideFolderComparesWholePartsAndResolvesLinks) {
    testres::ResourceFolder folder;
    // The temporary directory may itself be reached through a link, so the root is resolved before
    // it is compared with resolved files.
    auto root = std::filesystem::canonical(folder.path());
    folder.Write("in.txt", "x");
    // A sibling whose name starts with the root's name is still outside.
    auto sibling = root.parent_path() / (root.filename().string() + "2");
    // Lies under the same base directory as the root, so the folder's destructor removes it as
    // well.
    std::filesystem::create_directories(sibling);
    std::ofstream(sibling / "f.txt") << "x";
    std::ofstream(folder.outside() / "secret.txt") << "x";
    folder.Symlink("link.txt", folder.outside() / "secret.txt");
    folder.Symlink("alias.txt", root / "in.txt");

    EXPECT_TRUE(engine::IsInsideFolder(root, root / "in.txt"));
    EXPECT_TRUE(engine::IsInsideFolder(root, root / "alias.txt"));
    EXPECT_FALSE(engine::IsInsideFolder(root, sibling / "f.txt"));
    EXPECT_FALSE(engine::IsInsideFolder(root, root / "link.txt"));
    // The root is not inside itself, and in the next check a file that does not exist is not
    // inside either.
    EXPECT_FALSE(engine::IsInsideFolder(root, root));
    EXPECT_FALSE(engine::IsInsideFolder(root, root / "missing.txt"));
}

}  // namespace
