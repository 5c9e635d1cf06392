#include "app/ui_gallery.h"

#include "app/ui_gallery_parts.h"
#include "app/ui_gallery_sheet.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"

namespace app {

namespace {

using namespace gallery;

constexpr float kHeaderHeight = 84;

engine::SceneObject* BuildCanvas() {
    engine::SceneObject* root = ui::CreateUIObject("gallery_canvas");
    root->AddComponent<ui::Canvas>();
    // Halfway between width and height: a 1280x720 layout becomes 720x1280 on a tall phone,
    // so the sheet re-flows rather than shrinking to a strip.
    root->AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    root->AddComponent<ui::GraphicRaycaster>();

    engine::SceneObject* backdrop = ui::CreateUIObject("backdrop", root);
    ui::RectOf(backdrop)->SetAnchors({0, 0}, {1, 1});
    ui::RectOf(backdrop)->SetSizeDelta({0, 0});
    ui::Image* fill = backdrop->AddComponent<ui::Image>();
    fill->color = Hex(0xe4f3ff);
    fill->raycastTarget = false;
    return root;
}

Status BuildHeader(engine::SceneObject* canvas) {
    engine::SceneObject* header = ui::CreateUIObject("header", canvas);
    ui::RectTransform* rt = ui::RectOf(header);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, kHeaderHeight});
    rt->SetAnchoredPosition({0, 0});

    ui::LabelStyle titleStyle;
    titleStyle.fontSize = 40;
    titleStyle.color = Hex(kInk);
    titleStyle.alignment = ui::TextAnchor::MiddleLeft;
    ui::Text* title = ui::CreateLabel(
        "gallery_title", header,
        "<color=#6cc4ff>Tavo</color> <color=#7fd66b>UI</color> <size=28>gallery</size>",
        titleStyle);
    ui::RectOf(title)->SetOffsetMin({32, 0});

    // The status sits in a pill on the right, so a changing text never shifts the title.
    ui::Image* pill = ui::CreateImage("status_pill", header, Art("ui/panel_plain"), {400, 52});
    pill->pixelsPerUnitMultiplier = 2;
    pill->color = Hex(0xfff6d6);
    pill->raycastTarget = false;
    ui::RectTransform* prt = ui::RectOf(pill);
    prt->SetAnchors({1, 0.5f}, {1, 0.5f});
    prt->SetPivot({1, 0.5f});
    prt->SetAnchoredPosition({-24, 0});

    ui::LabelStyle statusStyle;
    statusStyle.fontSize = 18;
    statusStyle.color = Hex(kInk);
    statusStyle.fontStyle = ui::FontStyle::Normal;
    Status status;
    status.label = ui::CreateLabel(kStatusName, pill->sceneObject(), kNothingYet, statusStyle, 8);
    // One line always: a long name runs to the pill's edges rather than doubling its height.
    status.label->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    return status;
}

engine::SceneObject* BuildSheet(engine::SceneObject* canvas) {
    engine::SceneObject* sheet = ui::CreateUIObject("sheet", canvas);
    ui::RectTransform* rt = ui::RectOf(sheet);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, -kHeaderHeight});
    auto* grid = sheet->AddComponent<ui::GridLayoutGroup>();
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    sheet->AddComponent<SheetLayout>();
    return sheet;
}

void BuildGallery(engine::Scene&) {
    engine::SceneObject* canvas = BuildCanvas();
    Status status = BuildHeader(canvas);
    engine::SceneObject* sheet = BuildSheet(canvas);
    BuildButtonsCard(sheet, status);
    BuildSwitchesCard(sheet, status);
    BuildListCard(sheet, status);
    BuildEntryCard(sheet, status);
    BuildImagesCard(sheet);
    BuildEffectsCard(sheet);

    engine::SceneObject* events = engine::SceneObject::Create("gallery_event_system");
    events->AddComponent<ui::EventSystem>();
    events->AddComponent<ui::StandaloneInputModule>();
}

}  // namespace

void RegisterUiGalleryScene(engine::App& app) {
    app.scenes().Register(kUiGallerySceneName, BuildGallery);
}

}  // namespace app
