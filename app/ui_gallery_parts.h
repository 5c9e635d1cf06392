#pragma once
// What the gallery's cards share: the art they load, the palette, and the status line that
// says what was last pressed or changed (scripts read it through the dump).
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/render/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_factory.h"

namespace engine {
class SceneObject;
}

namespace app::gallery {

inline constexpr const char* kStatusName = "gallery_status";
inline constexpr const char* kNothingYet = "Pressed: nothing yet";
inline constexpr int kItemCount = 36;

// A sprite of the packaged resources; null (a plain colour) when it is missing.
ui::SpritePtr Art(const std::string& path);
engine::Color Hex(unsigned rgb);

// Dark ink for text on the light cards.
inline constexpr unsigned kInk = 0x3a3f55;

struct Status {
    engine::Ref<ui::Text> label;
    void Pressed(const std::string& name) const { Show("Pressed: " + name); }
    void Changed(const std::string& name, const std::string& value) const {
        Show("Changed: " + name + " = " + value);
    }
    void Show(const std::string& text) const {
        if (ui::Text* t = label.get()) t->SetText(text);
    }
};

// A card's body: the area under its title, where its controls sit around the centre.
engine::SceneObject* CreateCard(const std::string& name, engine::SceneObject* sheet,
                                const std::string& title);
ui::Text* CreateCaption(const std::string& name, engine::SceneObject* parent,
                        const std::string& text, int fontSize = 20);
// Places an object's centre `pos` from its parent's centre (y up).
void PlaceAt(engine::SceneObject* o, float x, float y);

// The cards, in the order the sheet shows them.
void BuildButtonsCard(engine::SceneObject* sheet, const Status& status);
void BuildSwitchesCard(engine::SceneObject* sheet, const Status& status);
void BuildListCard(engine::SceneObject* sheet, const Status& status);
void BuildEntryCard(engine::SceneObject* sheet, const Status& status);
void BuildImagesCard(engine::SceneObject* sheet);
void BuildEffectsCard(engine::SceneObject* sheet);

}  // namespace app::gallery
