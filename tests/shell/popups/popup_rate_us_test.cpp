// The rate-us popup: its one automatic offer per installation and the way to the store page.
#include "shell/popups/popup_rate_us.h"

#include <fstream>
#include <sstream>

#include "ads/ads_manager.h"
#include "platform/services/device.h"
#include "popup_fixture.h"

using namespace popups_test;

namespace {

// Checks when the rate-us popup offers itself and what its go button leaves behind. The automatic
// offer depends on three things the tests set separately: a popup manager, the "RateUs" key in the
// store and the screenshot count in SaveUserData. A successful offer writes the key, and the key
// refuses later ones. The store-page tests let a device write opened addresses to a file, then
// compare that file, the saved table and the popup's state.
constexpr const char* kStoreUrl = "https://store.example/tavotown";

struct AutoCase {
    const char* name;
    bool withManager;
    bool alreadyOffered;
    int screenshots;
    bool expected;
    friend void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.name; }
};

class AutoRequestCases : public PopupFixture, public ::testing::WithParamInterface<AutoCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(RateUs, AutoRequestCases,
                         ::testing::Values(AutoCase{"FirstSavedScreenshot", true, false, 1, true},
                                           AutoCase{"ManyScreenshotsNotYetOffered", true, false, 7,
                                                    true},
                                           AutoCase{"NoScreenshotYet", true, false, 0, false},
                                           AutoCase{"NegativeCount", true, false, -3, false},
                                           AutoCase{"AlreadyOffered", true, true, 1, false},
                                           AutoCase{"NoPopupManager", false, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count is tested for being above zero, not for being exactly 1: 7 is still offered, while 0
// and -3 are refused.
TEST_P(AutoRequestCases, OffersOnlyAfterAScreenshotAndOnlyOnce) {
    const AutoCase& c = GetParam();
    if (c.withManager) BuildLayer();
    if (c.alreadyOffered) store->SetString("RateUs", "true");
    SaveUserData::Instance()->debug_count_screenshot = c.screenshots;

    EXPECT_EQ(PopupRateUs::AutoRequestRateUs(), c.expected);

    // A refused request must not write the key. In the NoPopupManager row this keeps the single
    // offer unspent for a time when it can be shown.
    EXPECT_EQ(store->HasKey("RateUs"), c.expected || c.alreadyOffered);
    // Looks at the value only where the request wrote it; in the AlreadyOffered row the test
    // itself did.
    if (c.expected) {
        EXPECT_EQ(store->GetString("RateUs"), "true");
    }
    if (c.withManager) {
        EXPECT_EQ(manager->IsOpenPopup(ePopup::RateUs), c.expected);
    }
}

TEST_F(PopupFixture, TheAutomaticOfferComesOncePerInstallation) {
    BuildLayer();
    SaveUserData::Instance()->debug_count_screenshot = 1;
    ASSERT_TRUE(PopupRateUs::AutoRequestRateUs());
    manager->ClosePopupAll();

    // Later saves, and a later session reading the same store, get no second offer.
    SaveUserData::Instance()->debug_count_screenshot = 2;
    EXPECT_FALSE(PopupRateUs::AutoRequestRateUs());
    SaveUserData::ResetInstance();
    EXPECT_FALSE(PopupRateUs::AutoRequestRateUs());
    EXPECT_FALSE(manager->IsOpenPopupAny());

    // The settings button still opens it at any time.
    EXPECT_NE(manager->OpenPopup(ePopup::RateUs), nullptr);
}

namespace {

class StorePage : public PopupFixture {
protected:
    void AddDevice() {
        urls = tempDir / "urls.jsonl";
        app.Add<Device>(std::make_unique<Device>(urls, true));
    }
    void AddAdsManager(const std::string& url) {
        auto* ads = SceneObject::Create("ads")->AddComponent<TavoSDK::AdsManager>();
        ads->market_android_url = url;
    }
    // A file that does not exist reads as empty text, so a search in it simply finds nothing.
    std::string Opened() const {
        std::ifstream in(urls);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Reads the count from the saved text, not from memory, so a count that was raised but never
    // saved shows up as 0.
    int StoredRateUsCount() const {
        if (!store->HasKey("SaveUserData")) return 0;
        return nlohmann::json::parse(store->GetString("SaveUserData"))["debug_count_rateus"];
    }
    std::filesystem::path urls;
};

}  // namespace

TEST_F(StorePage, TheRateButtonCountsSavesOpensTheStoreAndCloses) {
    AddDevice();
    AddAdsManager(kStoreUrl);
    BuildLayer();
    manager->OpenPopup(ePopup::RateUs);
    Frames(1);

    Tap(Find("btn_rateus_go"));

    EXPECT_NE(Opened().find(kStoreUrl), std::string::npos) << Opened();
    // Memory and store are checked apart: the first proves the count, the second that it was
    // saved.
    EXPECT_EQ(SaveUserData::Instance()->debug_count_rateus, 1);
    EXPECT_EQ(StoredRateUsCount(), 1);
    EXPECT_FALSE(manager->IsOpenPopupAny());
    EXPECT_FALSE(BlackPanelShown());
}

// With no address to open, nothing may be counted or saved either: the file, the counter and the
// stored table all stay untouched, yet the popup still closes.
TEST_F(StorePage, WithoutAnAdsManagerTheRateButtonOnlyCloses) {
    AddDevice();
    BuildLayer();
    manager->OpenPopup(ePopup::RateUs);
    Frames(1);

    Tap(Find("btn_rateus_go"));

    EXPECT_FALSE(std::filesystem::exists(urls));
    EXPECT_EQ(SaveUserData::Instance()->debug_count_rateus, 0);
    EXPECT_FALSE(store->HasKey("SaveUserData"));
    EXPECT_FALSE(manager->IsOpenPopupAny());
}

// A configuration that is not a web address is counted but never handed to the system.
TEST_F(StorePage, AnAddressThatIsNotAWebPageIsNotOpened) {
    AddDevice();
    AddAdsManager("file:///etc/passwd");
    BuildLayer();
    // Called without opening the popup or tapping, so the count of 1 below comes from this
    // function and not from the button's handler.
    PopupRateUs::OpenMarketUrl();
    EXPECT_EQ(Opened().find("passwd"), std::string::npos);
    EXPECT_EQ(StoredRateUsCount(), 1);
}
