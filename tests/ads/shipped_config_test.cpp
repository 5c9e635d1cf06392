// The ads.json the build ships reads without error, and with it every kind fills and an
// interstitial loads within the one-second wait, so a plain run shows its ads.
#include <fstream>
#include <sstream>

#include "ads_fixture.h"

using namespace ads_test;

namespace {

TEST(ShippedAdsConfig, ReadsCleanlyAndServesEveryKind) {
    std::ifstream in(fs::path(TAVO_RESOURCES_DIR) / "ads.json", std::ios::binary);
    ASSERT_TRUE(in) << "the build writes ads.json";
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const AdsSimConfig config = ParseAdsSimConfig(text.str(), &error);
    EXPECT_EQ(error, "");
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::Video}) {
        EXPECT_EQ(config.Kind(kind).fill.mode, FillMode::Always) << static_cast<int>(kind);
    }
    EXPECT_LT(config.interstitial.loadSeconds, 1.0);
    EXPECT_GE(config.interstitial.closeAfterSeconds, 0) << "an interstitial can be closed";
    EXPECT_GT(config.rewarded.showSeconds, 0) << "a rewarded ad has a countdown to earn";
}

}  // namespace
