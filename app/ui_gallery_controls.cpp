// The cards of things a player presses: buttons, round icon buttons, switches and a slider.
#include <string>

#include "app/ui_gallery_parts.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace app::gallery {

namespace {

struct TextButtonSpec {
    const char* name;
    const char* art;
    const char* label;
    float x, y;
    bool interactable;
};

struct IconSpec {
    const char* name;
    const char* glyph;
    unsigned tint;
};

void PressReports(ui::Button* button, const Status& status) {
    std::string name = button->sceneObject()->name();
    button->onClick.Add([status, name] { status.Pressed(name); });
}

}  // namespace

void BuildButtonsCard(engine::SceneObject* sheet, const Status& status) {
    engine::SceneObject* body = CreateCard("card_buttons", sheet, "Buttons");

    static constexpr TextButtonSpec kButtons[] = {
        {"gallery_btn_primary", "ui/btn_primary", "OK", -76, 70, true},
        {"gallery_btn_secondary", "ui/btn_secondary", "Cancel", 76, 70, true},
        {"gallery_btn_danger", "ui/btn_danger", "Delete", -76, 6, true},
        {"gallery_btn_disabled", "ui/btn_plain", "Locked", 76, 6, false},
    };
    ui::LabelStyle label;
    label.fontSize = 24;
    label.outline = Hex(kInk).WithAlpha(0.6f);  // white on bright art needs an edge to read
    for (const TextButtonSpec& spec : kButtons) {
        ui::Button* b =
            ui::CreateTextButton(spec.name, body, Art(spec.art), spec.label, {140, 56}, label);
        PlaceAt(b->sceneObject(), spec.x, spec.y);
        b->SetInteractable(spec.interactable);
        PressReports(b, status);
    }

    // Round icon buttons in a row that a layout group spaces.
    engine::SceneObject* row = ui::CreateUIObject("gallery_icon_row", body);
    ui::RectOf(row)->SetSizeDelta({300, 56});
    PlaceAt(row, 0, -72);
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;

    static constexpr IconSpec kIcons[] = {
        {"gallery_icon_home", "ui/icon_home", 0x6cc4ff},
        {"gallery_icon_settings", "ui/icon_settings", 0x7fd66b},
        {"gallery_icon_star", "ui/icon_star", 0xffd23f},
        {"gallery_icon_trash", "ui/icon_trash", 0xff7b7b},
        {"gallery_icon_share", "ui/icon_share", 0xb18cff},
    };
    for (const IconSpec& spec : kIcons) {
        ui::Button* b = ui::CreateIconButton(spec.name, row, Art("ui/btn_round"), Art(spec.glyph),
                                             56, Hex(spec.tint));
        PressReports(b, status);
    }
}

void BuildSwitchesCard(engine::SceneObject* sheet, const Status& status) {
    engine::SceneObject* body = CreateCard("card_switches", sheet, "Toggles and slider");

    struct ToggleSpec {
        const char* name;
        const char* label;
        float y;
        bool on;
    };
    static constexpr ToggleSpec kToggles[] = {
        {"gallery_toggle_a", "Music", 76, true},
        {"gallery_toggle_b", "Vibration", 18, false},
    };
    for (const ToggleSpec& spec : kToggles) {
        ui::Toggle* t =
            ui::CreateToggle(spec.name, body, Art("ui/toggle_off"), Art("ui/toggle_on"), {90, 48});
        PlaceAt(t->sceneObject(), -92, spec.y);
        t->SetIsOnWithoutNotify(spec.on);
        std::string name = spec.name;
        t->onValueChanged.Add([status, name](bool on) { status.Changed(name, on ? "on" : "off"); });

        ui::Text* caption = CreateCaption(std::string(spec.name) + "_label", body, spec.label, 24);
        caption->alignment = ui::TextAnchor::MiddleLeft;
        ui::RectOf(caption)->SetSizeDelta({170, 36});
        PlaceAt(caption->sceneObject(), 52, spec.y);
    }

    ui::Text* readout = CreateCaption("gallery_slider_value", body, "Volume: 40", 22);
    PlaceAt(readout->sceneObject(), 0, -36);

    ui::Slider* slider = ui::CreateSlider(
        "gallery_slider", body,
        {Art("ui/slider_track"), Art("ui/slider_fill"), Art("ui/slider_handle")}, {280, 32}, 48);
    PlaceAt(slider->sceneObject(), 0, -80);
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(40);
    engine::Ref<ui::Text> shown(readout);
    slider->onValueChanged.Add([status, shown](float v) {
        std::string value = std::to_string(static_cast<int>(v));
        if (ui::Text* t = shown.get()) t->SetText("Volume: " + value);
        status.Changed("gallery_slider", value);
    });
}

}  // namespace app::gallery
