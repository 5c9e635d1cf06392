#include "tools/avatar_sheet/avatar_outfits.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "avatar/defines/defines.h"
#include "platform/render/color.h"

namespace avatarsheet {
namespace {

using eParts = Defines::eParts;

// The set's sprite names by the slot each name maps to, in menu order.
using Wardrobe = std::map<eParts, std::vector<std::string>>;

Wardrobe Collect(const AvatarResources& res) {
    Wardrobe w;
    for (int i = 0; i < static_cast<int>(Defines::eResourcePaths::MAX_COUNT); ++i) {
        const auto* sprites = res.GetSprites(static_cast<Defines::eResourcePaths>(i));
        if (!sprites) continue;
        for (const auto& sprite : *sprites) {
            if (!sprite) continue;
            const eParts parts = Defines::SpriteNameToParts(sprite->name());
            if (parts != eParts::None) w[parts].push_back(sprite->name());
        }
    }
    return w;
}

engine::Color Html(const char* text) {
    engine::Color c = engine::Color::white;
    engine::ParseHtmlColor(text, c);
    return c;
}

template <class T>
const T& Cycle(const std::vector<T>& v, int i) {
    return v[static_cast<size_t>(i) % v.size()];
}

const std::vector<const char*> kSkins = {"#ffd9b8", "#c68642", "#f1c27d", "#8d5524", "#ffe8d6"};
const std::vector<const char*> kHairs = {"#8a5230", "#f2c14e", "#2b1d16",
                                         "#e0607e", "#6c4bd9", "#ff9a3c"};
const std::vector<const char*> kEyes = {"#5a3a28", "#3a7bd5", "#3c9d5d", "#7a4fd0"};
const std::vector<const char*> kWings = {"#ff9fcf", "#8fd3ff", "#b18cff", "#ffd23f"};
const std::vector<const char*> kPatterns = {"#5a3a8a", "#ff7b7b", "#2f7d5b", "#fff6df"};

// The colour each slot gets: the outfit's pick where the set offers that picker, else white
// (what the editor would leave there).
struct Colours {
    engine::Color skin, hair, eye, brow, wing, beard, bodyPattern, headPattern;

    engine::Color For(eParts parts) const {
        switch (parts) {
            case eParts::Body:
            case eParts::Head:
            case eParts::Ear:
            case eParts::Accessory_Tail:
            case eParts::Attach_Body:
                return skin;
            case eParts::Hair:
            case eParts::Hair_Back:
            case eParts::Hair_Front:
                return hair;
            case eParts::Eye:
                return eye;
            case eParts::Eyebrow:
                return brow;
            case eParts::Accessory_Wing:
                return wing;
            case eParts::Face_Beard:
                return beard;
            case eParts::BodyPattern:
                return bodyPattern;
            case eParts::HeadPattern:
                return headPattern;
            default:
                return engine::Color::white;
        }
    }
};

Colours Defaults(const AvatarResources& res) {
    return {res.GetColorBody(),        res.GetColorHair(),       res.GetColorEye(),
            res.GetColorEyeBrow(),     res.GetColorWing(),       res.GetColorBeard(),
            res.GetColorBodyPattern(), res.GetColorHeadPattern()};
}

Colours Picked(const AvatarResources& res, int k) {
    auto pick = [](bool offered, const std::vector<const char*>& from, int i) {
        return offered ? Html(Cycle(from, i)) : engine::Color::white;
    };
    const engine::Color hair = pick(res.UsingColorMenu_Hair, kHairs, k);
    return {pick(res.UsingColorMenu_Body, kSkins, k),
            hair,
            pick(res.UsingColorMenu_Eye, kEyes, k),
            res.UsingColorMenu_EyeBrow ? hair : engine::Color::white,
            pick(res.UsingColorMenu_Wing, kWings, k),
            res.UsingColorMenu_Beard ? hair : engine::Color::white,
            pick(res.UsingColorMenu_BodyPattern, kPatterns, k),
            pick(res.UsingColorMenu_HeadPattern, kPatterns, k + 1)};
}

class Dresser {
public:
    Dresser(const AvatarResources& res, Wardrobe w, Colours colours)
        : res_(res), w_(std::move(w)), colours_(colours) {
        record_.resources = res.name();
    }

    bool Has(eParts parts) const { return w_.count(parts) > 0; }

    // The body type, and the attach body that type brings (when the set has one).
    void Body(const std::string& body) {
        body_ = body;
        Put(eParts::Body, body);
        const std::string attach = Defines::AttachBodyName(body);
        if (res_.LoadSprite(attach)) Put(eParts::Attach_Body, attach);
    }

    // The `i`th item the slot offers; clothing only among those made for the body worn, as the
    // game's body rules would otherwise swap the body for the clothing's own.
    void Wear(eParts parts, int i) {
        auto it = w_.find(parts);
        if (it == w_.end()) return;
        std::vector<std::string> fits;
        for (const std::string& name : it->second) {
            const std::string type = Defines::SpriteToBodyName(name);
            if (!Defines::IsBodyChildren(parts) || type.empty() || type == body_) {
                fits.push_back(name);
            }
        }
        if (!fits.empty()) Put(parts, Cycle(fits, i));
    }

    int Count(eParts parts) const {
        auto it = w_.find(parts);
        return it == w_.end() ? 0 : static_cast<int>(it->second.size());
    }

    AvatarObjectBase record() const { return record_; }

private:
    void Put(eParts parts, const std::string& name) {
        if (AvatarObjectBase::Text* slot = record_.Slot(parts)) {
            *slot = AvatarObjectBase::SetColorSpriteName(name, colours_.For(parts));
        }
    }

    const AvatarResources& res_;
    Wardrobe w_;
    Colours colours_;
    std::string body_;
    AvatarObjectBase record_;
};

// The slots an outfit fills besides the body: everything but the back layers (they follow
// their fronts) and the attach body (it follows the body).
bool Dressable(eParts parts) {
    switch (parts) {
        case eParts::Body:
        case eParts::EyeBack:
        case eParts::Skirt_Back:
        case eParts::Coat_Back:
        case eParts::Bodyset_Back:
        case eParts::Attach_Body:
            return false;
        default:
            return true;
    }
}

}  // namespace

AvatarObjectBase FullyDressed(const AvatarResources& res) {
    const Wardrobe w = Collect(res);
    // The body type with an attach body, when there is one: the hardest fit.
    std::string body = Defines::BasicBodyName();
    if (auto it = w.find(eParts::Body); it != w.end()) {
        for (const std::string& name : it->second) {
            if (res.LoadSprite(Defines::AttachBodyName(name))) {
                body = name;
                break;
            }
        }
    }
    Dresser d(res, w, Defaults(res));
    d.Body(body);
    for (eParts parts : Defines::AllParts()) {
        if (!Dressable(parts) || parts == eParts::BodySet) continue;
        // A different pick in each slot, so the look mixes the set's styles; the first coat,
        // mask and glasses, which leave the clothes under them and the face in view.
        const bool first = parts == eParts::Coat || parts == eParts::Accessory_Mask ||
                           parts == eParts::Accessory_Glass;
        const int pick = first ? 0 : static_cast<int>(parts) * 2 + 1;
        d.Wear(parts, pick);
    }
    return d.record();
}

std::vector<AvatarObjectBase> VariedOutfits(const AvatarResources& res, int count) {
    std::vector<AvatarObjectBase> outfits;
    const Wardrobe w = Collect(res);
    // Each set starts its round of looks somewhere else, so the sets' rows differ.
    int start = 0;
    for (char c : res.name()) start += c;
    for (int look = 0; look < count; ++look) {
        const int k = look + (start % 7) * 3;
        Dresser d(res, w, Picked(res, k));
        const int bodies = std::max(1, d.Count(eParts::Body));
        d.Body(d.Has(eParts::Body) ? Cycle(w.at(eParts::Body), k % bodies)
                                   : Defines::BasicBodyName());
        for (eParts basic : {eParts::Head, eParts::Eye, eParts::Mouth, eParts::Hair}) {
            d.Wear(basic, k * 3 + 1);
        }
        for (eParts face : {eParts::Eyebrow, eParts::Nose, eParts::Ear, eParts::HeadPattern,
                            eParts::BodyPattern, eParts::Socks, eParts::Shoes}) {
            d.Wear(face, k);
        }
        if (k % 5 == 4) {
            d.Wear(eParts::BodySet, k);
        } else {
            d.Wear(eParts::Shirt, k);
            d.Wear(k % 2 ? eParts::Skirt : eParts::Pants, k / 2);
            if (k % 3 == 1) d.Wear(eParts::Coat, k);
            if (k % 3 == 2) d.Wear(eParts::Top, k);
            if (k % 2) d.Wear(eParts::Tights, k);
        }
        // A few extras each, different every time.
        const eParts extras[] = {
            eParts::Accessory_Cap,  eParts::Accessory_Glass, eParts::Accessory_Necklace,
            eParts::Accessory_Wing, eParts::Accessory_Tail,  eParts::Accessory_BackPacks,
            eParts::Handbag,        eParts::Accessory_Hair,  eParts::Bag,
            eParts::Glove,          eParts::Hair_Back,       eParts::Face_Earring,
            eParts::Face_Noesering, eParts::Face_Forehead,   eParts::Hair_Front,
            eParts::Face_Beard};
        const int n = static_cast<int>(std::size(extras));
        for (int e = 0; e < 4; ++e) d.Wear(extras[(k * 4 + e * 5) % n], k + e);
        outfits.push_back(d.record());
    }
    return outfits;
}

}  // namespace avatarsheet
