/*
 * Builds the frame the popup builders start from: a picture with a FitInsideParent, a ribbon
 * parented to it and a label parented to the ribbon. Callers add their widgets to the returned
 * object, so these shrink together with the frame on a small screen.
 */
#include "shell/popups/popup_layer_parts.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/fit_inside_parent.h"

namespace popup_parts {

engine::SceneObject* Panel(const std::string& name, engine::SceneObject* parent,
                           const std::string& title, engine::Vec2 size) {
    using look::kSkin;
    const look::RibbonLook& rib = kSkin.ribbon;
    ui::Image* panel = look::Picture(name, parent, kSkin.sprite.panelPopup, {0, 0}, size);
    panel->sceneObject()->AddComponent<FitInsideParent>();
    const engine::Vec2 ribbonSize{std::min(size.x * rib.widthShare, rib.maxWidth), rib.height};
    // Positions count from the panel's centre: at height 480 the top edge is at 240, and the
    // ribbon's centre lies rib.drop below it.
    ui::Image* ribbon = look::Picture("ribbon", panel->sceneObject(), kSkin.sprite.buttonPlain,
                                      {0, size.y * 0.5f - rib.drop}, ribbonSize);
    ribbon->color = kSkin.color.coral;
    ribbon->raycastTarget = false;
    // The ribbon is the art's plain button: its words sit above the lip as a button's do.
    look::Label("txt_title", ribbon->sceneObject(), title, kSkin.text.ribbonTitle,
                {0, kSkin.textButton.raise},
                {ribbonSize.x - 2 * kSkin.textButton.sideMargin, ribbonSize.y});
    return panel->sceneObject();
}

}  // namespace popup_parts
