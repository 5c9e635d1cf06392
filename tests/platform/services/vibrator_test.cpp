// Pulses are recorded with their length and time, and logged; empty pulses are not pulses.
#include "platform/services/vibrator.h"

#include "services_fixture.h"

using namespace services_test;

namespace {

// Sends pulses to the vibrator while the app steps through frames, then checks the recorded list
// and the log lines caught by the fixture's sink.
class VibratorTest : public ServicesTest {
protected:
    engine::Vibrator& vibrator = app.Add(std::make_unique<engine::Vibrator>());
};

TEST_F(VibratorTest, RecordsEachPulseWithItsTime) {
    vibrator.Vibrate(10);
    for (int i = 0; i < 6; ++i) app.Step();
    vibrator.Vibrate(250);
    ASSERT_EQ(vibrator.pulses().size(), 2u);
    EXPECT_EQ(vibrator.pulses()[0].milliseconds, 10);
    EXPECT_EQ(vibrator.pulses()[1].milliseconds, 250);
    // Six steps of 1/60 s make 0.1 s, so pulse times follow the app's clock and not real time.
    EXPECT_NEAR(vibrator.pulses()[1].time - vibrator.pulses()[0].time, 0.1, 1e-9);
    EXPECT_EQ(sink->Count("vibrator: pulse 10 ms"), 1);
    EXPECT_EQ(sink->Count("vibrator: pulse 250 ms"), 1);
}

TEST_F(VibratorTest, NonPositiveLengthsGiveNoPulse) {
    // Zero is the edge: it counts as no pulse, just like a negative length.
    vibrator.Vibrate(0);
    vibrator.Vibrate(-5);
    EXPECT_TRUE(vibrator.pulses().empty());
}

}  // namespace
