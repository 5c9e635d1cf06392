// Opening the session: which set the request loads, the new avatar's look and id, a saved
// avatar rebuilt from its record, what the screens above are told, and the failures.
#include <string>
#include <vector>

#include "avatar/assembly/ui_sprite_pivot.h"
#include "tests/avatar/edit/edit_fixture.h"

namespace edit_test {
namespace {

using assembly_test::AvatarFixture;

// The request is left in AvatarManager's statics before the first app.Step(), which starts the
// manager and makes it read them. A set name asks for the saved avatar with id s_aid; an empty
// name asks for a new one, whose set follows from s_type. The tests then check the avatar, its
// record, the table and the calls the screens received.
struct SessionOpen : EditFixture {
    // What the screens above hear, in order.
    std::vector<std::string> heard;

    // Has to run before the scene starts, as the calls come during the opening. The two
    // LoadPartsColor overloads leave different lines: a set is noted by its name, an avatar by the
    // body it shows at that moment.
    void ListenAsScreens() {
        View().onInitScreen = [this](AvatarObject& a) {
            heard.push_back(a.m_base.resources.value_or("?") + ": screen");
        };
        View().onInitMenu = [this] { heard.push_back("menu"); };
        View().onLoadSetColours = [this](const AvatarResources& r) {
            heard.push_back("colours of " + r.name());
        };
        View().onLoadAvatarColours = [this](AvatarObject& a) {
            heard.push_back("colours of " + Shown(&a, eParts::Body));
        };
    }

    // Gives a sprite's colour in the record's own form: white makes "x,255/255/255", and dropping
    // the first two characters leaves "255/255/255".
    static std::string Tint(AvatarObject* avatar, eParts parts) {
        return AvatarObjectBase::SetColorSpriteName("x", avatar->GetPivotParts(parts)->GetColor())
            .substr(2);
    }

    // Stored avatars with these ids, display orders 0.. in id order.
    void StoreAvatars(const std::vector<std::int64_t>& aids) {
        std::int64_t sorting = 0;
        for (std::int64_t aid : aids) {
            AvatarObjectBase record = BasicRecord();
            record.resources = kFullSet;
            // Ids 1, 2 and 4 get 0, 1 and 2, so an avatar placed on top of them gets 3.
            record.sorting = sorting++;
            SaveAvatarData::Instance()->avatarObjects[aid] = record;
        }
    }
};

TEST_F(SessionOpen, ANewAvatarOfType2WearsTheBasicLookInTheSetsColours) {
    StoreAvatars({1, 2, 4});
    AvatarObject* avatar = OpenNew(2);
    ASSERT_NE(avatar, nullptr);

    EXPECT_EQ(manager->GetResources()->name(), "res_avatar_002");
    EXPECT_EQ(AvatarManager::s_aid, 3);  // the lowest free id
    EXPECT_EQ(avatar->m_base.sorting, 3);
    EXPECT_EQ(avatar->m_base.resources, "res_avatar_002");
    EXPECT_EQ(avatar->m_base.nick_name, "");

    struct Expect {
        eParts parts;
        std::string shown, colour;
    };
    // The set names colours for body, eye and hair only. The head shares the skin colour, and the
    // mouth, having none, stays white.
    const Expect expected[] = {
        {eParts::Body, "body_001", kSkin},           {eParts::Head, "head_001", kSkin},
        {eParts::Eye, "eye_001", kEyeColour},        {eParts::Hair, "hair_001", kHairColour},
        {eParts::Mouth, "mouth_001", "255/255/255"},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(std::string(Defines::ToString(e.parts)));
        EXPECT_EQ(Shown(avatar, e.parts), e.shown);
        EXPECT_EQ(Tint(avatar, e.parts), e.colour);
        EXPECT_EQ(Recorded(avatar, e.parts), e.shown + "," + e.colour);
    }
    // The other slots were never written; the eye's back layer follows the eye.
    EXPECT_EQ(Recorded(avatar, eParts::Shirt), "");
    EXPECT_EQ(Recorded(avatar, eParts::EyeBack), "eyeback_001,255/255/255");
    // Not stored until saved.
    EXPECT_EQ(SaveAvatarData::Instance()->GetAvatarObject(3), nullptr);
}

TEST_F(SessionOpen, TheAvatarStandsAtTheRootsOrigin) {
    AvatarObject* avatar = OpenNew();
    ASSERT_NE(avatar, nullptr);
    // BuildScene() nested the avatar in a holder at (5, 7, 0), so this parent and the zero
    // position below show that the manager moved it.
    EXPECT_EQ(avatar->sceneObject()->parent(), manager->m_root->sceneObject());
    EXPECT_TRUE(
        assembly_test::Near(avatar->sceneObject()->transform()->localPosition(), {0, 0, 0}));
    EXPECT_EQ(manager->GetAvatarObject(), avatar);
}

TEST_F(SessionOpen, ANewAvatarTellsTheScreensInOrderWithTheSetsColours) {
    ListenAsScreens();
    ASSERT_NE(OpenNew(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"menu", "colours of res_avatar_002",
                                               "res_avatar_002: screen"}));
}

TEST_F(SessionOpen, ASavedAvatarIsBuiltFromItsRecordAndMovesToTheTop) {
    // These get display orders 0 and 1, so the reopened avatar 4 moves from 1 to 2.
    StoreAvatars({1, 4});
    AvatarObjectBase* saved = SaveAvatarData::Instance()->GetAvatarObject(4);
    saved->pants = "body_002_pants_003,1/2/3";
    saved->body = "body_002,255/224/189";
    ListenAsScreens();
    AvatarManager::s_res_name = kFullSet;
    AvatarManager::s_type = 7;  // left over from an earlier request; not used
    AvatarManager::s_aid = 4;

    AvatarObject* avatar = Open();
    ASSERT_NE(avatar, nullptr);

    EXPECT_EQ(manager->GetResources()->name(), kFullSet);
    EXPECT_EQ(AvatarManager::s_aid, 4);
    EXPECT_EQ(Shown(avatar, eParts::Pants), "body_002_pants_003");
    EXPECT_EQ(Shown(avatar, eParts::Body), "body_002");
    EXPECT_EQ(Recorded(avatar, eParts::Pants), "body_002_pants_003,1/2/3");
    // The stored record itself moved up, in memory only.
    EXPECT_EQ(saved->sorting, 2);
    EXPECT_EQ(avatar->m_base.sorting, 2);
    EXPECT_EQ(StoredText(), "");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"menu", "colours of body_002", "res_avatar_002: screen"}));
}

TEST_F(SessionOpen, AConfiguredSetIsUsedInsteadOfTheRequestedOneWithAWarning) {
    AvatarManager::s_type = 2;
    // Built and stepped separately instead of through Open(), because the set must be assigned
    // after the manager exists and before it starts.
    BuildScene();
    manager->m_avatar_res = res;  // res_avatar_001
    app.Step();

    ASSERT_NE(manager->GetAvatarObject(), nullptr);
    EXPECT_EQ(manager->GetResources(), res.get());
    EXPECT_EQ(manager->GetAvatarObject()->m_base.resources, "res_avatar_001");
    EXPECT_TRUE(log->Contains("[LOG] 아바라 리소스가 지정되어 있습니다 - res_avatar_001"));
}

// Each way the avatar cannot be opened: the error line, no screen told, and a save asked
// for afterwards stores nothing but still leaves for the world.
TEST_F(SessionOpen, AnAvatarThatCannotBeOpenedIsReportedAndNeverSaved) {
    struct Case {
        const char* what;
        std::string res_name;
        std::int32_t type;
        std::int64_t aid;
        bool avatarInScene;
    };
    // In order: type 9 leads to no set, the name contains a path, the table holds id 1 but not 5,
    // and the last request is valid but its avatar is removed below.
    const Case cases[] = {
        {"no such set", "", 9, 0, true},
        {"a set name that is no name", "../res_avatar_002", 0, 1, true},
        {"the saved avatar is gone", kFullSet, 0, 5, true},
        {"no avatar object in the scene", "", 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditFixture::ForgetTables();
        StoreAvatars({1});
        AvatarManager::s_res_name = c.res_name;
        AvatarManager::s_type = c.type;
        AvatarManager::s_aid = c.aid;
        bool screenTold = false;
        int wentToWorld = 0;
        // These lambdas refer to locals of this pass while the view and exit outlive it, so each
        // pass must assign new ones before its scene starts.
        View().onInitScreen = [&](AvatarObject&) { screenTold = true; };
        Exit().onGotoWorld = [&] { ++wentToWorld; };
        // Otherwise the error line of an earlier case would satisfy the check below.
        log->Clear();

        BuildScene();
        if (!c.avatarInScene) {
            // The avatar sits under this root and goes with it. The manager's reference is cleared
            // too, before the step that starts it.
            engine::Destroy(manager->m_root->sceneObject());
            manager->m_root = nullptr;
        }
        app.Step();

        EXPECT_EQ(manager->GetAvatarObject(), nullptr);
        EXPECT_TRUE(log->Contains("Failed OpenAvatarWindow"));
        EXPECT_FALSE(screenTold);

        manager->CloseAvatarWindow(true);
        EXPECT_EQ(StoredText(), "");
        EXPECT_EQ(SaveAvatarData::Instance()->CountAvatar(), 1);
        EXPECT_EQ(wentToWorld, 1);
        engine::Destroy(manager->sceneObject());
        app.Step();
    }
}

TEST_F(SessionOpen, TheSessionsEndDropsTheSetsLookups) {
    ASSERT_NE(OpenNew(), nullptr);
    AvatarResources* set = manager->GetResources();
    // Loading the set again returns the same object, as the next line asserts. Holding it keeps it
    // alive after the manager is destroyed, so its state can still be read at the end.
    std::shared_ptr<AvatarResources> keep = AvatarResources::Load(kFullSet);
    ASSERT_EQ(keep.get(), set);
    ASSERT_TRUE(set->IsInitialised());

    engine::Destroy(manager->sceneObject());
    app.Step();

    EXPECT_FALSE(keep->IsInitialised());
}

}  // namespace
}  // namespace edit_test
