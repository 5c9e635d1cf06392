// The behaviour every preference store must share, run against each implementation. For the
// SQLite store every check is repeated after closing and reopening the file.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/memory_pref_store.h"
#include "platform/storage/sqlite_pref_store.h"
#include "storage_test_support.h"

using namespace engine;
using namespace storage_test;

namespace {

// Puts the memory and SQLite stores through the same checks by way of the PrefStore interface.
// StoreUnderTest builds the store for a Kind and hides how it is reopened. PrefStoreContract plays
// the steps of a Case and compares the result with the keys that should be present and absent,
// while PrefStoreText sends hostile text through as both key and value. Both repeat their checks
// after Reopen when the store has a file, and both expect an empty error log at the end.
enum class Kind { Memory, Sqlite };

std::string KindName(Kind k) {
    return k == Kind::Memory ? "Memory" : "Sqlite";
}
void PrintTo(Kind k, std::ostream* os) {
    *os << KindName(k);
}

// Owns one store of a kind and can reopen it as a new session would.
class StoreUnderTest {
public:
    explicit StoreUnderTest(Kind kind) : kind_(kind) { Reopen(); }

    PrefStore& store() { return *store_; }
    bool reopens() const { return kind_ == Kind::Sqlite; }
    // A memory store lives only in its object, so a second call leaves it and its values alone.
    // For SQLite the object is replaced, so a reference obtained from store() is dead afterwards
    // and must be fetched again.
    void Reopen() {
        if (kind_ == Kind::Memory) {
            if (!store_) store_ = std::make_unique<MemoryPrefStore>();
            return;
        }
        store_.reset();  // the file is closed before the next session opens it
        store_ = std::make_unique<SqlitePrefStore>(folder_.path() / "data");
    }

private:
    Kind kind_;
    TempFolder folder_;
    // Declared after folder_ and therefore destroyed before it, so the database is closed by the
    // time the folder object goes.
    std::unique_ptr<PrefStore> store_;
};

// Delete uses only the key and DeleteAll uses neither text; their cases pass empty strings as
// fillers.
struct Step {
    enum Op { Set, Delete, DeleteAll } op;
    std::string key;
    std::string value;
};

// The lists describe the state after the last step, not after each one. A key in neither list goes
// unchecked, so a case has to name whatever it wants proved.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::map<std::string, std::string> present;
    std::vector<std::string> absent;
};

// Built on the first call and kept for the whole run, so references into it stay valid and an
// index means the same case in the test body and in the test's name.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"SetThenRead", {{Step::Set, "a", "1"}}, {{"a", "1"}}, {"b"}},
        {"OverwriteKeepsLatest", {{Step::Set, "a", "1"}, {Step::Set, "a", "2"}}, {{"a", "2"}}, {}},
        {"DeleteOneKeepsOthers",
         {{Step::Set, "a", "1"}, {Step::Set, "b", "2"}, {Step::Delete, "a", ""}},
         {{"b", "2"}},
         {"a"}},
        {"DeleteMissingIsHarmless",
         {{Step::Delete, "x", ""}, {Step::Set, "a", "1"}, {Step::Delete, "y", ""}},
         {{"a", "1"}},
         {"x", "y"}},
        {"DeleteAllEmpties",
         {{Step::Set, "a", "1"}, {Step::Set, "b", "2"}, {Step::DeleteAll, "", ""}},
         {},
         {"a", "b"}},
        {"SetAfterDeleteAll",
         {{Step::Set, "a", "1"}, {Step::DeleteAll, "", ""}, {Step::Set, "b", "3"}},
         {{"b", "3"}},
         {"a"}},
        {"SetAfterDeleteKey",
         {{Step::Set, "a", "1"}, {Step::Delete, "a", ""}, {Step::Set, "a", "4"}},
         {{"a", "4"}},
         {}},
        // An empty text is a stored value, not "missing": the fallback must not appear.
        {"EmptyValueIsAValue", {{Step::Set, "a", ""}}, {{"a", ""}}, {}},
        {"EmptyKeyIsAKey", {{Step::Set, "", "x"}}, {{"", "x"}}, {"a"}},
        {"KeysDifferByCase",
         {{Step::Set, "Key", "upper"}, {Step::Set, "key", "lower"}},
         {{"Key", "upper"}, {"key", "lower"}},
         {"KEY"}},
        {"PrefixIsAnotherKey",
         {{Step::Set, "ab", "1"}, {Step::Set, "a", "2"}, {Step::Delete, "a", ""}},
         {{"ab", "1"}},
         {"a", "abc"}},
    };
    return cases;
}

// No case stores this text, so getting it back proves that the key was missing.
const char* kFallback = "<fallback>";

void ExpectState(PrefStore& store, const Case& c, const char* when) {
    for (auto& [key, value] : c.present) {
        EXPECT_TRUE(store.HasKey(key)) << when << ": key '" << key << "'";
        // Passing the fallback tells a stored empty text from a missing key: for
        // EmptyValueIsAValue the answer must be the empty text, whereas the one-argument form
        // would give that in both situations.
        EXPECT_EQ(store.GetString(key, kFallback), value) << when << ": key '" << key << "'";
    }
    for (auto& key : c.absent) {
        EXPECT_FALSE(store.HasKey(key)) << when << ": key '" << key << "'";
        EXPECT_EQ(store.GetString(key, kFallback), kFallback) << when << ": key '" << key << "'";
        EXPECT_EQ(store.GetString(key), "") << when << ": default fallback, key '" << key << "'";
    }
}

class PrefStoreContract : public testing::TestWithParam<std::tuple<Kind, size_t>> {
protected:
    // As a fixture member it exists before the test body creates a store, so errors from opening
    // the file are counted too.
    LoggedApp logged_;
};

TEST_P(PrefStoreContract, StepsLeaveExpectedState) {
    auto [kind, index] = GetParam();
    const Case& c = Cases()[index];
    StoreUnderTest s(kind);
    for (auto& step : c.steps) {
        switch (step.op) {
            case Step::Set:
                s.store().SetString(step.key, step.value);
                break;
            case Step::Delete:
                s.store().DeleteKey(step.key);
                break;
            case Step::DeleteAll:
                s.store().DeleteAll();
                break;
        }
    }
    // Checked before reopening as well, so a failure shows whether the session's own view or the
    // stored file is wrong.
    ExpectState(s.store(), c, "same session");
    if (s.reopens()) {
        s.Reopen();
        ExpectState(s.store(), c, "after reopening");
    }
    EXPECT_EQ(logged_.Errors(), 0) << logged_.AllText();
}

// Two kinds times eleven cases give 22 tests, named like Sqlite_SetThenRead. A new entry in
// Cases() is picked up without a change here, but its name must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllStores, PrefStoreContract,
                         testing::Combine(testing::Values(Kind::Memory, Kind::Sqlite),
                                          testing::Range<size_t>(0, Cases().size())),
                         [](const testing::TestParamInfo<std::tuple<Kind, size_t>>& info) {
                             return KindName(std::get<0>(info.param)) + "_" +
                                    Cases()[std::get<1>(info.param)].name;
                         });

// Keys and values come from players and files: nothing in them may act as SQL or be mangled.
class PrefStoreText : public testing::TestWithParam<Kind> {
protected:
    LoggedApp logged_;
};

TEST_P(PrefStoreText, AwkwardTextRoundTrips) {
    const std::vector<std::string> texts = {
        "it's",
        "\"double\" and 'single'",
        "'; DROP TABLE prefs; --",
        "x') ON CONFLICT DO NOTHING; DELETE FROM prefs WHERE ('1'='1",
        "?1 ?2 :key @value $v",
        "%s %n %d {0}",
        "\xc3\xbcn\xc3\xaf\x63\xc3\xb8\x64\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xa8",
        "line\nbreak\ttab\r\n",
        "back\\slash",
        std::string(100000, 'w') + "end",
    };
    StoreUnderTest s(GetParam());
    // Written first and not touched again, so it would go missing if one of the texts ran as a
    // statement that empties the table.
    s.store().SetString("sentinel", "still here");
    // Each of the ten texts is stored twice, giving 20 entries beside the sentinel. The number in
    // the plain value ties it to its text: if two awkward keys were mixed up, the wrong number
    // would come back.
    for (size_t i = 0; i < texts.size(); ++i) {
        // As a key with a plain value and as a value under a plain key.
        s.store().SetString(texts[i], "value " + std::to_string(i));
        s.store().SetString("key " + std::to_string(i), texts[i]);
    }
    // Calls s.store() afresh each time, so the same lambda also works on the new object after
    // Reopen.
    auto check = [&](const char* when) {
        EXPECT_EQ(s.store().GetString("sentinel"), "still here") << when;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(s.store().HasKey(texts[i])) << when << ": text " << i;
            EXPECT_EQ(s.store().GetString(texts[i]), "value " + std::to_string(i))
                << when << ": text " << i;
            EXPECT_EQ(s.store().GetString("key " + std::to_string(i)), texts[i])
                << when << ": text " << i;
        }
    };
    check("same session");
    if (s.reopens()) {
        s.Reopen();
        check("after reopening");
    }
    // Deleting by an SQL-looking key removes that key only.
    s.store().DeleteKey(texts[2]);
    EXPECT_FALSE(s.store().HasKey(texts[2]));
    // The neighbouring text also contains SQL, including a DELETE, and must survive the removal of
    // the other key.
    EXPECT_TRUE(s.store().HasKey(texts[3]));
    EXPECT_EQ(s.store().GetString("sentinel"), "still here");
    EXPECT_EQ(logged_.Errors(), 0) << logged_.AllText();
}

INSTANTIATE_TEST_SUITE_P(AllStores, PrefStoreText, testing::Values(Kind::Memory, Kind::Sqlite),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return KindName(info.param);
                         });

}  // namespace
