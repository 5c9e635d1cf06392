// Trouble with the player's stored data reaches the terminal whatever the log switch says and
// is offered to the player once; a store that can be read but not written still shows the data.
#include "platform/storage/storage_trouble.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/storage/sqlite_pref_store.h"
#include "storage_test_support.h"

namespace storage_trouble_test {

using namespace engine;
using storage_test::TempFolder;
namespace fs = std::filesystem;

// An App with its log switched off, as the game runs, and a sink that hears only what gets
// past the switch: what a terminal would show.
struct QuietApp {
    App app;
    std::shared_ptr<CaptureSink> terminal = std::make_shared<CaptureSink>();
    StorageTrouble& trouble = app.Add(std::make_unique<StorageTrouble>());
    QuietApp() {
        app.log().SetEnabled(false);
        app.log().AddSink(terminal, /*hearsEverything=*/false);
    }
    bool Heard(const std::string& part) const {
        for (auto& l : terminal->lines())
            if (l.level == LogLevel::Error && l.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(StorageTrouble, AFailedWriteIsHeardWithTheLogOffAndOfferedOnce) {
    TempFolder folder;
    QuietApp quiet;
    SqlitePrefStore store(folder.path(), {.busyTimeoutMs = 0});
    store.SetString("k", "old");
    EXPECT_FALSE(quiet.trouble.TakeUnshown());

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / SqlitePrefStore::kFileName).c_str(), &holder),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetString("k", "new");
    store.SetString("k", "newer");
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_TRUE(quiet.Heard("preference write of 'k' failed")) << quiet.terminal->lines().size();
    EXPECT_EQ(quiet.trouble.TakeUnshown(), StorageTroubleKind::CannotSave);
    EXPECT_FALSE(quiet.trouble.TakeUnshown());  // once a session, not once a write
    // Ordinary log lines stay silenced.
    LogError("an ordinary error");
    EXPECT_FALSE(quiet.Heard("an ordinary error"));
}

TEST(StorageTrouble, TheKindsAreOfferedMostTellingFirst) {
    QuietApp quiet;
    StorageTrouble::Raise(StorageTroubleKind::KeptAside, "kept aside");
    StorageTrouble::Raise(StorageTroubleKind::CannotSave, "cannot save");
    StorageTrouble::Raise(StorageTroubleKind::ReadOnly, "read only");
    // Read-only already says that nothing is kept; the failed writes it brings are not news.
    EXPECT_EQ(quiet.trouble.TakeUnshown(), StorageTroubleKind::ReadOnly);
    EXPECT_EQ(quiet.trouble.TakeUnshown(), StorageTroubleKind::KeptAside);
    EXPECT_FALSE(quiet.trouble.TakeUnshown());
    EXPECT_TRUE(quiet.Heard("kept aside") && quiet.Heard("cannot save") &&
                quiet.Heard("read only"));
}

// The folder mounted read-only over itself: as root, permission bits would not stop a write.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const fs::path& folder) : folder_(folder) {
        if (geteuid() != 0) {
            fs::permissions(
                folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                fs::perm_options::remove);
            ok_ = true;
            return;
        }
        if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
        mounted_ = true;
        ok_ =
            mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyMount() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add, ec);
    }
    bool ok() const { return ok_; }

private:
    fs::path folder_;
    bool mounted_ = false;
    bool ok_ = false;
};

TEST(StorageTrouble, AReadOnlyFolderShowsTheSavedDataAndSaysChangesAreNotKept) {
    TempFolder folder;
    const fs::path data = folder.path() / "data #2 at 100%?";  // characters a URI reads
    {
        QuietApp quiet;
        SqlitePrefStore store(data);
        store.SetString("SaveUserData", R"({"debug_count_visit":41})");
        store.SetString("res_world_001", "town");
    }
    const auto before = storage_test::Listing(data);
    ReadOnlyMount readOnly(data);
    if (!readOnly.ok()) GTEST_SKIP() << "this machine cannot make a folder read-only";

    QuietApp quiet;
    SqlitePrefStore store(data);
    EXPECT_TRUE(store.readOnly());
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.GetString("SaveUserData"), R"({"debug_count_visit":41})");
    EXPECT_EQ(store.GetString("res_world_001"), "town");
    // The session keeps working on its copy.
    store.SetString("SaveUserData", R"({"debug_count_visit":42})");
    EXPECT_EQ(store.GetString("SaveUserData"), R"({"debug_count_visit":42})");
    EXPECT_TRUE(quiet.Heard("changes will not be kept"));
    EXPECT_EQ(quiet.trouble.TakeUnshown(), StorageTroubleKind::ReadOnly);
    EXPECT_EQ(storage_test::Listing(data), before);
}

}  // namespace storage_trouble_test
