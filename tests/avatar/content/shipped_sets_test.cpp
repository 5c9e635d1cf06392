// The shipped avatar resource sets against the rules the game reads them by: every sprite is
// listed where its name says it belongs, clothing carries a body type the set has, back layers
// and menu pictures exist for their fronts, the menus are full enough to scroll, the switches
// differ between the sets, and every purchase row means something.
#include <nlohmann/json.hpp>

#include "avatar/assembly/avatar_object.h"
#include "tests/avatar/content/shipped_sets_fixture.h"

namespace content_test {
namespace {

bool IsBackLayer(eParts parts) {
    return parts == eParts::EyeBack || parts == eParts::Skirt_Back || parts == eParts::Coat_Back ||
           parts == eParts::Bodyset_Back;
}

// Groups a menu of the set lists: not the back layers (they follow their fronts) nor the
// attach bodies (they follow the body), and the four switched menus only where switched on.
bool IsMenuGroup(const AvatarResources& res, eResourcePaths group) {
    const eParts parts = *Defines::ResourcePathsToParts(group);
    switch (parts) {
        case eParts::Body:
            return res.UsingMainMenu_Body;
        case eParts::Head:
            return res.UsingMainMenu_Head;
        case eParts::Ear:
            return res.UsingMainMenu_Ear;
        case eParts::Nose:
            return res.UsingMainMenu_Nose;
        default:
            return !IsBackLayer(parts) && parts != eParts::Attach_Body;
    }
}

TEST_F(ShippedSets, LoadWithoutAnyLoggedError) {
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    for (const auto& res : sets) {
        SCOPED_TRACE(res->name());
        EXPECT_FALSE(SpritesOf(*res).empty());
        // Every listed entry found its sprite: an empty entry would be a missing picture.
        for (int i = 0; i < static_cast<int>(eResourcePaths::MAX_COUNT); ++i) {
            const auto* sprites = res->GetSprites(static_cast<eResourcePaths>(i));
            if (!sprites) continue;
            for (const auto& sprite : *sprites) EXPECT_NE(sprite, nullptr) << "group " << i;
        }
    }
}

TEST_F(ShippedSets, EverySpriteIsListedInTheGroupOfTheSlotItsNameMapsTo) {
    for (const auto& res : sets) {
        std::set<std::string> names;
        for (const Listed& s : SpritesOf(*res)) {
            SCOPED_TRACE(res->name() + " " + s.name);
            const eParts parts = Defines::SpriteNameToParts(s.name);
            ASSERT_NE(parts, eParts::None);
            EXPECT_EQ(Defines::PartsToResourcePaths(parts), s.group)
                << "listed in " << Defines::ToString(s.group) << " but maps to "
                << Defines::ToString(parts);
            EXPECT_TRUE(names.insert(s.name).second) << "two sprites share the name";
            EXPECT_EQ(res->LoadSprite(s.name).get(),
                      (*res->GetSprites(s.group))[static_cast<size_t>(s.position)].get());
        }
    }
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(ShippedSets, ClothingCarriesABodyTypeTheSetHasAndOtherPartsNone) {
    for (const auto& res : sets) {
        for (const Listed& s : SpritesOf(*res)) {
            SCOPED_TRACE(res->name() + " " + s.name);
            const eParts parts = Defines::SpriteNameToParts(s.name);
            const std::string type = Defines::SpriteToBodyName(s.name);
            if (parts == eParts::Top) {
                // A "body" in a top's name would make it a body, so tops carry none and fit
                // every body of their set.
                EXPECT_EQ(type, "");
            } else if (Defines::IsBodyChildren(parts) || IsBackLayer(parts)) {
                if (parts == eParts::EyeBack) {
                    EXPECT_EQ(type, "");
                    continue;
                }
                ASSERT_NE(type, "");
                EXPECT_NE(res->LoadSprite(type), nullptr) << "no body " << type;
                // One body type only: what is left after it carries none.
                EXPECT_EQ(Defines::SpriteToBodyName(Defines::RemoveToBodyName(s.name)), "");
            } else if (parts == eParts::Body) {
                EXPECT_EQ(type, s.name);
            } else if (parts == eParts::Attach_Body) {
                // attach_body_002 belongs to body_002.
                const std::string body = s.name.substr(std::string("attach_").size());
                EXPECT_NE(res->LoadSprite(body), nullptr);
                EXPECT_EQ(Defines::AttachBodyName(body), s.name);
            } else {
                EXPECT_EQ(type, "");
            }
        }
    }
}

TEST_F(ShippedSets, EveryBodyTypeHasEveryKindOfClothing) {
    for (const auto& res : sets) {
        std::map<std::string, std::set<eParts>> kinds;  // by the body type clothing names
        for (const Listed& s : SpritesOf(*res)) {
            const eParts parts = Defines::SpriteNameToParts(s.name);
            if (parts == eParts::Body || parts == eParts::Attach_Body) continue;
            const std::string type = Defines::SpriteToBodyName(s.name);
            if (!type.empty()) kinds[type].insert(parts);
        }
        EXPECT_EQ(kinds.size(), 3u) << res->name();
        const std::set<eParts> expected = {
            eParts::Pants,     eParts::Skirt,   eParts::Skirt_Back,   eParts::Shirt, eParts::Coat,
            eParts::Coat_Back, eParts::BodySet, eParts::Bodyset_Back, eParts::Tights};
        for (const auto& [type, got] : kinds)
            EXPECT_EQ(got, expected) << res->name() << " " << type;
    }
}

TEST_F(ShippedSets, BackLayersExistForEveryFrontThatHasOne) {
    const eParts fronts[] = {eParts::Eye, eParts::Skirt, eParts::Coat, eParts::BodySet};
    for (const auto& res : sets) {
        for (const Listed& s : SpritesOf(*res)) {
            const eParts parts = Defines::SpriteNameToParts(s.name);
            if (std::find(std::begin(fronts), std::end(fronts), parts) == std::end(fronts))
                continue;
            const std::string back = AvatarObject::LinkedBackName(parts, s.name);
            EXPECT_NE(res->LoadSprite(back), nullptr)
                << res->name() << " " << s.name << ": no " << back;
        }
    }
}

TEST_F(ShippedSets, MenusHaveTheirOwnPicturesAndEnoughItemsToScroll) {
    for (const auto& res : sets) {
        for (int i = 0; i < static_cast<int>(eResourcePaths::MAX_COUNT); ++i) {
            const auto group = static_cast<eResourcePaths>(i);
            const auto* sprites = res->GetSprites(group);
            if (!sprites || !IsMenuGroup(*res, group)) continue;
            SCOPED_TRACE(res->name() + " " + std::string(Defines::ToString(group)));
            const eParts parts = *Defines::ResourcePathsToParts(group);
            const bool big = parts == eParts::Hair || parts == eParts::Eye ||
                             parts == eParts::Mouth || parts == eParts::Shirt;
            EXPECT_GE(static_cast<int>(sprites->size()), big ? 8 : 4);
            const auto thumbs = res->GetThumbNails(group);
            ASSERT_TRUE(thumbs.has_value());
            ASSERT_EQ(thumbs->size(), sprites->size());
            for (size_t k = 0; k < sprites->size(); ++k) {
                // A menu picture of its own, not the sprite shown in its stead.
                EXPECT_EQ((*thumbs)[k]->name(), "thumb_" + (*sprites)[k]->name());
            }
        }
    }
}

// The menus a switch turns on have items to show, and each switch is on in one set and off
// in another, so the editor's hiding rules are all exercised by real content.
TEST_F(ShippedSets, SwitchesDifferBetweenSetsAndMatchTheContent) {
    struct Switch {
        const char* name;
        bool AvatarResources::*field;
        eResourcePaths group;  // what the switch's menu or picker works on
        int least;
    };
    const Switch switches[] = {
        {"UsingColorMenu_Body", &AvatarResources::UsingColorMenu_Body, eResourcePaths::Body, 1},
        {"UsingColorMenu_Hair", &AvatarResources::UsingColorMenu_Hair, eResourcePaths::Hair, 8},
        {"UsingColorMenu_Eye", &AvatarResources::UsingColorMenu_Eye, eResourcePaths::Eye, 8},
        {"UsingColorMenu_EyeBrow", &AvatarResources::UsingColorMenu_EyeBrow,
         eResourcePaths::Eyebrow, 4},
        {"UsingColorMenu_Wing", &AvatarResources::UsingColorMenu_Wing,
         eResourcePaths::Accessory_Wing, 4},
        {"UsingColorMenu_Beard", &AvatarResources::UsingColorMenu_Beard, eResourcePaths::Face_Beard,
         4},
        {"UsingColorMenu_BodyPattern", &AvatarResources::UsingColorMenu_BodyPattern,
         eResourcePaths::BodyPattern, 4},
        {"UsingColorMenu_HeadPattern", &AvatarResources::UsingColorMenu_HeadPattern,
         eResourcePaths::HeadPattern, 4},
        {"UsingMainMenu_Body", &AvatarResources::UsingMainMenu_Body, eResourcePaths::Body, 3},
        {"UsingMainMenu_Head", &AvatarResources::UsingMainMenu_Head, eResourcePaths::Head, 4},
        {"UsingMainMenu_Ear", &AvatarResources::UsingMainMenu_Ear, eResourcePaths::Ear, 4},
        {"UsingMainMenu_Nose", &AvatarResources::UsingMainMenu_Nose, eResourcePaths::Nose, 4},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        int on = 0;
        for (const auto& res : sets) {
            if (!((*res).*s.field)) continue;
            ++on;
            EXPECT_GE(CountIn(*res, s.group), s.least) << res->name();
        }
        EXPECT_GT(on, 0) << "on in no set";
        EXPECT_LT(on, kTypes) << "off in no set";
    }
    // Patterns come only with their pickers: white patterns nobody can colour would vanish.
    for (const auto& res : sets) {
        EXPECT_EQ(CountIn(*res, eResourcePaths::BodyPattern) > 0, res->UsingColorMenu_BodyPattern);
        EXPECT_EQ(CountIn(*res, eResourcePaths::HeadPattern) > 0, res->UsingColorMenu_HeadPattern);
    }
}

TEST_F(ShippedSets, EachSetHasItsOwnDefaultColours) {
    for (int a = 0; a < kTypes; ++a) {
        for (int b = a + 1; b < kTypes; ++b) {
            const AvatarResources& x = *sets[a];
            const AvatarResources& y = *sets[b];
            const bool same =
                x.GetColorBody() == y.GetColorBody() && x.GetColorHair() == y.GetColorHair() &&
                x.GetColorEye() == y.GetColorEye() && x.GetColorWing() == y.GetColorWing();
            EXPECT_FALSE(same) << x.name() << " and " << y.name();
        }
    }
}

// A clothing set whose Body menu picks the body keeps its clothes on whatever body is chosen,
// so its bodies must be one figure: same size, same anchor.
TEST_F(ShippedSets, BodiesOfASetWithABodyMenuShareOneFigure) {
    for (const auto& res : sets) {
        if (!res->UsingMainMenu_Body) continue;
        const auto* bodies = res->GetSprites(eResourcePaths::Body);
        ASSERT_NE(bodies, nullptr);
        for (const auto& body : *bodies) {
            EXPECT_EQ(body->rect().width, bodies->front()->rect().width) << body->name();
            EXPECT_EQ(body->rect().height, bodies->front()->rect().height) << body->name();
            EXPECT_EQ(body->pivot().x, bodies->front()->pivot().x) << body->name();
            EXPECT_EQ(body->pivot().y, bodies->front()->pivot().y) << body->name();
        }
    }
}

// The template's pattern masks centre on the body and head pictures, so those sprites must be
// cut centred on the anchor.
TEST_F(ShippedSets, BodiesAndHeadsAreCutCentredOnTheAnchor) {
    for (const auto& res : sets) {
        for (eResourcePaths group : {eResourcePaths::Body, eResourcePaths::Head}) {
            for (const auto& sprite : *res->GetSprites(group)) {
                EXPECT_FLOAT_EQ(sprite->pivotNormalised().x, 0.5f) << sprite->name();
                EXPECT_FLOAT_EQ(sprite->pivotNormalised().y, 0.5f) << sprite->name();
            }
        }
    }
}

class ShippedPurchaseTables : public ShippedSets {
protected:
    static nlohmann::json TableOf(const AvatarResources& res) {
        if (!res.m_txt_purchase_items) return nullptr;
        return nlohmann::json::parse(res.m_txt_purchase_items->text(), nullptr, false);
    }
};

TEST_F(ShippedPurchaseTables, EveryRowNamesARealSpriteOrSlot) {
    for (const auto& res : sets) {
        SCOPED_TRACE(res->name());
        const nlohmann::json table = TableOf(*res);
        ASSERT_TRUE(table.is_object());
        std::set<std::string> keys;
        std::set<eParts> slots;
        for (const Listed& s : SpritesOf(*res)) {
            keys.insert(Defines::RemoveToBodyName(s.name));
            slots.insert(Defines::SpriteNameToParts(s.name));
        }
        for (const auto& [key, row] : table.items()) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(row.at("video_type").is_number_integer());
            EXPECT_TRUE(row.at("count_free").is_number_integer());
            if (auto parts = Defines::ParseParts(key)) {
                EXPECT_TRUE(slots.count(*parts)) << "a slot row for a slot the set has no items in";
            } else {
                EXPECT_TRUE(keys.count(key)) << "a row for no sprite of the set";
            }
        }
    }
}

// Between them the tables use every free-count rule and both kinds of advert, so the menus'
// badges and locks all show on real items.
TEST_F(ShippedPurchaseTables, UseEveryFreeRuleAndBothAdvertKinds) {
    std::set<std::string> rules;
    std::set<int> videoTypes;
    for (const auto& res : sets) {
        const nlohmann::json table = TableOf(*res);
        for (const auto& [key, row] : table.items()) {
            const int free = row.at("count_free");
            const int video = row.at("video_type");
            if (video != 0) videoTypes.insert(video);
            if (!Defines::ParseParts(key)) continue;
            rules.insert(free > 0     ? "positive"
                         : free == 0  ? "zero"
                         : free == -1 ? "even"
                         : free == -2 ? "odd"
                                      : "below -2");
        }
        // Rows work on the names the menus hand in: a locked item in every set.
        int locked = 0;
        for (const Listed& s : SpritesOf(*res))
            locked += res->SpriteNameToVideoType(s.name, s.position) != 0;
        EXPECT_GT(locked, 0) << res->name();
    }
    EXPECT_EQ(rules, (std::set<std::string>{"positive", "zero", "even", "odd", "below -2"}));
    EXPECT_EQ(videoTypes, (std::set<int>{1, 2}));
}

TEST_F(ShippedPurchaseTables, BasicItemsAreFreeWhereverTheyStand) {
    const std::string basics[] = {Defines::BasicBodyName(), Defines::BasicHeadName(),
                                  Defines::BasicEyeName(), Defines::BasicHairName(),
                                  Defines::BasicMouthName()};
    for (const auto& res : sets) {
        for (const Listed& s : SpritesOf(*res)) {
            if (std::find(std::begin(basics), std::end(basics), s.name) == std::end(basics))
                continue;
            EXPECT_EQ(res->SpriteNameToVideoType(s.name, s.position), 0)
                << res->name() << " " << s.name;
        }
        for (const std::string& basic : basics) {
            EXPECT_NE(res->LoadSprite(basic), nullptr) << res->name() << " " << basic;
        }
    }
}

}  // namespace
}  // namespace content_test
