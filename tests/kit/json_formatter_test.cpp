#include "kit/json_formatter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using Tavokit::JsonFormatter;

TEST(JsonFormatter, LaysOutTheTableExampleExactly) {
    const std::string expected =
        "{\n"
        "    \"filename\" : \n"
        "    {\n"
        "        \"video_type\" : 0,        \n"
        "        \"count_free\" : 0\n"
        "    }\n"
        "}";
    EXPECT_EQ(JsonFormatter::PrettyPrint(R"({"filename":{"video_type":0,"count_free":0}})"),
              expected);
}

TEST(JsonFormatter, StringsKeepTheirCharacters) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        // Blanks inside strings stay, blanks outside go; ':' inside a string gets no blanks.
        {R"({"a b":"x : y"})", "{\n    \"a b\" : \"x : y\"\n}"},
        {R"({ "k" :  1 })", "{\n    \"k\" : 1\n}"},
        // Braces, brackets and commas inside strings are text.
        {R"({"s":"{[,]}"})", "{\n    \"s\" : \"{[,]}\"\n}"},
        // An escaped quote does not end the string.
        {R"({"q":"say \"hi, {there}\""})", "{\n    \"q\" : \"say \\\"hi, {there}\\\"\"\n}"},
        // A string ending in an escaped backslash still ends at its quote: the layout after it
        // stays outside the string and the blanks inside the next string stay.
        {R"({"a\\":"b c"})", "{\n    \"a\\\\\" : \"b c\"\n}"},
        {R"({"p":"C:\\","q":[1]})",
         "{\n    \"p\" : \"C:\\\\\",    \n    \"q\" : \n    [\n        1\n    ]\n}"},
        // Single quotes also open strings.
        {R"({"s":'a, b'})", "{\n    \"s\" : 'a, b'\n}"},
        // Arrays nest like objects; every nested bracket starts its own line.
        {R"({"l":[1,{"x":2}]})",
         "{\n    \"l\" : \n    [\n        1,        \n        \n        {\n            \"x\" : "
         "2\n        }\n    ]\n}"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonFormatter::PrettyPrint(c.input), c.expected) << c.input;
}

// What the game writes to a table file must read back as the same table, whatever its text.
TEST(JsonFormatter, LaidOutTablesReadBackUnchanged) {
    const char* tables[] = {
        R"({"path":"C:\\games\\","next":{"n":"x y"}})",
        R"({"k\\\\":["\\\"",{"a b":"c, d"}],"e":"\\u00e9 \\"})",
        R"({"\\banner\\\\":3,"sn\\\\]\\nsetting":{"type":3,"count_free":-2}})",
    };
    for (const char* t : tables) {
        const auto table = nlohmann::ordered_json::parse(t);
        const auto back =
            nlohmann::ordered_json::parse(JsonFormatter::PrettyPrint(table.dump()), nullptr, false);
        EXPECT_EQ(back, table) << t;
    }
}

TEST(JsonFormatter, StateResetsBetweenCalls) {
    JsonFormatter::PrettyPrint(R"({"open":"unterminated)");
    EXPECT_EQ(JsonFormatter::PrettyPrint(R"({"a":1})"), "{\n    \"a\" : 1\n}");
}

}  // namespace
