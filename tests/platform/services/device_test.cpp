// The device identifier is made once and kept in the preference store; opening an address
// records it when headless and refuses anything that is not a web address.
#include "platform/services/device.h"

#include "platform/storage/sqlite_pref_store.h"
#include "services_fixture.h"

using namespace services_test;

namespace {

// Checks two duties of the Device service: making and keeping an identifier in the preference
// store, and opening web addresses, which a headless device writes to a file. The device is
// created by the first call to device(), so a test can put a value in the store before the device
// sees it. Tests about restarts build whole apps on one folder, so that only what is on disk
// carries over.
class DeviceTest : public ServicesTest {
protected:
    engine::Device& device() {
        if (!device_) {
            // The app takes ownership; device_ is a borrowed pointer, and later calls return the
            // same device.
            device_ = &app.Add(std::make_unique<engine::Device>(urls(), /*headless=*/true));
        }
        return *device_;
    }
    fs::path urls() const { return temp.path() / "urls.jsonl"; }
    engine::Device* device_ = nullptr;
};

TEST_F(DeviceTest, IdentifierIsMadeOnceAndStored) {
    const std::string id = device().deviceUniqueIdentifier();
    EXPECT_TRUE(engine::IsDeviceIdentifier(id)) << id;
    EXPECT_EQ(device().deviceUniqueIdentifier(), id);
    EXPECT_EQ(store->GetString(engine::Device::kIdentifierKey), id);
}

TEST_F(DeviceTest, StoredIdentifierIsReusedByALaterRun) {
    // Stored before device() is first called, so the device meets it as a value left by an earlier
    // run.
    store->SetString(engine::Device::kIdentifierKey, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(device().deviceUniqueIdentifier(), "0123456789abcdef0123456789abcdef");
}

TEST(DeviceRuns, IdentifierSurvivesARestartAndDiffersBetweenInstallations) {
    TempFolder first, second;
    auto idOf = [](const fs::path& folder) {
        // The app, store and device all end with the call, so a second call on the same folder is
        // a real restart and nothing in memory can supply the identifier.
        engine::App app;
        app.log().SetEnabled(false);
        // The store is added ahead of the device, which keeps its identifier there.
        app.Add<engine::PrefStore>(std::make_unique<engine::SqlitePrefStore>(folder));
        auto& device = app.Add(std::make_unique<engine::Device>(folder / "urls.jsonl", true));
        return device.deviceUniqueIdentifier();
    };
    const std::string id = idOf(first.path());
    EXPECT_EQ(idOf(first.path()), id);
    EXPECT_NE(idOf(second.path()), id);
}

TEST_F(DeviceTest, UnreadableStoredIdentifierIsKeptAsideAndReplaced) {
    store->SetString(engine::Device::kIdentifierKey, "not an id");
    const std::string id = device().deviceUniqueIdentifier();
    EXPECT_TRUE(engine::IsDeviceIdentifier(id));
    // The bad text moves to a key of its own, while the main key takes the new identifier.
    EXPECT_EQ(store->GetString(std::string(engine::Device::kIdentifierKey) + ".corrupt"),
              "not an id");
    EXPECT_EQ(store->GetString(engine::Device::kIdentifierKey), id);
}

TEST(DeviceRuns, EachBadIdentifierGetsACopyOfItsOwn) {
    TempFolder folder;
    const std::string key = engine::Device::kIdentifierKey;
    // Three starts, each meeting a bad stored id; the second bad text must not replace the first
    // copy, and the same bad text met again is not kept twice.
    for (const char* bad : {"first bad", "second bad", "second bad"}) {
        // Declared inside the loop, so each round closes its app and store before the next one
        // opens the same folder.
        engine::App app;
        app.log().SetEnabled(false);
        auto& store =
            app.Add<engine::PrefStore>(std::make_unique<engine::SqlitePrefStore>(folder.path()));
        // Overwrites the good identifier that the round before has just stored.
        store.SetString(key, bad);
        auto& device = app.Add(std::make_unique<engine::Device>(folder.path() / "u.jsonl", true));
        EXPECT_TRUE(engine::IsDeviceIdentifier(device.deviceUniqueIdentifier()));
    }
    engine::App app;
    app.log().SetEnabled(false);
    // Opened without a Device, so reading the copies cannot set off another replacement.
    engine::SqlitePrefStore store(folder.path());
    EXPECT_EQ(store.GetString(key + ".corrupt"), "first bad");
    EXPECT_EQ(store.GetString(key + ".corrupt.2"), "second bad");
    EXPECT_FALSE(store.HasKey(key + ".corrupt.3"));
}

TEST_F(DeviceTest, HeadlessOpenRecordsTheAddress) {
    EXPECT_TRUE(device().OpenURL("https://example.org/store?id=1"));
    // Moves the clock on between the two calls; without it both records could carry the same time
    // and the strict comparison below would fail.
    app.Step();
    EXPECT_TRUE(device().OpenURL("http://example.org/b"));
    const std::vector<json> lines = ReadJsonLines(urls());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["url"], "https://example.org/store?id=1");
    EXPECT_EQ(lines[1]["url"], "http://example.org/b");
    EXPECT_GT(lines[1]["time"].get<double>(), lines[0]["time"].get<double>());
}

struct AddressCase {
    const char* url;
    // Serves both as the expected return value and as the expected record count, 1 or 0.
    bool opened;
};

class OpenAddress : public DeviceTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(OpenAddress, OnlyWebAddressesAreOpened) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(device().OpenURL(c.url), c.opened);
    // A refused address must leave no record behind, not just return false.
    EXPECT_EQ(ReadJsonLines(urls()).size(), c.opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenAddress,
                         ::testing::Values(AddressCase{"https://a.example/x", true},
                                           AddressCase{"HTTPS://A.EXAMPLE/", true},
                                           AddressCase{"http://a.example", true},
                                           AddressCase{"", false}, AddressCase{"https://", false},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"market://details?id=x", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"/usr/bin/xterm", false},
                                           AddressCase{"https://a.example/\nrm", false}));

}  // namespace
