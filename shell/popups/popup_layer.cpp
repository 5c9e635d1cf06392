/*
 * Creates the layer object with its manager, then the root with its dim image, then the popups
 * under that root, all within one build scope.
 */
#include "shell/popups/popup_layer.h"

#include "platform/core/app.h"
#include "platform/ui/rect_transform.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer_parts.h"
#include "shell/popups/popup_layer_windows.h"
#include "shell/popups/popup_manager.h"

PopupManager* BuildPopupLayer(engine::SceneObject* canvas) {
    engine::BuildScope scope;  // the manager wakes with its root already set
    engine::SceneObject* layer = ui::CreateUIObject("PopupManager", canvas);
    ui::RectOf(layer)->Fill();
    auto* manager = layer->AddComponent<PopupManager>();

    engine::SceneObject* root = ui::CreateUIObject("popup_root", layer);
    ui::RectOf(root)->Fill();
    // It has to sit on the root's own object: PopupManager::Awake fetches it from there to switch
    // it on and off.
    auto* black = root->AddComponent<ui::Image>();
    black->color = look::kSkin.color.dim;
    black->raycastTarget = true;  // taps behind an open popup go nowhere
    manager->m_root = root->transform();

    // PopupManager::Start looks for its windows below m_root, so a popup parented elsewhere would
    // not be opened or closed.
    popup_parts::BuildSettingPopup(root);
    popup_parts::BuildRateUsPopup(root);
    popup_parts::BuildResultVideoPopup(root);
    return manager;
}
