// A resource set read from its file through the real catalogue: groups, lookups, thumbnails,
// colours, and files that cannot be used.
#include "avatar/data/avatar_resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "avatar/data/register_avatar_data.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/render_loaders.h"
#include "platform/render/sprite.h"
#include "platform/resources/resource_catalogue.h"
#include "tests/support/resource_folder.h"

namespace {

using R = Defines::eResourcePaths;
using engine::Color;

// Groups 0..20: Body with one sprite, Eye missing, Mouth with thumbnails only, Hair with an
// empty entry and thumbnails; the others empty objects.
std::string GroupsJson() {
    // A group is known only by its position, which is the number of its enum value, so the vector
    // is indexed by the enum. With 21 entries the last valid index is 20, and Face_Forehead at 21
    // is the first path beyond the list.
    std::vector<std::string> groups(21, "{}");
    groups[static_cast<int>(R::Body)] = R"({"m_sprits": ["avatar/body_001"]})";
    groups[static_cast<int>(R::Eye)] = "null";
    groups[static_cast<int>(R::Mouth)] = R"({"m_thumbnails": ["avatar/thumb_mouth_001"]})";
    // The sprite list has empty entries at 1 and 3, one written as null and one as an empty text.
    // The thumbnail list is one shorter, has nothing for hair_001 and holds a picture opposite the
    // empty entry at 1, so lining the two up takes more than copying the list.
    groups[static_cast<int>(R::Hair)] =
        R"({"m_sprits": ["avatar/hair_001", null, "avatar/hair_003", ""],)"
        R"( "m_thumbnails": [null, "avatar/thumb_other", "avatar/thumb_hair_003"]})";
    std::string out = "[";
    for (size_t i = 0; i < groups.size(); ++i) out += (i ? ", " : "") + groups[i];
    return out + "]";
}

// Each test gets its own folder, App and catalogue, so a test may alter the loaded set without
// disturbing another. The constructor only registers loaders and writes files; nothing is read
// until a test loads it, which is why tests can still add files of their own.
class AvatarResourceSet : public ::testing::Test {
protected:
    AvatarResourceSet() {
        // The log is switched off, yet the capture sink must still receive its lines, since the
        // tests assert on their text and number.
        app.log().SetEnabled(false);
        app.log().AddSink(log, true);
        catalogue = &app.Add<engine::ResourceCatalogue>(
            std::make_unique<engine::ResourceCatalogue>(folder.path()));
        engine::RegisterRenderLoaders(*catalogue);
        RegisterAvatarData(app);
        // These are the pictures GroupsJson names, all of them, so loading the set logs nothing
        // and tests can demand an empty log.
        for (const char* sprite : {"body_001", "hair_001", "hair_003", "thumb_hair_003",
                                   "thumb_other", "thumb_mouth_001"}) {
            folder.WritePng(std::string("avatar/") + sprite + ".png");
        }
        // The row is keyed by a slot, not by a sprite, so it covers the hair items together: with
        // one free item, position 0 is free and position 1 has video type 2.
        folder.Write("tables/res_avatar_001_purchase.txt",
                     R"({"Hair": {"video_type": 2, "count_free": 1}})");
        // Some switches are written against their defaults (Eye off, Beard on) and others are left
        // out, so the tests can tell a value that was read from one that was merely never touched.
        folder.Write("res_avatar_001.asset.json",
                     R"({"type": "AvatarResources",
                         "m_txt_purchase_items": "tables/res_avatar_001_purchase",
                         "m_color_body": [0.9, 0.8, 0.7],
                         "m_color_hair": "#102030",
                         "m_color_eye": [0, 0, 1, 0.5],
                         "UsingColorMenu_Eye": false,
                         "UsingColorMenu_Beard": true,
                         "UsingMainMenu_Body": true,
                         "m_spriteParts": )" +
                         GroupsJson() + "}");
    }
    // Loading alone does not build the name lookups; Init does. A failed load comes back as null,
    // so each caller asserts the result first.
    std::shared_ptr<AvatarResources> LoadSet() {
        auto set = catalogue->Load<AvatarResources>("res_avatar_001");
        if (set) set->Init();
        return set;
    }
    // Empty entries keep their place in the result, so a comparison also checks positions.
    static std::vector<std::string> Names(const SpriteParts::Sprites& sprites) {
        std::vector<std::string> names;
        for (const auto& s : sprites) names.push_back(s ? s->name() : "<empty>");
        return names;
    }
    // The whole condition is evaluated before the addition and adds 0 or 1 for each line. Lines of
    // other levels are not counted even when they hold the fragment.
    int ErrorsContaining(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : log->lines()) {
            n += line.level == engine::LogLevel::Error &&
                 line.text.find(fragment) != std::string::npos;
        }
        return n;
    }

    testsupport::ResourceFolder folder;  // first: removed after the App is gone
    engine::App app;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    // Owned by the App, so it stays valid as long as the fixture does.
    engine::ResourceCatalogue* catalogue = nullptr;
};

TEST_F(AvatarResourceSet, ReadsItsAuthoredFieldsFromTheFile) {
    auto set = LoadSet();
    // The emptiness check matters because back() on an empty list of lines is undefined.
    ASSERT_TRUE(set) << (log->lines().empty() ? "" : log->lines().back().text);
    EXPECT_EQ(set->name(), "res_avatar_001");
    EXPECT_EQ(set->typeName(), "AvatarResources");
    EXPECT_EQ(set->m_spriteParts.size(), 21u);
    ASSERT_TRUE(set->m_txt_purchase_items);
    EXPECT_EQ(set->m_color_body, (Color{0.9f, 0.8f, 0.7f, 1}));
    // Each hex pair is one channel out of 255: 10, 20 and 30 are 16, 32 and 48. Without a fourth
    // value, alpha is 1, as for the three-number body colour above.
    EXPECT_EQ(set->m_color_hair, (Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));
    EXPECT_EQ(set->m_color_eye, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(set->m_color_beard, Color::black);  // left out: the default
    EXPECT_FALSE(set->UsingColorMenu_Eye);
    EXPECT_TRUE(set->UsingColorMenu_Beard);
    EXPECT_TRUE(set->UsingColorMenu_Hair);
    EXPECT_TRUE(set->UsingMainMenu_Body);
    EXPECT_FALSE(set->UsingMainMenu_Nose);
    // Found by plain name through the current catalogue, as the editing session asks.
    EXPECT_EQ(AvatarResources::Load(AvatarResources::ResourceName(1)), set);
    EXPECT_EQ(log->lines().size(), 0u) << log->lines().front().text;
}

// The lookups go through three states here: not built, built by Init, and dropped by Clear. A
// second Init after Clear brings the same names back without loading the set again.
TEST_F(AvatarResourceSet, SpritesAreFoundByExactNameAfterInit) {
    auto set = catalogue->Load<AvatarResources>("res_avatar_001");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->LoadSprite("hair_001"), nullptr);  // not built yet
    set->Init();
    auto hair = set->LoadSprite("hair_001");
    ASSERT_TRUE(hair);
    EXPECT_EQ(hair, catalogue->Load<engine::Sprite>("avatar/hair_001"));  // the shared sprite
    EXPECT_EQ(set->LoadSprite("hair_003")->name(), "hair_003");
    EXPECT_EQ(set->LoadSprite("body_001")->name(), "body_001");
    // None of these may match: thumbnails are not in the sprite lookup, case counts, a prefix is
    // not enough, the empty entries of the hair list are not reachable by an empty name, and
    // hair_002 is not in the set.
    for (const char* absent :
         {"thumb_hair_003", "thumb_mouth_001", "Hair_001", "hair_00", "", "hair_002"}) {
        EXPECT_EQ(set->LoadSprite(absent), nullptr) << absent;
    }
    set->Clear();
    EXPECT_EQ(set->LoadSprite("hair_001"), nullptr);
    set->Init();
    EXPECT_TRUE(set->LoadSprite("hair_001"));
}

TEST_F(AvatarResourceSet, InitTwiceBuildsTheLookupsOnce) {
    auto set = LoadSet();
    ASSERT_TRUE(set);
    // A sprite that arrives after the first build is not picked up by a second Init...
    auto late = catalogue->Load<engine::Sprite>("avatar/thumb_other");
    // Both pointers need a group that has a sprite list. Body has one; Eye is null and Nose has no
    // list, so the same line on them would dereference nothing.
    set->m_spriteParts[static_cast<int>(R::Body)]->m_sprits->push_back(late);
    set->Init();
    EXPECT_EQ(set->LoadSprite("thumb_other"), nullptr);
    // ...only by a build after Clear.
    set->Clear();
    set->Init();
    EXPECT_EQ(set->LoadSprite("thumb_other"), late);
}

TEST_F(AvatarResourceSet, GroupsByPathAndOutOfRangeIndexesLogged) {
    auto set = LoadSet();
    ASSERT_TRUE(set);
    // The stored list is returned as it is, with its empty entries, so indexes match the file and
    // callers must check each sprite for null.
    const auto* hair = set->GetSprites(R::Hair);
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(Names(*hair),
              (std::vector<std::string>{"hair_001", "<empty>", "hair_003", "<empty>"}));
    EXPECT_EQ(Names(*set->GetSprites(R::Body)), std::vector<std::string>{"body_001"});
    EXPECT_EQ(set->GetSprites(R::Nose), nullptr);   // a group object without a sprite list
    EXPECT_EQ(set->GetSprites(R::Eye), nullptr);    // missing group
    EXPECT_EQ(set->GetSprites(R::Mouth), nullptr);  // group without sprites
    // A group that is in range but missing or without sprites is a normal answer and stays silent;
    // only an index outside the list is logged.
    EXPECT_EQ(log->lines().size(), 0u);

    struct Case {
        R path;
        const char* sprites;
        const char* thumbs;
    };
    // The numbers are the index asked for and the count of groups, so 21/21 is one past the end. A
    // value without a name, such as -1, is printed as its number.
    const Case cases[] = {
        {R::Face_Forehead, "Failed GetSprites Face_Forehead - 21/21",
         "Failed GetSpritePart Face_Forehead - 21/21"},
        {R::MAX_COUNT, "Failed GetSprites MAX_COUNT - 41/21",
         "Failed GetSpritePart MAX_COUNT - 41/21"},
        {static_cast<R>(-1), "Failed GetSprites -1 - -1/21", "Failed GetSpritePart -1 - -1/21"},
    };
    for (const Case& c : cases) {
        log->Clear();
        EXPECT_EQ(set->GetSprites(c.path), nullptr);
        EXPECT_FALSE(set->GetThumbNails(c.path).has_value());
        // Each of the two calls logs exactly one line, in call order and with its own wording.
        // Asserted because the lines are indexed right below.
        ASSERT_EQ(log->lines().size(), 2u);
        EXPECT_EQ(log->lines()[0].text, c.sprites);
        EXPECT_EQ(log->lines()[1].text, c.thumbs);
        EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Error);
    }
}

TEST_F(AvatarResourceSet, ThumbnailsLineUpWithThePresentSprites) {
    auto set = LoadSet();
    ASSERT_TRUE(set);
    struct Case {
        R path;
        std::optional<std::vector<std::string>> pictures;
    };
    // Of the four hair entries two are present, so two pictures come back, and thumb_other is
    // dropped with the empty sprite it stands opposite. Picture k therefore belongs to the k-th
    // present sprite, not to index k of the stored list: thumb_hair_003 is at 1 while hair_003 is
    // at 2.
    const Case cases[] = {
        // hair_001 has no picture of its own and shows itself; the empty entries add nothing.
        {R::Hair, std::vector<std::string>{"hair_001", "thumb_hair_003"}},
        {R::Body, std::vector<std::string>{"body_001"}},  // no thumbnail list at all
        {R::Nose, std::nullopt},                          // an empty group: no sprite list
        {R::Eye, std::nullopt},
        {R::Mouth, std::nullopt},
    };
    for (const Case& c : cases) {
        auto pictures = set->GetThumbNails(c.path);
        // Once both sides agree on having a value, the expected list can be dereferenced below as
        // safely as the result.
        ASSERT_EQ(pictures.has_value(), c.pictures.has_value()) << Defines::ToString(c.path);
        if (pictures) {
            EXPECT_EQ(Names(*pictures), *c.pictures) << Defines::ToString(c.path);
        }
    }
    EXPECT_EQ(log->lines().size(), 0u);
}

TEST_F(AvatarResourceSet, PurchaseTableComesFromTheNamedTextAsset) {
    auto set = LoadSet();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->SpriteNameToVideoType("hair_001", 0), 0);
    // hair_003 stands at index 2 of the stored list but at position 1 once the empty entry is
    // skipped. With count_free at 1 that is already past the free item, so the row's video type 2
    // applies.
    EXPECT_EQ(set->SpriteNameToVideoType("hair_003", 1), 2);
}

TEST_F(AvatarResourceSet, MinimalFileTakesEveryDefault) {
    folder.Write("res_avatar_002.asset.json", R"({"type": "AvatarResources"})");
    auto set = catalogue->Load<AvatarResources>("res_avatar_002");
    ASSERT_TRUE(set);
    set->Init();
    EXPECT_FALSE(set->m_txt_purchase_items);
    EXPECT_TRUE(set->m_spriteParts.empty());
    // With no groups at all even index 0 is out of range, and the answer is null.
    EXPECT_EQ(set->GetSprites(R::Body), nullptr);
    // Without a purchase table nothing is locked, however far down the menu the item stands.
    EXPECT_EQ(set->SpriteNameToVideoType("hair_009", 9), 0);
    struct Case {
        const char* kind;
        Color authored;
        bool offered;
    };
    const Case cases[] = {
        {"body", set->m_color_body, set->UsingColorMenu_Body},
        {"hair", set->m_color_hair, set->UsingColorMenu_Hair},
        {"eye", set->m_color_eye, set->UsingColorMenu_Eye},
        {"eyebrow", set->m_color_eyebrow, set->UsingColorMenu_EyeBrow},
        {"wing", set->m_color_wing, set->UsingColorMenu_Wing},
        {"beard", set->m_color_beard, set->UsingColorMenu_Beard},
        {"bodypattern", set->m_color_bodypattern, set->UsingColorMenu_BodyPattern},
        {"headpattern", set->m_color_headpattern, set->UsingColorMenu_HeadPattern},
    };
    // Paired with the table above by index alone, so the two must keep the same order; the kind
    // printed on a failure is taken from the first.
    const Case defaults[] = {
        {"body", Color::white, true},         {"hair", {1, 235 / 255.0f, 4 / 255.0f, 1}, true},
        {"eye", Color::black, true},          {"eyebrow", Color::black, false},
        {"wing", Color::white, false},        {"beard", Color::black, false},
        {"bodypattern", Color::black, false}, {"headpattern", Color::black, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].authored, defaults[i].authored) << cases[i].kind;
        EXPECT_EQ(cases[i].offered, defaults[i].offered) << cases[i].kind;
    }
    EXPECT_FALSE(set->UsingMainMenu_Body || set->UsingMainMenu_Head || set->UsingMainMenu_Ear ||
                 set->UsingMainMenu_Nose);
}

// A set made by hand is enough, since the getters need only the colour and switch fields. A picker
// that is not offered makes the getter return white, even though the authored colour is still
// stored.
TEST_F(AvatarResourceSet, DefaultColourIsTheAuthoredOneOnlyWhereItsPickerIsOffered) {
    AvatarResources set;
    const Color authored{0.25f, 0.5f, 0.75f, 1};
    struct Case {
        const char* kind;
        Color AvatarResources::*color;
        bool AvatarResources::*offered;
        std::function<Color(const AvatarResources&)> get;
    };
    // Pointers to members let one loop check every kind. The get field wraps a member function,
    // which is why it is called with the set as its argument.
    const Case cases[] = {
        {"body", &AvatarResources::m_color_body, &AvatarResources::UsingColorMenu_Body,
         &AvatarResources::GetColorBody},
        {"hair", &AvatarResources::m_color_hair, &AvatarResources::UsingColorMenu_Hair,
         &AvatarResources::GetColorHair},
        {"eye", &AvatarResources::m_color_eye, &AvatarResources::UsingColorMenu_Eye,
         &AvatarResources::GetColorEye},
        {"eyebrow", &AvatarResources::m_color_eyebrow, &AvatarResources::UsingColorMenu_EyeBrow,
         &AvatarResources::GetColorEyeBrow},
        {"wing", &AvatarResources::m_color_wing, &AvatarResources::UsingColorMenu_Wing,
         &AvatarResources::GetColorWing},
        {"beard", &AvatarResources::m_color_beard, &AvatarResources::UsingColorMenu_Beard,
         &AvatarResources::GetColorBeard},
        {"bodypattern", &AvatarResources::m_color_bodypattern,
         &AvatarResources::UsingColorMenu_BodyPattern, &AvatarResources::GetColorBodyPattern},
        {"headpattern", &AvatarResources::m_color_headpattern,
         &AvatarResources::UsingColorMenu_HeadPattern, &AvatarResources::GetColorHeadPattern},
    };
    for (const Case& c : cases) {
        // Every other kind gets a colour of its own, so a getter reading the wrong field shows.
        for (const Case& other : cases) set.*other.color = Color::magenta;
        // Must follow the loop above, which paints this kind's field magenta too.
        set.*c.color = authored;
        set.*c.offered = true;
        EXPECT_EQ(c.get(set), authored) << c.kind;
        set.*c.offered = false;
        EXPECT_EQ(c.get(set), Color::white) << c.kind;
        // Another kind's switch does not count.
        for (const Case& other : cases) set.*other.offered = true;
        // The loop has just switched this kind on along with the others, so it has to be switched
        // off again before the getter is asked.
        set.*c.offered = false;
        EXPECT_EQ(c.get(set), Color::white) << c.kind;
    }
}

TEST_F(AvatarResourceSet, FileWithAMemberOfTheWrongKindIsRefusedAndNamed) {
    struct Case {
        const char* body;
        const char* member;
    };
    // Colours take three or four numbers, so two and five are both refused. Inside m_spriteParts
    // the message names the group by its enum name instead of its index: entry 0 is Body and entry
    // 1 is BodyPattern.
    const Case cases[] = {
        {R"("UsingColorMenu_Body": 1)", "UsingColorMenu_Body"},
        {R"("m_color_hair": [1, 0])", "m_color_hair"},
        {R"("m_color_hair": [1, 0, 0, 1, 1])", "m_color_hair"},
        {R"("m_color_eye": ["a", 0, 0])", "m_color_eye"},
        {R"("m_color_eye": "pink")", "m_color_eye"},
        {R"("m_txt_purchase_items": 5)", "m_txt_purchase_items"},
        {R"("m_spriteParts": {"Hair": {}})", "m_spriteParts"},
        {R"("m_spriteParts": [7])", "m_spriteParts[Body]"},
        {R"("m_spriteParts": [{}, {"m_sprits": "avatar/hair_001"}])",
         "m_spriteParts[BodyPattern].m_sprits"},
        {R"("m_spriteParts": [{"m_thumbnails": [3]}])", "m_spriteParts[Body].m_thumbnails"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new path for each case keeps it independent of anything the catalogue may hold from an
        // earlier one.
        const std::string path = "bad_" + std::to_string(n++);
        folder.Write(path + ".asset.json",
                     std::string(R"({"type": "AvatarResources", )") + c.body + "}");
        log->Clear();
        EXPECT_EQ(catalogue->Load<AvatarResources>(path), nullptr) << c.body;
        // The closing quote is part of the search, so a message about m_spriteParts[Body] does not
        // count for plain m_spriteParts. Exactly one line is expected for each bad file.
        EXPECT_EQ(ErrorsContaining(std::string("\"") + c.member + "\""), 1) << c.body;
    }
}

// A file that names something absent is still usable, unlike one with a member of the wrong kind:
// the set loads and each missing file costs one error line.
TEST_F(AvatarResourceSet, MissingFilesLeaveEmptyEntriesWithALineEach) {
    folder.Write("res_avatar_003.asset.json",
                 R"({"type": "AvatarResources", "m_txt_purchase_items": "tables/none",
                     "m_spriteParts": [{"m_sprits": ["avatar/body_001", "avatar/body_404"]}]})");
    auto set = catalogue->Load<AvatarResources>("res_avatar_003");
    ASSERT_TRUE(set);
    set->Init();
    // The missing sprite leaves an empty entry instead of being removed, so later sprites would
    // keep their indexes.
    EXPECT_EQ(Names(*set->GetSprites(R::Body)), (std::vector<std::string>{"body_001", "<empty>"}));
    EXPECT_FALSE(set->m_txt_purchase_items);
    EXPECT_EQ(ErrorsContaining("avatar/body_404"), 1);
    EXPECT_EQ(ErrorsContaining("tables/none"), 1);
    EXPECT_EQ(set->SpriteNameToVideoType("body_001", 0), 0);
}

TEST_F(AvatarResourceSet, OnlyPlainNamesAreLookedUp) {
    // This file really exists, so the refusal of its path below comes from the form of the name
    // and not from a failed search.
    folder.Write("sub/res_avatar_009.asset.json", R"({"type": "AvatarResources"})");
    for (const char* name : {"", "../res_avatar_001", "sub/res_avatar_009", "res_avatar_001.asset",
                             "/res_avatar_001", "res avatar"}) {
        log->Clear();
        EXPECT_EQ(AvatarResources::Load(name), nullptr) << name;
        EXPECT_EQ(ErrorsContaining("Not an avatar resource set name"), 1) << name;
    }
    // A plain name passes the name check and then simply finds no file; callers see the same null
    // in both cases.
    EXPECT_EQ(AvatarResources::Load("res_avatar_404"), nullptr);  // plain but absent
    EXPECT_TRUE(AvatarResources::Load("res_avatar_001"));
}

// Three digits is the minimum width: 1 and 12 are filled with zeros in front, 123 is used as it
// is.
TEST(AvatarResourceNames, TypeNumberFillsThreeDigits) {
    EXPECT_EQ(AvatarResources::ResourceName(1), "res_avatar_001");
    EXPECT_EQ(AvatarResources::ResourceName(12), "res_avatar_012");
    EXPECT_EQ(AvatarResources::ResourceName(123), "res_avatar_123");
}

}  // namespace
