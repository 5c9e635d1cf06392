#include "shell/popups/popup_layer.h"

#include "platform/core/app.h"
#include "platform/ui/rect_transform.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer_parts.h"
#include "shell/popups/popup_layer_windows.h"
#include "shell/popups/popup_manager.h"

namespace {

void Stretch(engine::SceneObject* o) {
    ui::RectTransform* rt = ui::RectOf(o);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

}  // namespace

PopupManager* BuildPopupLayer(engine::SceneObject* canvas) {
    engine::BuildScope scope;  // the manager wakes with its root already set
    engine::SceneObject* layer = ui::CreateUIObject("PopupManager", canvas);
    Stretch(layer);
    auto* manager = layer->AddComponent<PopupManager>();

    engine::SceneObject* root = ui::CreateUIObject("popup_root", layer);
    Stretch(root);
    auto* black = root->AddComponent<ui::Image>();
    black->color = look::kDim;
    black->raycastTarget = true;  // taps behind an open popup go nowhere
    manager->m_root = root->transform();

    popup_parts::BuildSettingPopup(root);
    popup_parts::BuildRateUsPopup(root);
    popup_parts::BuildResultVideoPopup(root);
    return manager;
}
