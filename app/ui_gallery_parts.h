#pragma once
// What the gallery's cards share: the status line that says what was last pressed or changed
// (scripts read it through the dump), and the card they sit on. Everything is drawn through the
// game's skin (shell/look), as the game's screens are.
#include <string>

#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "shell/look/skin.h"

namespace engine {
class SceneObject;
}

namespace app::gallery {

inline constexpr const char* kStatusName = "gallery_status";
inline constexpr const char* kNothingYet = "Pressed: nothing yet";
inline constexpr int kItemCount = 36;

using look::kSkin;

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
// A line of `style` at `pos`, `width` wide and as tall as its font needs.
ui::Text* CreateCaption(const std::string& name, engine::SceneObject* parent,
                        const std::string& text, const look::TextStyle& style, engine::Vec2 pos,
                        float width = 300);

// The cards, in the order the sheet shows them.
void BuildButtonsCard(engine::SceneObject* sheet, const Status& status);
void BuildSwitchesCard(engine::SceneObject* sheet, const Status& status);
void BuildListCard(engine::SceneObject* sheet, const Status& status);
void BuildEntryCard(engine::SceneObject* sheet, const Status& status);
void BuildImagesCard(engine::SceneObject* sheet);
void BuildEffectsCard(engine::SceneObject* sheet);

}  // namespace app::gallery
