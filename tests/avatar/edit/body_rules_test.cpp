// The body rules of a choice: clothing made for a body type brings its body and attach body,
// taking it off returns to the basic body, a body set keeps the look it covered and gives it
// back, and sets with a Body menu never let clothing choose the body.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "tests/avatar/edit/edit_fixture.h"

namespace edit_test {
namespace {

using Steps = std::vector<std::pair<eParts, std::string>>;

// One row of the table: a set of resources, the steps that build the starting look, the steps
// under test, and the look expected afterwards. Both step lists go through the same Apply call, so
// a starting look obeys the body rules too. An empty sprite name in a step takes the item off.
struct BodyCase {
    const char* what;
    const char* set;
    Steps before;  // the look the case starts from, built through the session too
    Steps act;
    // What the avatar shows afterwards.
    const char* body;
    // A null pointer means that the attach body is not checked, while an empty string demands that
    // none is shown. The two must not be swapped: "" in place of nullptr would add a requirement
    // to the row.
    const char* attach_body;
    const char* bodyset;
    // False in exactly those rows that end with a body set worn, since the set covers the separate
    // clothes.
    bool takeOffsShown;
    // The default lets a row stop at the previous field when it has no further slots to check.
    Steps alsoShown = {};
};

// The row with two sets shows why the covered look is kept only once. The shirt brings body_002,
// the first set changes the body to body_001, and the second set goes over it. A plain shirt then
// gives back body_002, the look from under the first set; had the second set stored the look
// again, body_001 would have returned. In the fallback row, the unavailable body_003 leads to
// body_001, yet the shirt made for body_002 stays on.
const BodyCase kCases[] = {
    {"clothing for body_002 brings body_002 and its attach body",
     kFullSet,
     {},
     {{eParts::Pants, "body_002_pants_003"}},
     "body_002",
     "attach_body_002",
     "",
     true,
     {{eParts::Pants, "body_002_pants_003"}}},
    {"taking that clothing off returns to the basic body without attach body",
     kFullSet,
     {{eParts::Pants, "body_002_pants_003"}},
     {{eParts::Pants, ""}},
     "body_001",
     "",
     "",
     true,
     {{eParts::Pants, ""}}},
    {"a body type without attach body empties the attach body",
     kNoAttachSet,
     {},
     {{eParts::Pants, "body_002_pants_003"}},
     "body_002",
     "",
     "",
     true},
    {"a body type the set lacks falls back to the basic body",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}},
     {{eParts::Pants, "body_003_pants_001"}},
     "body_001",
     "",
     "",
     true,
     {{eParts::Shirt, "body_002_shirt_001"}}},
    {"clothing without body type leaves the body alone",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}},
     {{eParts::Pants, "pants_001"}},
     "body_002",
     "attach_body_002",
     "",
     true},
    {"taking off clothing without body type leaves the body alone",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}, {eParts::Pants, "pants_001"}},
     {{eParts::Pants, ""}},
     "body_002",
     "attach_body_002",
     "",
     true},
    {"other clothing of the worn body type keeps it",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}},
     {{eParts::Pants, "body_002_pants_003"}},
     "body_002",
     "attach_body_002",
     "",
     true},
    {"a set with a Body menu keeps the body under clothing",
     kBodyMenuSet,
     {},
     {{eParts::Pants, "body_002_pants_003"}},
     "body_001",
     nullptr,
     "",
     true,
     {{eParts::Pants, "body_002_pants_003"}}},
    {"a set with a Body menu keeps the body when clothing comes off",
     kBodyMenuSet,
     {{eParts::Body, "body_002"}, {eParts::Pants, "body_002_pants_003"}},
     {{eParts::Pants, ""}},
     "body_002",
     nullptr,
     "",
     true},
    {"a set with a Body menu still takes its body from that menu",
     kBodyMenuSet,
     {},
     {{eParts::Body, "body_002"}},
     "body_002",
     "attach_body_002",
     "",
     true},
    {"the Body menu brings the body's attach body",
     kFullSet,
     {},
     {{eParts::Body, "body_002"}},
     "body_002",
     "attach_body_002",
     "",
     true},
    {"a body without type changes nothing",
     kFullSet,
     {},
     {{eParts::Body, "head_002"}},
     "body_001",
     "",
     "",
     true},
    {"a slot outside the body leaves the body alone",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}},
     {{eParts::Hair, "hair_002"}},
     "body_002",
     "attach_body_002",
     "",
     true,
     {{eParts::Hair, "hair_002"}}},
    {"a body set hides the clothes and brings its own body",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}},
     {{eParts::BodySet, "body_001_bodyset_001"}},
     "body_001",
     "",
     "body_001_bodyset_001",
     false},
    {"a shirt without body prefix takes the set off and gives the covered look back",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}, {eParts::BodySet, "body_001_bodyset_001"}},
     {{eParts::Shirt, "shirt_001"}},
     "body_002",
     "attach_body_002",
     "",
     true,
     {{eParts::Shirt, "shirt_001"}, {eParts::Bodyset_Back, ""}}},
    {"clothing with a body type takes the set off and brings its own body",
     kFullSet,
     {{eParts::BodySet, "body_001_bodyset_001"}},
     {{eParts::Pants, "body_002_pants_003"}},
     "body_002",
     "attach_body_002",
     "",
     true},
    {"taking the set off gives the covered look back",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}, {eParts::BodySet, "body_001_bodyset_001"}},
     {{eParts::BodySet, ""}},
     "body_002",
     "attach_body_002",
     "",
     true,
     {{eParts::Shirt, "body_002_shirt_001"}}},
    {"a second set over the first keeps the look under the first",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"},
      {eParts::BodySet, "body_001_bodyset_001"},
      {eParts::BodySet, "body_002_bodyset_001"}},
     {{eParts::Shirt, "shirt_001"}},
     "body_002",
     "attach_body_002",
     "",
     true},
    {"a set without body type keeps the body, and taking it off shows the clothes",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}, {eParts::BodySet, "bodyset_002"}},
     {{eParts::BodySet, ""}},
     "body_002",
     "attach_body_002",
     "",
     true},
    {"a set without body type is worn over the body",
     kFullSet,
     {{eParts::Shirt, "body_002_shirt_001"}},
     {{eParts::BodySet, "bodyset_002"}},
     "body_002",
     "attach_body_002",
     "bodyset_002",
     false},
    {"no slot changes nothing",
     kFullSet,
     {},
     {{eParts::None, "body_002_pants_003"}},
     "body_001",
     "",
     "",
     true},
};

// Each table row runs with its own EditFixture, so no avatar or log line carries over from the row
// before through the fixture's members.
struct BodyRules : EditFixture, ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyRules, TheChoiceGivesTheBodyItNeeds) {
    const BodyCase& c = GetParam();
    // The set, the avatar id and the saved record are all in place before Open. The record is
    // filed under 1, the same id as s_aid, and names the same set as s_res_name, so these
    // assignments have to change together.
    AvatarManager::s_res_name = c.set;
    AvatarManager::s_aid = 1;
    AvatarObjectBase record = BasicRecord();
    record.resources = c.set;
    SaveAvatarData::Instance()->avatarObjects[1] = record;
    AvatarObject* avatar = Open();
    // Stops the case here, because the checks below follow this pointer.
    ASSERT_NE(avatar, nullptr);
    Apply(c.before);
    // Drops what opening and the starting look logged, so the count at the end speaks only of the
    // steps under test.
    log->Clear();

    Apply(c.act);

    EXPECT_EQ(Shown(avatar, eParts::Body), c.body);
    if (c.attach_body) {
        EXPECT_EQ(Shown(avatar, eParts::Attach_Body), c.attach_body);
    }
    EXPECT_EQ(Shown(avatar, eParts::BodySet), c.bodyset);
    EXPECT_EQ(TakeOffsShown(avatar), c.takeOffsShown);
    for (const auto& [parts, name] : c.alsoShown) {
        EXPECT_EQ(Shown(avatar, parts), name) << Defines::ToString(parts);
    }
    // The record says what is shown, so a save stores this look.
    for (eParts parts : {eParts::Body, eParts::Attach_Body, eParts::BodySet}) {
        // A recorded slot holds a name and a colour in one string, such as "hair_002,0/255/0", so
        // the sprite name is taken out before it is compared with what is shown.
        EXPECT_EQ(AvatarObjectBase::GetSpriteName(*avatar->m_base.Slot(parts)),
                  Shown(avatar, parts))
            << Defines::ToString(parts);
    }
    // A slot may look right even though a lookup failed on the way; this catches a rule that asked
    // for a part the avatar does not have.
    EXPECT_EQ(log->Count("Failed GetPivotPart"), 0);
}

// The readable sentence of each row becomes its test name, so two rows must not have the same
// sentence, nor sentences that differ only in punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BodyRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BodyCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name) {
                                 // GoogleTest accepts only letters, digits and underscores in a
                                 // parameter name, so "body_002 brings" becomes "body_002_brings".
                                 // The cast is needed because isalnum is undefined for a negative
                                 // char.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// The body keeps its colour through every change the rules make.
TEST_F(EditFixture, TheBodyKeepsTheSkinColourWhenClothingChangesIt) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    // Red differs from the skin colour, so a rule that copied the body's colour onto the attach
    // body, or the other way round, would show in the record. A channel of 1 is written as 255,
    // which gives "255/0/0".
    manager->UpdateColor(eParts::Attach_Body, engine::Color(1, 0, 0, 1));

    manager->UpdateParts(eParts::Pants, "body_002_pants_003");
    EXPECT_EQ(Recorded(avatar, eParts::Body), std::string("body_002,") + kSkin);
    EXPECT_EQ(Recorded(avatar, eParts::Attach_Body), "attach_body_002,255/0/0");

    manager->UpdateParts(eParts::Pants, "");
    // The colour survives two changes of sprite, from the basic body to body_002 and back, because
    // the rules replace the name and leave the slot's colour.
    EXPECT_EQ(Recorded(avatar, eParts::Body), std::string("body_001,") + kSkin);
}

// An avatar is opened first because the answer depends on the set in use, not just on the
// spelling: body_001 would become attach_body_001 by name, but the set has no such sprite, so the
// result is empty.
TEST_F(EditFixture, AttachBodiesComeFromTheBodyTypeAndOnlyWhenTheSetHasThem) {
    AvatarManager::s_type = 2;
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* name;
        const char* attach;
    };
    const Case cases[] = {
        {"body_002", "attach_body_002"},
        {"attach_body_002", "attach_body_002"},  // already an attach body
        {"body_001", ""},                        // the set has none for it
        {"body_003", ""},                        // nor for a body it lacks
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(manager->ConvertToAttachBody(c.name), c.attach) << c.name;
}

TEST_F(EditFixture, ChoicesWithoutAnOpenAvatarChangeNothing) {
    AvatarManager::s_type = 9;  // no such set: nothing opens
    BuildScene();
    app.Step();
    // The rest of the test means something only while no avatar is open, so a scene that did open
    // one ends it here.
    ASSERT_EQ(manager->GetAvatarObject(), nullptr);
    // From here each call runs with a null avatar and has to return before using it. The calls
    // cover a part, a colour, a group of slots, a toggle and a full reset.
    manager->UpdateParts(eParts::Pants, "body_002_pants_003");
    manager->UpdateColor(eParts::Hair, engine::Color::black);
    manager->ResetSubItem({eParts::Pants, eParts::Shirt});
    // The toggle says that the item is worn, which takes the path that needs no snapshot
    // component, so the absent avatar is what must stop it.
    manager->ToogleSubItem(true, "pants_001", eParts::Pants);
    manager->ResetAvatar();
    EXPECT_EQ(log->Count("Failed GetPivotPart"), 0);
}

}  // namespace
}  // namespace edit_test
