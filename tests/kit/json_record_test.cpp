/*
 * Checks how records declared with TAVO_JSON_RECORD turn into JSON text and come back. Small
 * records are filled in, written with ToJsonText and compared with exact text, or texts are read
 * with FromJsonText, which yields an empty result when it refuses one. Reading forgives a missing
 * member but not a wrong type or a number that does not fit. Inner sits inside Outer's map, so the
 * same rules are also tried one level down.
 */
#include "kit/json_record.h"

#include <gtest/gtest.h>

namespace {

enum class Kind { None = -1, Sticker = 0, Avatar = 1 };

struct Inner {
    float scale = 1.0f;
    std::optional<std::string> label;
    TAVO_JSON_RECORD(Inner, scale, label)
};

// Holds one member per kind of value the tests write or read. The defaults matter: the expected
// texts spell them out, and a partial read is compared with them.
struct Outer {
    bool on = true;
    int count = 0;
    long long big = 0;
    float f = 0.1f;
    double d = 0.5;
    Kind kind = Kind::None;
    std::string name;
    std::vector<int> list;
    std::map<std::string, std::string> dict;
    std::map<long long, Inner> byId;
    TAVO_JSON_RECORD(Outer, on, count, big, f, d, kind, name, list, dict, byId)
};

// Entries go in out of order on purpose. Map members come out in key order, and the number keys
// sort as numbers: 3 comes before 12, while as text "12" would come first.
TEST(JsonRecord, CompactTextInDeclarationOrder) {
    Outer o;
    o.byId[12] = Inner{2.0f, std::nullopt};
    o.byId[3] = Inner{0.3f, "x"};
    o.dict["b"] = "1";
    o.dict["a"] = "2";
    EXPECT_EQ(Tavokit::ToJsonText(o),
              R"({"on":true,"count":0,"big":0,"f":0.1,"d":0.5,"kind":-1,"name":"","list":[],)"
              R"("dict":{"a":"2","b":"1"},"byId":{"3":{"scale":0.3,"label":"x"},)"
              R"("12":{"scale":2.0,"label":null}}})");
}

// A float widened to double before printing would show its rounding error, 0.1f as
// 0.10000000149011612. Whole values keep ".0", so 1.0f gives "1.0" and not "1".
TEST(JsonRecord, FloatsWriteTheirShortestSinglePrecisionForm) {
    const std::pair<float, const char*> cases[] = {
        {1.0f, "1.0"},    {0.5f, "0.5"},           {0.1f, "0.1"}, {-2.25f, "-2.25"},
        {1e-7f, "1e-07"}, {123456.0f, "123456.0"}, {0.3f, "0.3"},
    };
    for (auto [value, text] : cases) {
        Inner i{value, std::nullopt};
        EXPECT_EQ(Tavokit::ToJsonText(i), std::string(R"({"scale":)") + text + R"(,"label":null})")
            << value;
    }
}

TEST(JsonRecord, RoundTripAndLenientRead) {
    Outer o;
    o.count = 7;
    o.big = 9007199254740993LL;  // beyond double precision: must stay an integer
    o.kind = Kind::Avatar;
    o.list = {3, 1};
    o.byId[5] = Inner{0.7f, "five"};
    auto back = Tavokit::FromJsonText<Outer>(Tavokit::ToJsonText(o));
    ASSERT_TRUE(back);
    EXPECT_EQ(Tavokit::ToJsonText(*back), Tavokit::ToJsonText(o));
    // A writer that rounded the number would make both texts above agree, so the value itself is
    // compared too.
    EXPECT_EQ(back->big, 9007199254740993LL);

    // Missing members keep their defaults; null texts read as empty.
    auto partial = Tavokit::FromJsonText<Outer>(R"({"count":4,"name":null})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->count, 4);
    EXPECT_TRUE(partial->on);
    EXPECT_EQ(partial->name, "");
}

TEST(JsonRecord, UnreadableTextsAreEmptyWithAReason) {
    const char* bad[] = {"", "{", "null", R"({"count":"seven"})", R"({"byId":{"x":{}}})", "[1,2]"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(Tavokit::FromJsonText<Outer>(text, &error)) << text;
        // The text "null" is refused like the others, but whether it gives a reason is left open
        // here.
        if (std::string(text) != "null") {
            EXPECT_FALSE(error.empty()) << text;
        }
    }
}

// A stored number outside its member's range is unreadable, never wrapped or truncated; the
// edges of the range still read exactly.
TEST(JsonRecord, NumbersOutsideTheirMembersRangeAreUnreadable) {
    // Several of these would look harmless if cut to 32 bits: 4294967296 is 2^32 and would become
    // 0, which is count's default.
    const char* outOfRange[] = {
        R"({"count":2147483648})",
        R"({"count":-2147483649})",
        R"({"count":4294967296})",
        R"({"count":-9223372036854775808})",
        R"({"count":1e30})",
        R"({"count":-1e30})",
        R"({"big":18446744073709551615})",
        R"({"big":9.3e18})",
        R"({"kind":4294967296})",
        R"({"f":1e39})",
        R"({"list":[1,2147483648]})",
        R"({"byId":{"1":{"scale":-1e300}}})",
    };
    for (const char* text : outOfRange) {
        std::string error;
        EXPECT_FALSE(Tavokit::FromJsonText<Outer>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    struct Case {
        const char* text;
        int count;
        long long big;
    };
    // The minimums are written as the negated maximum minus 1 because C++ has no negative
    // literals, and 2147483648 alone does not fit an int. The text 3.0 shows that a whole number
    // in decimal form is accepted for an integer.
    const Case inRange[] = {
        {R"({"count":2147483647})", 2147483647, 0},
        {R"({"count":-2147483648})", -2147483647 - 1, 0},
        {R"({"count":3.0,"big":-9223372036854775808})", 3, -9223372036854775807LL - 1},
        {R"({"big":9223372036854775807})", 0, 9223372036854775807LL},
    };
    for (const Case& c : inRange) {
        auto v = Tavokit::FromJsonText<Outer>(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->count, c.count) << c.text;
        EXPECT_EQ(v->big, c.big) << c.text;
    }
}

}  // namespace
