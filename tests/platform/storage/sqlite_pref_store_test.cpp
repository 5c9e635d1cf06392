// What the SQLite store does beyond the shared behaviour: where its file lives, what it does
// with a damaged or unusable file, and what a failed write leaves behind.
#include "platform/storage/sqlite_pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>

#include "storage_test_support.h"

using namespace engine;
using namespace storage_test;

namespace {

// Runs SQL on a separate connection, as another program (or copy of the game) would.
class RawConnection {
public:
    explicit RawConnection(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    ~RawConnection() { sqlite3_close(db_); }
    int Exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
};

class SqlitePrefStoreTest : public testing::Test {
protected:
    fs::path DataFolder() const { return folder_.path() / "data"; }
    fs::path PrefsFile() const { return DataFolder() / SqlitePrefStore::kFileName; }

    TempFolder folder_;
    LoggedApp logged_;
};

TEST_F(SqlitePrefStoreTest, CreatesItsFileInTheDataFolder) {
    fs::path nested = folder_.path() / "not" / "yet" / "there";
    {
        SqlitePrefStore store(nested);
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.file(), nested / "prefs.sqlite3");
        store.SetString("volume", "0.5");
    }
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.sqlite3"));
    SqlitePrefStore reopened(nested);
    EXPECT_EQ(reopened.GetString("volume"), "0.5");
    EXPECT_EQ(logged_.Errors(), 0) << logged_.AllText();
}

// Each set is committed on return: a second connection sees it while the store is still open.
TEST_F(SqlitePrefStoreTest, EverySetIsVisibleToOtherReadersAtOnce) {
    SqlitePrefStore store(DataFolder());
    store.SetString("a", "1");
    SqlitePrefStore other(DataFolder());
    EXPECT_EQ(other.GetString("a"), "1");
    store.SetString("a", "2");
    store.DeleteKey("b");
    EXPECT_EQ(other.GetString("a"), "2");
    store.DeleteAll();
    EXPECT_FALSE(other.HasKey("a"));
    EXPECT_EQ(logged_.Errors(), 0) << logged_.AllText();
}

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> out(n);
    for (auto& b : out) b = static_cast<uint8_t>(rng());
    return out;
}

// A real store file holding enough values to span several pages.
std::vector<uint8_t> RealStoreBytes(const fs::path& scratch) {
    {
        SqlitePrefStore store(scratch);
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i),
                            std::string(300, static_cast<char>('a' + i % 26)));
        }
    }
    return ReadBytes(scratch / SqlitePrefStore::kFileName);
}

struct DamageCase {
    const char* name;
    std::function<std::vector<uint8_t>(const fs::path& scratch)> make;
};

const std::vector<DamageCase>& DamageCases() {
    static const std::vector<DamageCase> cases = {
        {"PlainText",
         [](const fs::path&) {
             std::string text;
             for (int i = 0; i < 200; ++i) text += "volume=0.5 music=on\n";
             return Bytes(text);
         }},
        {"RandomBytes", [](const fs::path&) { return RandomBytes(16384, 7); }},
        {"HeaderThenGarbage",
         [](const fs::path& scratch) {
             auto bytes = RealStoreBytes(scratch);
             // Keep the 100-byte file header, wreck the schema page behind it.
             for (size_t i = 100; i < 4096 && i < bytes.size(); ++i) bytes[i] = 0xA5;
             return bytes;
         }},
        {"TruncatedMidway",
         [](const fs::path& scratch) {
             auto bytes = RealStoreBytes(scratch);
             bytes.resize(bytes.size() / 2 + 1000);
             return bytes;
         }},
        {"DamagedTablePage",
         [](const fs::path& scratch) {
             auto bytes = RealStoreBytes(scratch);
             // Scribble over a page in the middle of the table's tree.
             size_t page = 4096 * (bytes.size() / 4096 / 2);
             for (size_t i = page; i < page + 4096 && i < bytes.size(); ++i) {
                 bytes[i] = static_cast<uint8_t>(i * 31);
             }
             return bytes;
         }},
        {"ForeignTableLayout",
         [](const fs::path& scratch) {
             fs::path file = scratch / "foreign.db";
             {
                 RawConnection raw(file);
                 raw.Exec(
                     "CREATE TABLE prefs (id INTEGER, data BLOB); INSERT INTO prefs VALUES (1, "
                     "x'00');");
             }
             return ReadBytes(file);
         }},
    };
    return cases;
}

class SqlitePrefStoreDamage : public SqlitePrefStoreTest,
                              public testing::WithParamInterface<size_t> {};

TEST_P(SqlitePrefStoreDamage, DamagedFileIsSetAsideAndAFreshStoreStarts) {
    TempFolder scratch;
    const auto damaged = DamageCases()[GetParam()].make(scratch.path());
    fs::create_directories(DataFolder());
    WriteBytes(PrefsFile(), damaged);
    // A log left beside the damaged file must travel with it, not be replayed into the new one.
    const auto staleLog = RandomBytes(5000, 11);
    WriteBytes(fs::path(PrefsFile().string() + "-wal"), staleLog);

    {
        SqlitePrefStore store(DataFolder());
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(logged_.ErrorMentions("prefs.sqlite3.corrupt-1")) << logged_.AllText();
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetString("fresh", "yes");
    }
    fs::path aside = DataFolder() / "prefs.sqlite3.corrupt-1";
    EXPECT_EQ(ReadBytes(aside), damaged);
    EXPECT_EQ(ReadBytes(fs::path(aside.string() + "-wal")), staleLog);

    logged_.sink->Clear();
    SqlitePrefStore reopened(DataFolder());
    EXPECT_EQ(reopened.GetString("fresh"), "yes");
    EXPECT_EQ(logged_.Errors(), 0) << logged_.AllText();
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefStoreDamage,
                         testing::Range<size_t>(0, DamageCases().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return DamageCases()[info.param].name;
                         });

TEST_F(SqlitePrefStoreTest, EarlierSetAsideCopiesAreNeverReplaced) {
    fs::create_directories(DataFolder());
    const auto older = Bytes("an older damaged store");
    WriteBytes(DataFolder() / "prefs.sqlite3.corrupt-1", older);
    const auto damaged = Bytes("today's damaged store, not SQLite either........................");
    WriteBytes(PrefsFile(), damaged);

    SqlitePrefStore store(DataFolder());
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(ReadBytes(DataFolder() / "prefs.sqlite3.corrupt-1"), older);
    EXPECT_EQ(ReadBytes(DataFolder() / "prefs.sqlite3.corrupt-2"), damaged);
}

// Another copy of the game holds the write lock: the write fails, is reported, and the
// old value stands in this session and the next.
TEST_F(SqlitePrefStoreTest, FailedWriteLogsAndKeepsTheOldValue) {
    SqlitePrefStore store(DataFolder(), {.busyTimeoutMs = 0});
    store.SetString("name", "old");
    store.SetString("other", "kept");
    {
        RawConnection holder(PrefsFile());
        ASSERT_EQ(holder.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        store.SetString("name", "new");
        EXPECT_TRUE(logged_.ErrorMentions("preference write of 'name' failed"))
            << logged_.AllText();
        EXPECT_EQ(store.GetString("name"), "old");
        store.DeleteKey("other");
        store.DeleteAll();
        EXPECT_EQ(logged_.Errors(), 3) << logged_.AllText();
        EXPECT_EQ(store.GetString("other"), "kept");
        holder.Exec("ROLLBACK");
    }
    SqlitePrefStore reopened(DataFolder());
    EXPECT_EQ(reopened.GetString("name"), "old");
    EXPECT_EQ(reopened.GetString("other"), "kept");
    // Once the lock is gone, writing works again.
    store.SetString("name", "new");
    EXPECT_EQ(reopened.GetString("name"), "new");
}

struct UnusableCase {
    const char* name;
    fs::path blocker;  // relative to the test folder; made as a file or a folder
    bool blockerIsFolder;
    fs::path dataFolder;
};
void PrintTo(const UnusableCase& c, std::ostream* os) {
    *os << c.name;
}

class SqlitePrefStoreUnusable : public SqlitePrefStoreTest,
                                public testing::WithParamInterface<UnusableCase> {};

// Nothing usable on disk: the game still starts, with values kept for the session, and
// whatever stood in the way is left exactly as it was.
TEST_P(SqlitePrefStoreUnusable, RunsInMemoryAndTouchesNothing) {
    const auto& c = GetParam();
    fs::path blocker = folder_.path() / c.blocker;
    fs::create_directories(blocker.parent_path());
    const auto content = Bytes("not ours");
    if (c.blockerIsFolder) {
        fs::create_directories(blocker);
        WriteBytes(blocker / "inside", content);
    } else {
        WriteBytes(blocker, content);
    }
    auto before = Listing(blocker.parent_path());

    SqlitePrefStore store(folder_.path() / c.dataFolder);
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(logged_.ErrorMentions("cannot be used")) << logged_.AllText();
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_TRUE(store.HasKey("k"));

    EXPECT_EQ(Listing(blocker.parent_path()), before);
    EXPECT_EQ(ReadBytes(c.blockerIsFolder ? blocker / "inside" : blocker), content);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlitePrefStoreUnusable,
    testing::Values(UnusableCase{"DataFolderIsAFile", "data", false, "data"},
                    UnusableCase{"ParentOfDataFolderIsAFile", "home", false, "home/data"},
                    UnusableCase{"StoreFileIsAFolder", "data/prefs.sqlite3", true, "data"}),
    [](const testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

}  // namespace
