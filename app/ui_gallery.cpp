#include "app/ui_gallery.h"

#include "app/ui_gallery_parts.h"
#include "app/ui_gallery_sheet.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"
#include "shell/look/art_widgets.h"

namespace app {

namespace {

using namespace gallery;

constexpr float kHeaderHeight = 84;

engine::SceneObject* BuildCanvas() {
    // The game's overlay canvas: a 1280x720 layout becomes 720x1280 on a tall phone, so the
    // sheet re-flows rather than shrinking to a strip.
    engine::SceneObject* root = look::OverlayRoot("gallery_canvas", nullptr, 0);
    look::Backdrop("backdrop", root, kSkin.backdrop.gallery, false);
    return root;
}

Status BuildHeader(engine::SceneObject* canvas) {
    engine::SceneObject* header = ui::CreateUIObject("header", canvas);
    ui::RectTransform* rt = ui::RectOf(header);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, kHeaderHeight});
    rt->SetAnchoredPosition({0, 0});

    ui::Text* title =
        look::Label("gallery_title", header,
                    "<color=#6cc4ff>Tavo</color> <color=#7fd66b>UI</color> <size=28>gallery</size>",
                    kSkin.text.heading);
    ui::RectOf(title)->Fill({32, 0, 0, 0});

    // The status sits in a pill on the right, so a changing text never shifts the title.
    ui::Image* pill = look::Picture("status_pill", header, kSkin.sprite.panelPlain, {0, 0}, {0, 0});
    ui::RectOf(pill)->Place({1, 0.5f}, {-24, 0}, {400, 52}, {1, 0.5f});
    pill->pixelsPerUnitMultiplier = kSkin.metric.plainPanelPixelsPerUnit;
    pill->color = kSkin.color.cream;
    pill->raycastTarget = false;

    Status status;
    status.label = look::Label(kStatusName, pill->sceneObject(), kNothingYet, kSkin.text.fine);
    ui::RectOf(status.label.get())->Fill(ui::Insets::All(8));
    // One line always: a long name runs to the pill's edges rather than doubling its height.
    status.label->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    return status;
}

engine::SceneObject* BuildSheet(engine::SceneObject* canvas) {
    engine::SceneObject* sheet = ui::CreateUIObject("sheet", canvas);
    ui::RectOf(sheet)->Fill({0, 0, 0, kHeaderHeight});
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
