// The cards of things a player presses: the game's text and round buttons, its switches and a
// slider.
#include <string>

#include "app/ui_gallery_parts.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "shell/look/art_widgets.h"

namespace app::gallery {

namespace {

// Each builder makes a card body under the sheet with CreateCard and fills it, taking the buttons,
// icons and toggles from small local tables, so adding one means adding a row. Listeners hold
// their own copy of the Status and report by object name: presses through Pressed, new values
// through Changed. Starting values are set before the change listeners are added, so building a
// card reports nothing.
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
    engine::Color tint;
};

// Name and status are captured by value because the listener runs after the builder has returned,
// when references to its locals would dangle.
void PressReports(ui::Button* button, const Status& status) {
    std::string name = button->sceneObject()->name();
    button->onClick.Add([status, name] { status.Pressed(name); });
}

}  // namespace

void BuildButtonsCard(engine::SceneObject* sheet, const Status& status) {
    engine::SceneObject* body = CreateCard("card_buttons", sheet, "Buttons");

    const TextButtonSpec buttons[] = {
        {"gallery_btn_primary", kSkin.sprite.buttonPrimary, "OK", -76, 70, true},
        {"gallery_btn_secondary", kSkin.sprite.buttonSecondary, "Cancel", 76, 70, true},
        {"gallery_btn_danger", kSkin.sprite.buttonDanger, "Delete", -76, 6, true},
        {"gallery_btn_disabled", kSkin.sprite.buttonPlain, "Locked", 76, 6, false},
    };
    for (const TextButtonSpec& spec : buttons) {
        ui::Button* b =
            look::TextButton<ui::Button>(spec.name, body, spec.art, spec.label, {spec.x, spec.y},
                                         {140, 56}, "", kSkin.text.smallButtonLabel);
        b->SetInteractable(spec.interactable);
        // The locked button gets its listener like the rest; only the interactable flag sets it
        // apart.
        PressReports(b, status);
    }

    // Round icon buttons in a row that a layout group spaces.
    engine::SceneObject* row = ui::CreateUIObject("gallery_icon_row", body);
    ui::RectOf(row)->Place({0, -72}, {300, 56});
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;

    const IconSpec icons[] = {
        {"gallery_icon_home", kSkin.icon.home, kSkin.color.sky},
        {"gallery_icon_settings", kSkin.icon.settings, kSkin.color.grass},
        {"gallery_icon_star", kSkin.icon.star, kSkin.color.sun},
        {"gallery_icon_trash", kSkin.icon.trash, kSkin.color.coral},
        {"gallery_icon_share", kSkin.icon.share, kSkin.color.grape},
    };
    // Each icon passes {0, 0} as its position because the row's layout group places its children.
    for (const IconSpec& spec : icons) {
        PressReports(
            look::RoundButton<ui::Button>(spec.name, row, spec.glyph, {0, 0}, 56, spec.tint),
            status);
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
        {"gallery_toggle_a", "Music", 82, true},
        {"gallery_toggle_b", "Vibration", 14, false},
    };
    for (const ToggleSpec& spec : kToggles) {
        ui::Toggle* t = look::Switch(spec.name, body, {-84, spec.y});
        t->SetIsOnWithoutNotify(spec.on);
        std::string name = spec.name;
        t->onValueChanged.Add([status, name](bool on) { status.Changed(name, on ? "on" : "off"); });
        // The label is created under the card body, not under the switch, and lines up with it by
        // sharing spec.y. The suffix keeps the names distinct: gallery_toggle_a gets
        // gallery_toggle_a_label.
        look::Label(std::string(spec.name) + "_label", body, spec.label, kSkin.text.body,
                    {66, spec.y}, {170, 36});
    }

    ui::Text* readout =
        CreateCaption("gallery_slider_value", body, "Volume: 40", kSkin.text.caption, {0, -38});

    ui::Slider* slider = look::Slider("gallery_slider", body, {0, -84}, {280, 32});
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    // The value is set silently, so nothing refreshes the readout here; this 40 has to match the
    // "Volume: 40" the caption was created with.
    slider->SetValueWithoutNotify(40);
    // The listener reaches the caption through a Ref and checks it on each change, so a missing
    // caption skips the text update while the status still hears the value.
    engine::Ref<ui::Text> shown(readout);
    slider->onValueChanged.Add([status, shown](float v) {
        // The cast drops the decimals: 40.0f becomes "40", where to_string on the float would give
        // "40.000000". Whole-number mode means no fraction is lost.
        std::string value = std::to_string(static_cast<int>(v));
        if (ui::Text* t = shown.get()) t->SetText("Volume: " + value);
        status.Changed("gallery_slider", value);
    });
}

}  // namespace app::gallery
