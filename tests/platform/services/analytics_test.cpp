// The analytics client writes one JSON line per record, in call order, and writes nothing while
// collection is switched off.
#include "platform/services/analytics.h"

#include "services_fixture.h"

using namespace services_test;

namespace {

// Makes calls on an Analytics client and reads its file back line by line to check what was
// recorded, in which order and at what time. The client is created by the first call to
// analytics() and handed to the app, which owns it; analytics_ only borrows it.
class AnalyticsTest : public ServicesTest {
protected:
    fs::path file() const { return temp.path() / "data" / "analytics.jsonl"; }
    engine::Analytics& analytics() {
        if (!analytics_) analytics_ = &app.Add(std::make_unique<engine::Analytics>(file()));
        return *analytics_;
    }
    engine::Analytics* analytics_ = nullptr;
};

TEST_F(AnalyticsTest, RecordsEventsUserIdAndPropertiesInOrder) {
    analytics().SetUserId("u-17");
    analytics().SetUserProperty("sign_up_method", "device");
    analytics().LogEvent("StartGame", {{"visit", 3}, {"click", 41}});
    analytics().LogEvent("ACT_Camera_TakeShot");

    // The client is still alive here, so each record has to reach the file during its own call,
    // not at shutdown.
    const std::vector<json> lines = ReadJsonLines(file());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "user_id");
    EXPECT_EQ(lines[0]["user_id"], "u-17");
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[1]["name"], "sign_up_method");
    EXPECT_EQ(lines[1]["value"], "device");
    EXPECT_EQ(lines[2]["name"], "StartGame");
    // Comparing the dumped text also fixes the key order: visit stays ahead of click, as passed,
    // not sorted.
    EXPECT_EQ(lines[2]["parameters"].dump(), R"({"visit":3,"click":41})");
    EXPECT_EQ(lines[3]["name"], "ACT_Camera_TakeShot");
    EXPECT_TRUE(lines[3]["parameters"].empty());
}

TEST_F(AnalyticsTest, CollectionSwitchStopsAndResumesRecording) {
    analytics().LogEvent("before");
    analytics().SetAnalyticsCollectionEnabled(false);
    analytics().LogEvent("while_off");
    analytics().SetUserId("hidden");
    analytics().SetUserProperty("p", "hidden");
    analytics().SetAnalyticsCollectionEnabled(true);
    analytics().LogEvent("after");

    const std::vector<json> lines = ReadJsonLines(file());
    // The three calls made while off are dropped, not queued for later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "before");
    EXPECT_EQ(lines[1]["name"], "after");
}

TEST_F(AnalyticsTest, RecordTimesFollowTheEngineClock) {
    analytics().LogEvent("first");
    // One step is 1/60 second, so 30 steps make the 0.5 expected below.
    for (int i = 0; i < 30; ++i) app.Step();
    analytics().LogEvent("half_a_second_later");
    const std::vector<json> lines = ReadJsonLines(file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 0.0);
    EXPECT_NEAR(lines[1]["time"].get<double>(), 0.5, 1e-9);
}

}  // namespace
