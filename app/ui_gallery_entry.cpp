// The cards that hold more than a press: a scroll list of many items, text entry and a
// colour picker.
#include <fmt/format.h>

#include <string>

#include "app/ui_gallery_parts.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/color_hsv.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace app::gallery {

namespace {

std::string HexText(engine::Color c) {
    engine::Color32 b = engine::ToColor32(c);
    return fmt::format("#{:02x}{:02x}{:02x}", b.r, b.g, b.b);
}

}  // namespace

void BuildListCard(engine::SceneObject* sheet, const Status& status) {
    engine::SceneObject* body = CreateCard("card_list", sheet, "Scroll view");

    ui::ScrollList list =
        ui::CreateScrollList("gallery_list", body, Art("ui/panel_plain"), {0, 0}, 8);
    ui::RectTransform* rt = ui::RectOf(list.scroll);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    if (auto* bg = list.scroll->GetComponent<ui::Image>()) {
        bg->color = Hex(0xeef2f8);
        bg->pixelsPerUnitMultiplier = 2;
    }

    auto* grid = list.content->sceneObject()->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {60, 60};
    grid->spacing = {10, 10};
    grid->padding = {8, 8, 8, 8};
    grid->childAlignment = ui::TextAnchor::UpperCenter;

    ui::LabelStyle number;
    number.fontSize = 20;
    number.outline = Hex(kInk).WithAlpha(0.6f);
    for (int i = 0; i < kItemCount; ++i) {
        std::string name = fmt::format("gallery_item_{:02}", i);
        ui::Button* item = ui::CreateTextButton(name, list.content->sceneObject(), Art("ui/swatch"),
                                                fmt::format("{:02}", i), {60, 60}, number);
        // A rainbow down the list, so a scrolled view shows that it moved.
        item->GetComponent<ui::Image>()->color =
            ui::HsvToRgb({float(i) / float(kItemCount), 0.55f, 0.95f});
        // A swatch has no lip: the number sits in the middle.
        ui::RectTransform* numberRect = ui::RectOf(item->GetComponentInChildren<ui::Text>());
        numberRect->SetOffsetMin({0, 0});
        numberRect->SetOffsetMax({0, 0});
        item->onClick.Add([status, name] { status.Pressed(name); });
    }
}

void BuildEntryCard(engine::SceneObject* sheet, const Status& status) {
    engine::SceneObject* body = CreateCard("card_entry", sheet, "Text entry and colour");

    ui::LabelStyle entry;
    entry.fontSize = 24;
    entry.color = Hex(kInk);
    entry.fontStyle = ui::FontStyle::Normal;
    entry.alignment = ui::TextAnchor::MiddleLeft;
    ui::InputField* input = ui::CreateInputField("gallery_input", body, Art("ui/panel_plain"),
                                                 "Type a nickname", {300, 56}, entry);
    PlaceAt(input->sceneObject(), 0, 82);
    input->characterLimit = 16;
    if (auto* bg = input->GetComponent<ui::Image>()) bg->pixelsPerUnitMultiplier = 2;
    input->onValueChanged.Add(
        [status](std::string text) { status.Changed("gallery_input", text); });

    ui::ColorPicker* picker = ui::CreateColorPicker(
        "gallery_color_picker", body, Art("ui/swatch_selected"), Art("ui/white"), 130, 26, 12);
    PlaceAt(picker->sceneObject(), -58, -40);
    // A dark bar reads against every hue; the ring reads on the square as it is.
    if (auto* bar = picker->hueHandle.get()) {
        bar->GetComponent<ui::Image>()->color = Hex(kInk);
        bar->SetSizeDelta({8, 8});
    }

    ui::Image* preview = ui::CreateImage("gallery_color_preview", body, Art("ui/swatch"), {64, 64});
    preview->raycastTarget = false;
    PlaceAt(preview->sceneObject(), 96, -20);
    ui::Text* hex = CreateCaption("gallery_color_hex", body, "", 20);
    ui::RectOf(hex)->SetSizeDelta({120, 30});
    PlaceAt(hex->sceneObject(), 96, -78);

    engine::Ref<ui::Image> shownPreview(preview);
    engine::Ref<ui::Text> shownHex(hex);
    auto show = [shownPreview, shownHex](engine::Color c) {
        if (ui::Image* p = shownPreview.get()) p->color = c;
        if (ui::Text* t = shownHex.get()) t->SetText(HexText(c));
    };
    picker->SetCurrentColor(Hex(0xff7b7b));
    show(picker->CurrentColor());
    picker->onValueChanged.Add([status, show](engine::Color c) {
        show(c);
        status.Changed("gallery_color_picker", HexText(c));
    });
}

}  // namespace app::gallery
