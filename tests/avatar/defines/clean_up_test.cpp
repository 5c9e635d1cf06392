// The maintenance wipe empties the preference store and says so.
#include <gtest/gtest.h>

#include <memory>

#include "avatar/defines/defines.h"
#include "platform/core/app.h"
#include "platform/storage/memory_pref_store.h"

namespace {

// Fills an in-memory preference store with three unrelated keys, runs the wipe once, and checks
// that each key is gone and that the capture sink counted one "CleanUp", which it hears although
// normal log output is off.
TEST(CleanUp, ErasesEveryStoredPreference) {
    engine::App app;
    auto sink = std::make_shared<engine::CaptureSink>();
    app.log().SetEnabled(false);
    app.log().AddSink(sink, true);
    auto& store = app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
    store.SetString("SaveAvatarData", "{}");
    store.SetString("SaveUserData", "{\"m_setting_bgm\":false}");
    store.SetString("world_003", "[]");

    Defines::CleanUp();

    EXPECT_FALSE(store.HasKey("SaveAvatarData"));
    EXPECT_FALSE(store.HasKey("SaveUserData"));
    EXPECT_FALSE(store.HasKey("world_003"));
    // The cast holds because the store was created above as a MemoryPrefStore; a size of zero also
    // rules out leftovers under other keys.
    EXPECT_EQ(static_cast<engine::MemoryPrefStore&>(store).size(), 0u);
    EXPECT_EQ(sink->Count("CleanUp"), 1);
}

}  // namespace
