/*
 * Pins down how script text becomes a command list. The tests hand ParseScript a whole script as
 * one string, then read back either its commands or its error. Indexes into the list count
 * commands rather than source lines, because comments and blank lines produce no entry. Error
 * messages are compared in full, so rewording a command's usage text means changing the table at
 * the end too.
 */
#include "app/script.h"

#include <gtest/gtest.h>

namespace {

using app::ParseScript;
using app::ScriptOp;

TEST(Script, ParsesEveryCommand) {
    auto s = ParseScript(
        "# a comment line\n"
        "wait 3\n"
        "wait-until-object btn_ok\n"
        "wait-until-object popup/btn_ok 10   # with a limit\n"
        "tap 10 20.5\n"
        "press 1 2\n"
        "move 3 4\n"
        "release\n"
        "drag 0 0 100 50 8\n"
        "tap-object btn_setting\n"
        "scroll-to item_hat_01\n"
        "key escape\n"
        "type Tavo Town 2\n"
        "screenshot out dir/shot.png\n"
        "dump tree.json\n"
        "\n"
        "quit\n");
    ASSERT_TRUE(s.ok()) << s.error;
    // Seventeen source lines give fifteen commands: the opening comment and the blank line before
    // quit add none. ASSERT stops the test here on a mismatch, before the indexing below could run
    // past the end.
    ASSERT_EQ(s.commands.size(), 15u);
    EXPECT_EQ(s.commands[0].frames, 3);
    // With no number given, the wait falls back to the default. An explicit one, like the 10
    // below, lands in the same frames field, and the trailing comment is not taken as another
    // argument.
    EXPECT_EQ(s.commands[1].frames, app::kDefaultWaitUntilFrames);
    EXPECT_EQ(s.commands[2].text, "popup/btn_ok");
    EXPECT_EQ(s.commands[2].frames, 10);
    EXPECT_EQ(s.commands[3].args, (std::vector<float>{10, 20.5f}));
    // The fifth number of drag is its frame count, so it goes to frames and only the four
    // coordinates stay in args.
    EXPECT_EQ(s.commands[7].args, (std::vector<float>{0, 0, 100, 50}));
    EXPECT_EQ(s.commands[7].frames, 8);
    // Text after type is kept whole, spaces and digits included: the final 2 is not split off as a
    // count. The screenshot path keeps its space in the same way.
    EXPECT_EQ(s.commands[11].text, "Tavo Town 2");
    EXPECT_EQ(s.commands[12].text, "out dir/shot.png");
    EXPECT_EQ(s.commands[14].op, ScriptOp::Quit);
    EXPECT_EQ(s.commands[14].line, 17);
}

TEST(Script, ParsesTheObjectCommandsWithTheirLimits) {
    auto s = ParseScript(
        "tap-object btn_setting\n"
        "tap-object btn_setting 40\n"
        "press-object popup/btn_ok 7\n"
        "drag-object slider_scale 300 200.5 12\n"
        "drag-object slider_scale 1 2 3 90\n"
        "scroll-to item_hat_01 50\n"
        "wait-until-idle\n"
        "wait-until-idle 20\n"
        "expect txt_msg text Do you want to exit?\n"
        "expect toggle_bgm isOn false\n"
        "expect btn_icon sprite\n"
        "key shift+left\n"
        "key home\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 13u);
    // For commands that act on an object the optional last number goes to limit, not to frames as
    // with the wait commands.
    EXPECT_EQ(s.commands[0].limit, app::kDefaultActionableFrames);
    EXPECT_EQ(s.commands[1].limit, 40);
    EXPECT_EQ(s.commands[2].op, ScriptOp::PressObject);
    EXPECT_EQ(s.commands[2].text, "popup/btn_ok");
    EXPECT_EQ(s.commands[2].limit, 7);
    EXPECT_EQ(s.commands[3].op, ScriptOp::DragObject);
    EXPECT_EQ(s.commands[3].args, (std::vector<float>{300, 200.5f}));
    EXPECT_EQ(s.commands[3].frames, 12);
    EXPECT_EQ(s.commands[3].limit, app::kDefaultActionableFrames);
    // In "1 2 3 90" the numbers are X, Y, the frame count and then the limit. With only three
    // numbers, as in the command before, the limit takes its default.
    EXPECT_EQ(s.commands[4].limit, 90);
    EXPECT_EQ(s.commands[5].limit, 50);
    EXPECT_EQ(s.commands[6].frames, app::kDefaultIdleFrames);
    EXPECT_EQ(s.commands[7].frames, 20);
    EXPECT_EQ(s.commands[8].property, "text");
    EXPECT_EQ(s.commands[8].value, "Do you want to exit?");
    EXPECT_EQ(s.commands[9].value, "false");
    // A sprite expectation may leave its value out and still parse, giving an empty string; isOn
    // without a value is rejected in the table below.
    EXPECT_EQ(s.commands[10].value, "");
    EXPECT_TRUE(s.commands[11].shift);
    // The shift+ prefix becomes a flag and is stripped from the key name.
    EXPECT_EQ(s.commands[11].text, "left");
    EXPECT_FALSE(s.commands[12].shift);
}

TEST(Script, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
    // The literal works because 'w' is not a hex digit. A command starting with a to f, such as
    // dump, would be swallowed by the \xBF escape unless the string were split there.
    app::ParsedScript s = ParseScript("\xEF\xBB\xBFwait 2\nquit\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].op, ScriptOp::Wait);
    EXPECT_EQ(s.commands[0].frames, 2);
    // Only at the very start: one further on is part of a command, and unknown.
    EXPECT_FALSE(ParseScript("wait 1\n\xEF\xBB\xBFquit\n").ok());
}

TEST(Script, BadLinesNameTheirLine) {
    // Each row pairs a script with its exact error. The leading newline in "\nwait -1" shows that
    // blank lines still count, and the drag rows ending in 0 show that a drag needs at least one
    // frame.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "line 1: unknown command 'jump'"},
        {"wait\n", "line 1: wait N"},
        {"\nwait -1", "line 2: wait N"},
        {"tap 1", "line 1: tap X Y"},
        {"tap 1 y", "line 1: tap X Y"},
        {"drag 0 0 1 1 0", "line 1: drag X1 Y1 X2 Y2 N"},
        {"key enter",
         "line 1: key [shift+]escape|backspace|return|delete|left|right|up|down|home|end"},
        {"screenshot", "line 1: screenshot FILE"},
        {"wait-until-object a b", "line 1: wait-until-object NAME [N]"},
        {"quit now", "line 1: quit takes nothing"},
        {"tap-object", "line 1: tap-object NAME [LIMIT]"},
        {"tap-object a -1", "line 1: tap-object NAME [LIMIT]"},
        {"press-object a b c", "line 1: press-object NAME [LIMIT]"},
        {"drag-object a 1 2", "line 1: drag-object NAME X Y N [LIMIT]"},
        {"drag-object a 1 2 0", "line 1: drag-object NAME X Y N [LIMIT]"},
        {"drag-object a x 2 3", "line 1: drag-object NAME X Y N [LIMIT]"},
        {"scroll-to a b", "line 1: scroll-to NAME [LIMIT]"},
        {"wait-until-idle soon", "line 1: wait-until-idle [N]"},
        {"expect a", "line 1: expect NAME active|text|isOn|value|sprite VALUE"},
        {"expect a colour red", "line 1: expect NAME active|text|isOn|value|sprite VALUE"},
        {"expect a isOn", "line 1: expect NAME active|text|isOn|value|sprite VALUE"},
        {"key shift+f1",
         "line 1: key [shift+]escape|backspace|return|delete|left|right|up|down|home|end"},
    };
    for (auto& [src, why] : cases) {
        auto s = ParseScript(src);
        EXPECT_EQ(s.error, why) << src;
        // A rejected line must not leave a half-filled command behind.
        EXPECT_TRUE(s.commands.empty());
    }
}

}  // namespace
