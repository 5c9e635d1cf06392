// The avatar store: ids, display orders, copies in and out, and what reaches the preference
// store.
#include "avatar/data/save_avatar_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/storage/memory_pref_store.h"

namespace {

using Sortings = std::map<std::int64_t, std::int64_t>;  // aid -> sorting

// Each test gets its own app with an in-memory preference store and a capture sink for the log,
// and works on the one live table that SaveAvatarData::Instance() returns. That table outlives a
// single test, so it is reset on both sides. A test that wants to see what was really stored
// saves, resets the instance and asks for it again, which makes the next Instance() read from the
// store.
class AvatarStore : public ::testing::Test {
protected:
    AvatarStore() {
        app.log().SetEnabled(false);
        // The sink still has to receive lines while the log itself is disabled; the count of save
        // lines below depends on it.
        app.log().AddSink(log, true);
        SaveAvatarData::ResetInstance();
    }
    // The destructor body runs before the members go, so the table is dropped while the app and
    // its store still exist.
    ~AvatarStore() override { SaveAvatarData::ResetInstance(); }

    // Builds a detached table, not the live one. Apart from the sorting, its records keep their
    // default values.
    static SaveAvatarData TableWith(const Sortings& sortings) {
        SaveAvatarData table;
        for (const auto& [aid, sorting] : sortings) {
            AvatarObjectBase record;
            record.sorting = sorting;
            table.avatarObjects[aid] = record;
        }
        return table;
    }
    static Sortings SortingsOf(const SaveAvatarData& table) {
        Sortings out;
        for (const auto& [aid, record] : table.avatarObjects) out[aid] = record.sorting;
        return out;
    }
    // Leaves coat unset, which lets tests tell a missing slot from a filled one.
    static AvatarObjectBase Named(const std::string& nick, std::int64_t sorting) {
        AvatarObjectBase record;
        record.nick_name = nick;
        record.sorting = sorting;
        record.resources = "res_avatar_001";
        record.hair = "hair_001,1/2/3";
        return record;
    }

    engine::App app;
    // Refers to the object the app owns, so it must be declared after app. The downcast holds
    // because the very object added here is a MemoryPrefStore.
    engine::MemoryPrefStore& store = static_cast<engine::MemoryPrefStore&>(
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>()));
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(AvatarStore, FreshGameHasNoAvatarsAndWritesNothingUntilSaved) {
    SaveAvatarData* data = SaveAvatarData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CountAvatar(), 0);
    EXPECT_EQ(data->MakeAid(), 1);
    EXPECT_EQ(data->MakeSorting(), 0);
    EXPECT_EQ(data->GetAvatarObject(1), nullptr);
    EXPECT_EQ(SaveAvatarData::Instance(), data);  // one live table
    // Asking for the instance, and for new ids and sortings, must not create the key.
    EXPECT_FALSE(store.HasKey("SaveAvatarData"));
    data->SaveFile();
    EXPECT_EQ(store.GetString("SaveAvatarData"), R"({"avatarObjects":{}})");
}

TEST_F(AvatarStore, AidIsTheSmallestFreePositiveId) {
    struct Case {
        std::vector<std::int64_t> aids;
        std::int64_t aid;
    };
    // Gaps are filled before the range grows: 1, 2, 4 gives 3. Ids of zero or below are ignored,
    // so -5, 0, 1 gives 2, and a huge id does not push the next one above it.
    const Case cases[] = {
        {{}, 1},         {{1, 2, 4}, 3},          {{2, 3}, 1}, {{1, 2, 3}, 4}, {{4, 1, 3}, 2},
        {{-5, 0, 1}, 2}, {{1, 1000000000000}, 2},
    };
    for (const Case& c : cases) {
        SaveAvatarData table;
        for (std::int64_t aid : c.aids) table.avatarObjects[aid] = AvatarObjectBase();
        EXPECT_EQ(table.MakeAid(), c.aid) << ::testing::PrintToString(c.aids);
    }
}

TEST_F(AvatarStore, SortingGoesAboveEveryPresentOne) {
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    struct Case {
        Sortings sortings;
        std::int64_t next;
    };
    // The result is the largest sorting plus one but never below 0: a lone -3 gives 0, not -2.
    const Case cases[] = {
        {{}, 0},
        {{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}, 5},
        {{{1, 7}, {2, 3}, {3, 9}}, 10},
        {{{1, 9}, {2, 3}}, 10},  // the largest is found wherever it sits
        {{{1, -3}}, 0},
        {{{1, -3}, {2, 0}}, 1},
        {{{1, 4}, {2, 4}}, 5},
        {{{1, top}}, top},  // cannot go higher without wrapping round to the bottom
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableWith(c.sortings).MakeSorting(), c.next)
            << ::testing::PrintToString(c.sortings);
    }
}

TEST_F(AvatarStore, SaveRenumbersSortingsKeepingTheirOrder) {
    struct Case {
        Sortings before;
        Sortings after;
    };
    // In the first case the order by sorting is aid 2 (3), aid 1 (7), aid 3 (9), so they become 0,
    // 1 and 2. Negative values and gaps vanish the same way.
    const Case cases[] = {
        {{{1, 7}, {2, 3}, {3, 9}}, {{1, 1}, {2, 0}, {3, 2}}},
        {{{1, 0}, {2, 1}}, {{1, 0}, {2, 1}}},
        {{{1, 5}, {2, 5}, {3, 1}}, {{1, 1}, {2, 2}, {3, 0}}},  // ties keep aid order
        {{{4, -2}, {9, 40}, {2, 0}}, {{4, 0}, {9, 2}, {2, 1}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SaveAvatarData::ResetInstance();
        // The store is emptied before Instance() is called; otherwise the new table would load
        // what the previous case saved.
        store.DeleteAll();
        SaveAvatarData* data = SaveAvatarData::Instance();
        *data = TableWith(c.before);
        data->SaveFile();
        // Saving renumbers the live records too, not just the stored text.
        EXPECT_EQ(SortingsOf(*data), c.after) << ::testing::PrintToString(c.before);
        // What was stored is the renumbered table.
        SaveAvatarData::ResetInstance();
        EXPECT_EQ(SortingsOf(*SaveAvatarData::Instance()), c.after);
    }
    // The sink is not cleared between cases, so this is the total for all five, the empty table
    // included.
    EXPECT_EQ(log->Count("Save AvatarData"), 5);  // one line per save
}

TEST_F(AvatarStore, SaveKeepsTiesInAidOrderInALargeTable) {
    // Enough records for a sort that is not stable to reorder the ties.
    SaveAvatarData* data = SaveAvatarData::Instance();
    for (std::int64_t aid = 1; aid <= 30; ++aid) {
        data->AddAvatarObject(aid, Named("n", aid % 3));
    }
    data->SaveFile();
    // For example aid 5 has sorting 2, so 20 records come before its group, and aid 2 precedes it
    // inside the group: 20 + (5 - 1) / 3 = 21.
    for (std::int64_t aid = 1; aid <= 30; ++aid) {
        // Ten records per tie group, groups in sorting order, aids ascending inside a group.
        EXPECT_EQ(data->GetAvatarObject(aid)->sorting, 10 * (aid % 3) + (aid - 1) / 3) << aid;
    }
}

TEST_F(AvatarStore, AddCopiesInAndOverwritesTheStoredRecordInPlace) {
    SaveAvatarData* data = SaveAvatarData::Instance();
    AvatarObjectBase first = Named("Ann", 4);
    // Set only on the first record, so that the second add shows an overwrite also clears slots
    // the new record lacks.
    first.coat = "coat_001,9/9/9";
    data->AddAvatarObject(7, first);
    first.nick_name = "changed after adding";
    AvatarObjectBase* stored = data->GetAvatarObject(7);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &first);
    EXPECT_EQ(stored->nick_name, "Ann");

    AvatarObjectBase second = Named("Bo", 11);  // no coat
    data->AddAvatarObject(7, second);
    // A pointer obtained from GetAvatarObject stays valid across an overwrite of the same aid and
    // sees the new values.
    EXPECT_EQ(data->GetAvatarObject(7), stored);  // the same record object
    EXPECT_EQ(Tavokit::ToJsonText(*stored), Tavokit::ToJsonText(second));
    EXPECT_EQ(stored->sorting, 11);
    EXPECT_FALSE(stored->coat.has_value());
    EXPECT_EQ(data->CountAvatar(), 1);
    EXPECT_FALSE(store.HasKey("SaveAvatarData"));  // only SaveFile writes
}

TEST_F(AvatarStore, DeletedIdsComeBackAndUnknownIdsAreHarmless) {
    SaveAvatarData* data = SaveAvatarData::Instance();
    // Both numbers are derived from the records already present, so each record must be added
    // before the next pair is requested.
    for (std::int64_t i = 0; i < 3; ++i) {
        std::int64_t aid = data->MakeAid();
        data->AddAvatarObject(aid, Named("n" + std::to_string(aid), data->MakeSorting()));
    }
    EXPECT_EQ(SortingsOf(*data), (Sortings{{1, 0}, {2, 1}, {3, 2}}));
    data->DestroyAvatarObject(2);
    // Deleting an id twice, or one that never existed, changes nothing.
    data->DestroyAvatarObject(2);
    data->DestroyAvatarObject(99);
    EXPECT_EQ(data->CountAvatar(), 2);
    EXPECT_EQ(data->GetAvatarObject(2), nullptr);
    EXPECT_EQ(data->MakeAid(), 2);
    EXPECT_EQ(data->GetAvatarObject(3)->nick_name, "n3");
}

TEST_F(AvatarStore, SavedTableComesBackWithEveryRecord) {
    SaveAvatarData* data = SaveAvatarData::Instance();
    data->AddAvatarObject(2, Named("Ann", 8));
    data->AddAvatarObject(10, Named("Bo", 3));
    data->SaveFile();
    const std::string text = store.GetString("SaveAvatarData");
    // rfind with position 0 tests for a prefix. Aid 2 comes before 10, so keys are in numeric
    // order, not text order. Ann's sorting 8 is stored as 1 because Bo's 3 ranks first.
    EXPECT_EQ(text.rfind(R"({"avatarObjects":{"2":{"sorting":1,"resources":"res_avatar_001",)", 0),
              0u)
        << text;

    SaveAvatarData::ResetInstance();
    SaveAvatarData* again = SaveAvatarData::Instance();
    ASSERT_EQ(again->CountAvatar(), 2);
    EXPECT_EQ(again->GetAvatarObject(10)->nick_name, "Bo");
    EXPECT_EQ(again->GetAvatarObject(10)->sorting, 0);
    EXPECT_EQ(again->GetAvatarObject(2)->hair, "hair_001,1/2/3");
    // A slot that was never set comes back as missing, not as an empty string.
    EXPECT_FALSE(again->GetAvatarObject(2)->coat.has_value());
}

TEST_F(AvatarStore, UnreadableStoredTableIsKeptAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* stored;
        bool keptAside;
    };
    const Case cases[] = {
        {R"({"avatarObjects":{"1":{"sorting":"high"}}})", true},  // a member of the wrong kind
        {R"({"avatarObjects":{"one":{"sorting":1}}})", true},     // a key that is no aid
        {R"({"avatarObjects":[1,2]})", true},
        {R"({"avatarObjects":{"1":{"sorting":1)", true},  // cut short
        {"null", false},                                  // a fresh default, nothing lost
        {R"({"avatarObjects":null})", false},
    };
    for (const Case& c : cases) {
        SaveAvatarData::ResetInstance();
        store.DeleteAll();
        // The text must be in place before Instance() is called, since that call does the loading.
        store.SetString("SaveAvatarData", c.stored);
        SaveAvatarData* data = SaveAvatarData::Instance();
        ASSERT_NE(data, nullptr) << c.stored;
        EXPECT_EQ(data->CountAvatar(), 0) << c.stored;
        // The copy under the second key exists only when the text could not be read; the two null
        // cases load as an empty table and leave no copy.
        EXPECT_EQ(store.HasKey("SaveAvatarData.corrupt"), c.keptAside) << c.stored;
        if (c.keptAside) {
            EXPECT_EQ(store.GetString("SaveAvatarData.corrupt"), c.stored);
        }
        EXPECT_EQ(store.GetString("SaveAvatarData"), c.stored);  // untouched until a save
    }
}

}  // namespace
