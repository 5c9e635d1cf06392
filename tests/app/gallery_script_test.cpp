// Scripted play against the UI gallery, through the real executable: taps by name, scrolling a
// list until an item shows, dragging a slider, typing, and the dump's view of the layout.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

namespace {

using nlohmann::json;

struct PlayResult {
    int exitCode = -1;
    std::string output;
    json dump;  // the last dump the script wrote, when it wrote one
};

// A folder per test (tests run in parallel) holding the script, the data and the dump.
class GalleryScript : public ::testing::Test {
protected:
    GalleryScript() {
        dir_ = std::filesystem::temp_directory_path() /
               ("tavo_gallery_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~GalleryScript() override { std::filesystem::remove_all(dir_); }

    std::string DumpPath() const { return (dir_ / "dump.json").string(); }

    // Plays `script` on the gallery; "DUMP" in it stands for this test's dump file.
    PlayResult Play(std::string script, const std::string& size = "1280x720") {
        for (size_t at; (at = script.find("DUMP")) != std::string::npos;) {
            script.replace(at, 4, DumpPath());
        }
        auto file = dir_ / "script.txt";
        std::ofstream(file) << script;
        std::filesystem::remove(DumpPath());
        std::string cmd = std::string(TAVOTOWN_PATH) + " --headless --scene ui_gallery --size " +
                          size + " --data-dir " + (dir_ / "data").string() + " --script " +
                          file.string() + " 2>&1";
        PlayResult run;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[512];
            while (fgets(buf, sizeof buf, p)) run.output += buf;
            int status = pclose(p);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::ifstream in(DumpPath()); in) run.dump = json::parse(in, nullptr, false);
        return run;
    }

    std::filesystem::path dir_;
};

// The first object of that name in the dump, depth first.
const json* Find(const json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    const json* kids = nullptr;
    if (node.is_object() && node.contains("children")) kids = &node["children"];
    if (node.is_object() && node.contains("objects")) kids = &node["objects"];
    if (node.is_object() && node.contains("scenes")) kids = &node["scenes"];
    if (node.is_array()) kids = &node;
    if (!kids) return nullptr;
    for (const json& k : *kids) {
        if (const json* hit = Find(k, name)) return hit;
    }
    return nullptr;
}

// The text of the first label named `name` (a control's label is a child of the control).
std::string TextOf(const json& dump, const std::string& name) {
    const json* o = Find(dump, name);
    return o && o->contains("text") ? (*o)["text"].get<std::string>() : "<no label " + name + ">";
}

std::string Status(const json& dump) {
    return TextOf(dump, "gallery_status");
}

struct Box {
    float x, y, w, h;
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
};
std::optional<Box> RectOf(const json& dump, const std::string& name) {
    const json* o = Find(dump, name);
    if (!o || !o->contains("rect")) return std::nullopt;
    const json& r = (*o)["rect"];
    return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

struct TapCase {
    const char* target;
    const char* status;  // the status line afterwards
};

std::ostream& operator<<(std::ostream& os, const TapCase& c) {
    return os << c.target;
}

class TapObject : public GalleryScript, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapObject, PressesTheNamedControlAndTheStatusSaysSo) {
    const TapCase& c = GetParam();
    PlayResult r = Play(std::string("wait 2\ntap-object ") + c.target + "\ndump DUMP\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Status(r.dump), c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Gallery, TapObject,
    ::testing::Values(TapCase{"gallery_btn_primary", "Pressed: gallery_btn_primary"},
                      TapCase{"gallery_btn_danger", "Pressed: gallery_btn_danger"},
                      TapCase{"gallery_icon_star", "Pressed: gallery_icon_star"},
                      TapCase{"gallery_item_03", "Pressed: gallery_item_03"},
                      // A path names the object inside another one.
                      TapCase{"gallery_list/gallery_item_07", "Pressed: gallery_item_07"},
                      // Not interactable: the tap lands and nothing happens.
                      TapCase{"gallery_btn_disabled", "Pressed: nothing yet"},
                      TapCase{"gallery_toggle_b", "Changed: gallery_toggle_b = on"},
                      TapCase{"gallery_toggle_a", "Changed: gallery_toggle_a = off"}),
    [](const auto& info) {
        std::string name = info.param.target;
        for (char& ch : name) ch = ch == '/' ? '_' : ch;
        return name;
    });

TEST_F(GalleryScript, TogglesFlipBackOnASecondTap) {
    PlayResult r = Play("wait 2\ntap-object gallery_toggle_b\ndump DUMP\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Find(r.dump, "gallery_toggle_b")->value("isOn", false), true);
    r = Play("wait 2\ntap-object gallery_toggle_b\ntap-object gallery_toggle_b\ndump DUMP\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Find(r.dump, "gallery_toggle_b")->value("isOn", true), false);
    EXPECT_EQ(Status(r.dump), "Changed: gallery_toggle_b = off");
}

TEST_F(GalleryScript, TapOnAnItemScrolledOutOfTheViewportFailsAndSaysWhy) {
    PlayResult r = Play("wait 2\ntap-object gallery_item_29\ndump DUMP\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(
        r.output.find("script line 2: tap-object gallery_item_29: its centre is clipped away by a "
                      "scroll view"),
        std::string::npos)
        << r.output;
    EXPECT_TRUE(r.dump.is_null()) << "the script stops at the failing line";
}

TEST_F(GalleryScript, ScrollToBringsTheItemIntoViewSoItCanBeTapped) {
    PlayResult r =
        Play("wait 2\nscroll-to gallery_item_29\ntap-object gallery_item_29\ndump DUMP\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Status(r.dump), "Pressed: gallery_item_29");
    auto item = RectOf(r.dump, "gallery_item_29");
    auto view = RectOf(r.dump, "viewport");
    ASSERT_TRUE(item && view);
    EXPECT_GE(item->y, view->y - 0.5f);
    EXPECT_LE(item->y + item->h, view->y + view->h + 0.5f);
    // The list moved as a finger would move it: the first row left the view.
    auto first = RectOf(r.dump, "gallery_item_00");
    ASSERT_TRUE(first);
    EXPECT_LT(first->y + first->h, view->y);
}

TEST_F(GalleryScript, DraggingTheSliderSetsTheValueUnderTheFinger) {
    // Where the track is, from the gallery's own dump, so the drag follows the layout.
    PlayResult before = Play("wait 2\ndump DUMP\n");
    ASSERT_EQ(before.exitCode, 0) << before.output;
    EXPECT_EQ(Find(before.dump, "gallery_slider")->value("value", -1.0f), 40.0f);
    auto knob = RectOf(before.dump, "handle");
    auto track = RectOf(before.dump, "handle_area");
    ASSERT_TRUE(knob && track);

    struct Case {
        float along;  // where the finger stops, as a fraction of the knob's travel
        float value;
    };
    for (Case c : {Case{0.75f, 75}, Case{0.1f, 10}, Case{1.4f, 100}}) {
        float x = track->x + track->w * c.along;
        std::string drag = "drag " + std::to_string(knob->cx()) + " " + std::to_string(knob->cy()) +
                           " " + std::to_string(x) + " " + std::to_string(knob->cy()) + " 8\n";
        PlayResult r = Play("wait 2\n" + drag + "dump DUMP\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NEAR(Find(r.dump, "gallery_slider")->value("value", -1.0f), c.value, 1.0f)
            << "stopped at " << c.along;
        EXPECT_EQ(Status(r.dump),
                  "Changed: gallery_slider = " +
                      std::to_string(int(Find(r.dump, "gallery_slider")->value("value", -1.0f))));
        EXPECT_EQ(TextOf(r.dump, "gallery_slider_value"),
                  "Volume: " +
                      std::to_string(int(Find(r.dump, "gallery_slider")->value("value", -1.0f))));
    }
}

struct TypingCase {
    const char* name;
    const char* script;
    const char* shown;  // the input field's label afterwards
};

std::ostream& operator<<(std::ostream& os, const TypingCase& c) {
    return os << c.name;
}

class Typing : public GalleryScript, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, ShowsInTheFieldsLabel) {
    const TypingCase& c = GetParam();
    PlayResult r = Play(std::string("wait 2\n") + c.script + "dump DUMP\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const json* field = Find(r.dump, "gallery_input");
    ASSERT_TRUE(field);
    EXPECT_EQ(TextOf(*field, "text"), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Gallery, Typing,
    ::testing::Values(
        TypingCase{"TypedIntoTheFocusedField", "tap-object gallery_input\ntype Tavo\n", "Tavo"},
        TypingCase{"BackspaceRemovesTheLastCharacter",
                   "tap-object gallery_input\ntype Tavo\nkey backspace\n", "Tav"},
        TypingCase{"BackspaceOnEmptyStaysEmpty", "tap-object gallery_input\nkey backspace\n", ""},
        TypingCase{"TypingWithoutFocusChangesNothing", "type Tavo\n", ""},
        TypingCase{"TheFieldKeepsItsCharacterLimit",
                   "tap-object gallery_input\ntype abcdefghijklmnopqrstuvwxyz\n",
                   "abcdefghijklmnop"},
        TypingCase{"KoreanIsTypedAndDeletedBySyllable",
                   "tap-object gallery_input\ntype \xea\xb9\x80\xeb\xaf\xbc\xec\xa7\x80\n"
                   "key backspace\n",
                   "\xea\xb9\x80\xeb\xaf\xbc"},
        TypingCase{"CaretKeysEditInside",
                   "tap-object gallery_input\ntype Tavo\nkey home\nkey delete\nkey end\n"
                   "key shift+left\ntype a\n",
                   "ava"},
        TypingCase{"ATapElsewhereEndsTheEdit",
                   "tap-object gallery_input\ntype Ta\ntap-object gallery_btn_primary\ntype vo\n",
                   "Ta"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryScript, TypingReportsTheChangeOnTheStatusLine) {
    PlayResult r = Play("wait 2\ntap-object gallery_input\ntype Tavo\nkey backspace\ndump DUMP\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Status(r.dump), "Changed: gallery_input = Tav");
}

struct LayoutCase {
    const char* size;
    Box primary;  // the primary button's rect, worked out from the sheet's rules
};

std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.size;
}

class DumpLayout : public GalleryScript, public ::testing::WithParamInterface<LayoutCase> {};

// The sheet: an 84-unit header, then a grid padded and spaced by 16 (3 columns wide, 2 tall),
// each card's body inset 12 (46 at the top); the primary button, 140x56, sits 76 left of and 70
// above its body's centre. The canvas follows 1280x720 halfway between width and height.
TEST_P(DumpLayout, RectsMatchTheLayout) {
    const LayoutCase& c = GetParam();
    PlayResult r = Play("wait 2\ndump DUMP\n", c.size);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.dump["active_scene"], "ui_gallery");
    auto rect = RectOf(r.dump, "gallery_btn_primary");
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x, c.primary.x, 1);
    EXPECT_NEAR(rect->y, c.primary.y, 1);
    EXPECT_NEAR(rect->w, c.primary.w, 1);
    EXPECT_NEAR(rect->h, c.primary.h, 1);
    // The label is the button's child and shares its centre.
    const json* button = Find(r.dump, "gallery_btn_primary");
    EXPECT_EQ(TextOf(*button, "label"), "OK");
    EXPECT_EQ(Find(*button, "label")->value("active", false), true);
}

INSTANTIATE_TEST_SUITE_P(
    Gallery, DumpLayout,
    ::testing::Values(
        // Landscape: cell 405.3 x 294, first card at (16, 100), body centre (218.7, 264).
        LayoutCase{"1280x720", {72.67f, 166, 140, 56}},
        // Portrait: a 720x1280 canvas at 1.5 screen pixels a unit; 2 columns, 3 rows; cell
        // 336 x 377.3, body centre (184, 305.7) units.
        LayoutCase{"1080x1920", {57, 311.5f, 210, 84}}),
    [](const auto& info) { return info.index == 0 ? "Landscape" : "Portrait"; });

TEST_F(GalleryScript, ListHoldsEveryItemInGridOrder) {
    PlayResult r = Play("wait 2\ndump DUMP\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const json* content = Find(r.dump, "content");
    ASSERT_TRUE(content);
    const json& items = (*content)["children"];
    ASSERT_GE(items.size(), 30u);
    for (size_t i = 0; i < items.size(); ++i) {
        std::string name = std::to_string(i);
        if (name.size() < 2) name.insert(0, "0");
        EXPECT_EQ(items[i]["name"], "gallery_item_" + name);
    }
    // Rows fill left to right, then downwards.
    auto a = RectOf(r.dump, "gallery_item_00");
    auto b = RectOf(r.dump, "gallery_item_01");
    ASSERT_TRUE(a && b);
    EXPECT_GT(b->x, a->x);
    EXPECT_NEAR(b->y, a->y, 0.5f);
}

}  // namespace
