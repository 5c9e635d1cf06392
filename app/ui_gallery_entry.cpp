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
#include "shell/look/art_widgets.h"

namespace app::gallery {

namespace {

// The list card fills a scroll view with a grid of numbered swatches; the entry card pairs a text
// field with a colour picker, a preview and a hex readout. Their listeners copy the Status and
// report by object name, a press for an item and the new value for the field or picker. One lambda
// paints both colour displays, at build time and on each change, so they stay in step.
std::string HexText(engine::Color c) {
    engine::Color32 b = engine::ToColor32(c);
    // Two digits per channel keep the text at seven characters: 255, 128, 0 gives #ff8000. Alpha
    // is left out.
    return fmt::format("#{:02x}{:02x}{:02x}", b.r, b.g, b.b);
}

}  // namespace

void BuildListCard(engine::SceneObject* sheet, const Status& status) {
    engine::SceneObject* body = CreateCard("card_list", sheet, "Scroll view");

    ui::ScrollList list = look::ScrollList("gallery_list", body);
    ui::RectOf(list.scroll)->Fill();

    auto* grid = list.content->sceneObject()->AddComponent<ui::GridLayoutGroup>();
    // The cell matches the 60 by 60 size passed to each swatch below; change the two together.
    grid->cellSize = {60, 60};
    grid->spacing = {10, 10};
    grid->padding = {8, 8, 8, 8};
    grid->childAlignment = ui::TextAnchor::UpperCenter;

    // The hue is i / kItemCount, from 0 to just under 1, so the last item does not wrap round to
    // the first one's hue. Without the float casts, integer division would make it 0 throughout.
    for (int i = 0; i < kItemCount; ++i) {
        std::string name = fmt::format("gallery_item_{:02}", i);
        // A rainbow down the list, so a scrolled view shows that it moved.
        ui::Button* item =
            look::Swatch(name, list.content->sceneObject(), fmt::format("{:02}", i),
                         ui::HsvToRgb({float(i) / float(kItemCount), 0.55f, 0.95f}), {60, 60});
        item->onClick.Add([status, name] { status.Pressed(name); });
    }
}

void BuildEntryCard(engine::SceneObject* sheet, const Status& status) {
    engine::SceneObject* body = CreateCard("card_entry", sheet, "Text entry and colour");

    ui::InputField* input =
        look::InputField("gallery_input", body, "Type a nickname", {0, 82}, {300, 56});
    input->characterLimit = 16;
    input->onValueChanged.Add(
        [status](std::string text) { status.Changed("gallery_input", text); });

    ui::ColorPicker* picker = look::ColorPicker("gallery_color_picker", body, {-58, -40});

    ui::Image* preview =
        look::Picture("gallery_color_preview", body, kSkin.sprite.swatch, {96, -20}, {64, 64});
    preview->raycastTarget = false;
    ui::Text* hex = CreateCaption("gallery_color_hex", body, "", kSkin.text.note, {96, -78}, 120);

    engine::Ref<ui::Image> shownPreview(preview);
    engine::Ref<ui::Text> shownHex(hex);
    // The Refs are captured by value because this lambda is itself copied into the picker's
    // listener, which outlives this function.
    auto show = [shownPreview, shownHex](engine::Color c) {
        if (ui::Image* p = shownPreview.get()) p->color = c;
        if (ui::Text* t = shownHex.get()) t->SetText(HexText(c));
    };
    picker->SetCurrentColor(kSkin.color.coral);
    // No listener is attached yet, so the first colour is shown by hand. It is read back from the
    // picker, so the displays start from what the picker actually holds.
    show(picker->CurrentColor());
    picker->onValueChanged.Add([status, show](engine::Color c) {
        show(c);
        status.Changed("gallery_color_picker", HexText(c));
    });
}

}  // namespace app::gallery
