// Where the folders land for each environment, and that they can be made.
#include "platform/storage/folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "storage_test_support.h"

using namespace engine;
using namespace storage_test;

namespace {

// Checks which paths Folders works out from a FolderEnvironment and an optional override, and then
// that EnsureExists can create them. Most tests pass the environment in as a plain value, so the
// machine's own settings stay out of the result; one test goes through the real process variables,
// with ScopedEnv restoring them. The pictures folder has the longest chain: the override, then the
// variable, then the desktop's user-dirs.dirs, then Pictures under the home folder.
struct PlaceCase {
    const char* name;
    FolderEnvironment env;
    // Both no value and an empty path select the environment's folders; only a non-empty path
    // overrides them.
    std::optional<fs::path> dataDir;
    fs::path data, cache, pictures;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class FoldersPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(FoldersPlaces, FollowTheEnvironmentAndTheOverride) {
    const auto& c = GetParam();
    Folders folders(c.env, c.dataDir);
    EXPECT_EQ(folders.persistentData(), c.data);
    EXPECT_EQ(folders.temporaryCache(), c.cache);
    EXPECT_EQ(folders.pictures(), c.pictures);
}

const FolderEnvironment kHomeOnly{.home = "/home/ann"};
const FolderEnvironment kAllSet{.home = "/home/ann",
                                .xdgDataHome = "/xdg/data",
                                .xdgCacheHome = "/xdg/cache",
                                .xdgConfigHome = "/xdg/config",
                                .xdgPicturesDir = "/xdg/pics"};

// Without an override, tavotown is appended to the data and cache bases but not to pictures:
// /xdg/data becomes /xdg/data/tavotown, while /xdg/pics stays as it is. With /runs/one the three
// folders sit directly below it, without that name, even when all the XDG variables are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoldersPlaces,
    testing::Values(
        PlaceCase{"HomeDefaults", kHomeOnly, std::nullopt, "/home/ann/.local/share/tavotown",
                  "/home/ann/.cache/tavotown", "/home/ann/Pictures"},
        PlaceCase{"XdgVariables", kAllSet, std::nullopt, "/xdg/data/tavotown",
                  "/xdg/cache/tavotown", "/xdg/pics"},
        // Relative values would move with the working directory; the XDG rules ignore them.
        PlaceCase{"RelativeXdgIgnored",
                  {.home = "/home/ann",
                   .xdgDataHome = "rel/data",
                   .xdgCacheHome = "rel/cache",
                   .xdgPicturesDir = "rel/pics"},
                  std::nullopt,
                  "/home/ann/.local/share/tavotown",
                  "/home/ann/.cache/tavotown",
                  "/home/ann/Pictures"},
        PlaceCase{"OverridePutsAllUnderIt", kAllSet, fs::path("/runs/one"), "/runs/one/data",
                  "/runs/one/cache", "/runs/one/pictures"},
        PlaceCase{"OverrideIsNormalised", kHomeOnly, fs::path("/runs/./two/"), "/runs/two/data",
                  "/runs/two/cache", "/runs/two/pictures"},
        PlaceCase{"EmptyOverrideMeansNone", kHomeOnly, fs::path(""),
                  "/home/ann/.local/share/tavotown", "/home/ann/.cache/tavotown",
                  "/home/ann/Pictures"}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(Folders, RelativeOverrideIsFixedToTheStartingFolder) {
    Folders folders(kHomeOnly, fs::path("runs/three"));
    // Taken from the working directory at this moment, so it must not change between the
    // constructor and this line.
    fs::path expected = fs::current_path() / "runs" / "three";
    EXPECT_EQ(folders.persistentData(), expected / "data");
    EXPECT_EQ(folders.pictures(), expected / "pictures");
}

// The desktop's own pictures folder (user-dirs.dirs) when the variable is not set.
struct UserDirsCase {
    const char* name;
    std::string fileText;
    // Joined to the test's own home folder, so Bilder stands for home/Bilder and the default shows
    // up as Pictures.
    const char* expectedUnderHome;
};
void PrintTo(const UserDirsCase& c, std::ostream* os) {
    *os << c.name;
}

class FoldersUserDirs : public testing::TestWithParam<UserDirsCase> {};

TEST_P(FoldersUserDirs, PicturesFromTheDesktopSettings) {
    TempFolder folder;
    fs::path home = folder.path() / "home";
    // Kept outside home, so the settings file can be found only through xdgConfigHome.
    fs::path config = folder.path() / "config";
    fs::create_directories(config);
    WriteBytes(config / "user-dirs.dirs", Bytes(GetParam().fileText));
    // xdgPicturesDir stays unset here, because a value there would win over the file.
    FolderEnvironment env{.home = home.string(), .xdgConfigHome = config.string()};
    Folders folders(env, std::nullopt);
    EXPECT_EQ(folders.pictures(), home / GetParam().expectedUnderHome);
}

// A line counts only if the name matches in full and the value is quoted and either starts with
// $HOME/ or is absolute. A bare $HOME/ would make the home folder itself the pictures folder, so
// it leads to the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoldersUserDirs,
    testing::Values(
        UserDirsCase{"HomeRelative",
                     "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                     "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                     "Bilder"},
        UserDirsCase{"SwitchedOffMeansDefault", "XDG_PICTURES_DIR=\"$HOME/\"\n", "Pictures"},
        UserDirsCase{"UnquotedIsIgnored", "XDG_PICTURES_DIR=$HOME/Fotos\n", "Pictures"},
        UserDirsCase{"OtherVariablesIgnored", "XDG_PICTURES_DIR_OLD=\"$HOME/Old\"\n", "Pictures"},
        UserDirsCase{"RelativeIsIgnored", "XDG_PICTURES_DIR=\"Fotos\"\n", "Pictures"}),
    [](const testing::TestParamInfo<UserDirsCase>& info) { return info.param.name; });

TEST(Folders, UserDirsAbsoluteValueAndVariablePrecedence) {
    TempFolder folder;
    fs::path config = folder.path() / "config";
    fs::create_directories(config);
    WriteBytes(config / "user-dirs.dirs", Bytes("XDG_PICTURES_DIR=\"/media/photos\"\n"));
    FolderEnvironment env{.home = "/home/ann", .xdgConfigHome = config.string()};
    EXPECT_EQ(Folders(env, std::nullopt).pictures(), "/media/photos");
    // The settings file is still in place, so the changed result comes from the variable alone.
    env.xdgPicturesDir = "/xdg/pics";
    EXPECT_EQ(Folders(env, std::nullopt).pictures(), "/xdg/pics");
}

// Sets variables for one test and puts the old values back.
class ScopedEnv {
public:
    void Set(const char* name, const std::string& value) {
        const char* old = getenv(name);
        // Copies the old text before setenv can invalidate the pointer from getenv. No value
        // records a variable that was unset, which differs from one set to an empty text.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // Goes backwards so that a name set twice ends with its first value: if /a was replaced by
        // /b and then /c, the saved values are /a, /b, and restoring /b before /a leaves /a.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first, it->second->c_str(), 1);
            } else {
                unsetenv(it->first);
            }
        }
    }

private:
    // The names are held as bare pointers and must outlive this object; the string literals passed
    // here do.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Folders, DefaultConstructorReadsTheProcessEnvironment) {
    ScopedEnv env;
    env.Set("HOME", "/home/bea");
    env.Set("XDG_DATA_HOME", "/env/data");
    env.Set("XDG_CACHE_HOME", "/env/cache");
    // Needed so that the desktop settings of the machine running the test can't decide the
    // pictures folder.
    env.Set("XDG_PICTURES_DIR", "/env/pics");
    Folders folders;
    EXPECT_EQ(folders.persistentData(), "/env/data/tavotown");
    EXPECT_EQ(folders.temporaryCache(), "/env/cache/tavotown");
    EXPECT_EQ(folders.pictures(), "/env/pics");
    // The variables are still set, so this shows the override winning over the real environment
    // too.
    Folders overridden(fs::path("/dir"));
    EXPECT_EQ(overridden.temporaryCache(), "/dir/cache");
}

TEST(Folders, EnsureExistsCreatesNestedFoldersOnDemand) {
    TempFolder folder;
    LoggedApp logged;
    Folders folders(kHomeOnly, folder.path() / "run");
    // Constructing Folders only works out paths; nothing is on disk until EnsureExists is called.
    EXPECT_FALSE(fs::exists(folders.persistentData()));
    for (auto& f : {folders.persistentData(), folders.temporaryCache(), folders.pictures()}) {
        // At this point f itself doesn't exist either, so one call has to make the whole chain of
        // missing parents.
        EXPECT_TRUE(Folders::EnsureExists(f / "album" / "deeper"));
        EXPECT_TRUE(fs::is_directory(f / "album" / "deeper"));
        EXPECT_TRUE(Folders::EnsureExists(f));  // already there
    }
    EXPECT_EQ(logged.Errors(), 0) << logged.AllText();
}

TEST(Folders, EnsureExistsRefusesWhenAFileIsInTheWay) {
    TempFolder folder;
    LoggedApp logged;
    WriteBytes(folder.path() / "taken", Bytes("a file"));
    EXPECT_FALSE(Folders::EnsureExists(folder.path() / "taken"));
    // The parent is a regular file, so no folder can be made below it. Each of the two refusals
    // logs one error, hence the count of 2.
    EXPECT_FALSE(Folders::EnsureExists(folder.path() / "taken" / "below"));
    EXPECT_EQ(logged.Errors(), 2) << logged.AllText();
    EXPECT_EQ(ReadBytes(folder.path() / "taken"), Bytes("a file"));
}

}  // namespace
