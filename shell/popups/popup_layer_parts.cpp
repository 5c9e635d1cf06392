#include "shell/popups/popup_layer_parts.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/fit_inside_parent.h"

namespace popup_parts {

engine::SceneObject* Panel(const std::string& name, engine::SceneObject* parent,
                           const std::string& title, engine::Vec2 size) {
    ui::Image* panel = look::Picture(name, parent, "ui/panel_popup", {0, 0}, size);
    panel->sceneObject()->AddComponent<FitInsideParent>();
    // The ribbon straddles the top rim, so the title reads as the popup's name tag.
    const engine::Vec2 ribbonSize{std::min(size.x * 0.62f, 380.0f), 84};
    ui::Image* ribbon = look::Picture("ribbon", panel->sceneObject(), "ui/btn_plain",
                                      {0, size.y * 0.5f - 6}, ribbonSize);
    ribbon->color = look::kCoral;
    ribbon->raycastTarget = false;
    ui::Text* text = look::Label("txt_title", ribbon->sceneObject(), title, 40, {0, 4},
                                 {ribbonSize.x - 24, ribbonSize.y}, ui::TextAnchor::MiddleCenter,
                                 engine::Color::white);
    look::Outlined(text, look::kInk.WithAlpha(0.7f), 2);
    return panel->sceneObject();
}

}  // namespace popup_parts
