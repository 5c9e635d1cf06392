// Popups shrink to fit a narrow screen and never grow past their built size.
#include "shell/popups/fit_inside_parent.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    // The margin counts on both sides of each axis: a 448 wide room with margin 24 leaves 400, so
    // a 600 wide panel scales to 400 / 600 = 0.667.
    float w, h, roomW, roomH, margin, expected;
};

}  // namespace

TEST(FitInsideParent, ScaleForEachRoom) {
    for (const FitCase& c : {
             // The smaller axis ratio wins, capped at 1; a room or panel of zero size also expects
             // 1, not a zero or negative scale.
             FitCase{"RoomToSpare", 600, 480, 1280, 720, 24, 1.0f},
             FitCase{"TooNarrow", 600, 480, 448, 1280, 24, 0.6666667f},
             FitCase{"TooLow", 600, 480, 1280, 288, 24, 0.5f},
             FitCase{"BothTightTheTighterWins", 600, 400, 348, 348, 24, 0.5f},
             FitCase{"ExactFitWithMargin", 600, 480, 648, 528, 24, 1.0f},
             FitCase{"RoomNotLaidOutYet", 600, 480, 0, 0, 24, 1.0f},
             FitCase{"EmptyPanel", 0, 0, 100, 100, 24, 1.0f},
         }) {
        EXPECT_NEAR(FitInsideParent::FitScale(c.w, c.h, c.roomW, c.roomH, c.margin), c.expected,
                    1e-5f)
            << c.name;
    }
}
