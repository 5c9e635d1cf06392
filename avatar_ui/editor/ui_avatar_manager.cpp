// The editor screen's channels and buttons.
#include "avatar_ui/editor/ui_avatar_manager.h"

#include "ads/ads_manager.h"
#include "avatar/assembly/avatar_object.h"
#include "avatar/edit/avatar_manager.h"
#include "avatar_ui/editor/ui_avatar_main_menu.h"
#include "kit/tavo_message_box.h"
#include "platform/core/scene_object.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/input_field.h"
#include "shell/popups/popup_manager.h"
#include "userdata/action_event.h"

namespace {

using Mode = UIAvatarManager::ColorPickerMode;
using eParts = Defines::eParts;
using Tavokit::TavoMessageBox;

// Turns a mode into an array index, or -1 when there is none. None (-1) and a cast value such as 8
// both give -1, so callers need only one test before touching m_colors or the table.
int Index(Mode mode) {
    const int i = static_cast<int>(mode);
    return i >= 0 && i < UIAvatarManager::kChannelCount ? i : -1;
}

// One channel of the picker: a colour change goes out to all of `colours`, while loading a saved
// avatar reads `source` alone.
struct ChannelRow {
    std::vector<eParts> colours;  // the slots the handler colours, in order
    eParts source;                // where a saved avatar's colour is read from
};

// Rows are found by position, so they must stay in the order of ColorPickerMode: WingColor is 4
// and reads the fifth row. A new mode needs its row in the same place and a larger kChannelCount.
// The table is static, so the references ChannelParts hands out stay valid.
const ChannelRow& Row(Mode mode) {
    static const ChannelRow kRows[UIAvatarManager::kChannelCount] = {
        {{eParts::Body, eParts::Head, eParts::Ear, eParts::Accessory_Tail, eParts::Attach_Body},
         eParts::Body},
        {{eParts::Hair, eParts::Hair_Back, eParts::Hair_Front}, eParts::Hair},
        {{eParts::Eye}, eParts::Eye},
        {{eParts::Eyebrow}, eParts::Eyebrow},
        {{eParts::Accessory_Wing}, eParts::Accessory_Wing},
        {{eParts::Face_Beard}, eParts::Face_Beard},
        {{eParts::BodyPattern}, eParts::BodyPattern},
        {{eParts::HeadPattern}, eParts::HeadPattern},
    };
    // The answer for None and unknown modes: an empty list, so loops over the slots simply do
    // nothing.
    static const ChannelRow kNone{{}, eParts::None};
    const int i = Index(mode);
    return i < 0 ? kNone : kRows[i];
}

}  // namespace

engine::Color UIAvatarManager::Channel(ColorPickerMode mode) const {
    const int i = Index(mode);
    return i < 0 ? engine::Color::white : m_colors[i];
}

// Stores the colour without recolouring a slot or moving the picker; OnPicker does the
// recolouring. A mode without a channel is ignored.
void UIAvatarManager::SetChannel(ColorPickerMode mode, engine::Color color) {
    const int i = Index(mode);
    if (i >= 0) m_colors[i] = color;
}

const std::vector<eParts>& UIAvatarManager::ChannelParts(ColorPickerMode mode) {
    return Row(mode).colours;
}

eParts UIAvatarManager::ChannelSourceParts(ColorPickerMode mode) {
    return Row(mode).source;
}

void UIAvatarManager::Start() {
    if (m_input_nickname)
        m_input_nickname->onValueChanged.Add([this](std::string name) { UpdateNickName(name); });
}

void UIAvatarManager::Init(AvatarObject& avatar) {
    // An avatar without a name clears the field, so the name of one opened earlier doesn't stay on
    // show.
    if (m_input_nickname)
        m_input_nickname->SetText(avatar.m_base.nick_name.value_or(std::string()));
    // Hides the picker and sets the mode to None. The handler added below stays attached while it
    // is hidden.
    SetColorPickerMenu(ColorPickerMode::None);
    if (!m_ColorPicker) return;
    // Added to whatever the scene gave the picker; the first menu replaces them all.
    m_ColorPicker->onValueChanged.Add([this](engine::Color c) { OnPicker_Body(c); });
    // Reads the stored body colour, so the channels should be loaded before Init. A colour stored
    // afterwards doesn't reach the picker until SetColorPickerMenu is called for the body channel.
    m_ColorPicker->SetCurrentColor(ColorBody());
    m_ColorPicker->ResetHSV();
}

// The mode is captured by value, so the handler stays tied to its channel whatever m_cur_mode
// becomes. The caller has already checked that m_ColorPicker is there.
void UIAvatarManager::AddHandler(ColorPickerMode mode) {
    m_ColorPicker->onValueChanged.Add([this, mode](engine::Color c) { OnPicker(mode, c); });
}

void UIAvatarManager::SetColorPickerMenu(ColorPickerMode mode) {
    if (!m_ColorPicker) return;
    // Handled before the index test, because None also has index -1 and would otherwise return
    // without hiding the picker.
    if (mode == ColorPickerMode::None) {
        m_cur_mode = mode;
        m_ColorPicker->sceneObject()->SetActive(false);
        return;
    }
    // A value outside the modes is ignored whole: the current mode, the handler and the visibility
    // stay as they were.
    if (Index(mode) < 0) return;
    m_cur_mode = mode;
    // The old handler must go before the new colour is set. When moving from hair to eyes, a hair
    // handler still attached would paint the hair slots with the eye colour.
    m_ColorPicker->onValueChanged.RemoveAll();
    AddHandler(mode);
    // A colour other than the shown one runs the handler once, which colours the channel's
    // slots with their stored colour.
    m_ColorPicker->SetCurrentColor(Channel(mode));
    m_ColorPicker->ResetHSV();
    m_ColorPicker->sceneObject()->SetActive(true);
}

// The shared path of all channels: recolour the slots on the avatar, refresh the skin marks if
// they are on show, then store the colour.
void UIAvatarManager::OnPicker(ColorPickerMode mode, engine::Color color) {
    if (AvatarManager* manager = AvatarManager::Instance()) {
        // One picked colour goes to every slot of the channel, so a hair colour reaches Hair,
        // Hair_Back and Hair_Front together.
        for (eParts parts : ChannelParts(mode)) manager->UpdateColor(parts, color);
    }
    if (mode == ColorPickerMode::BodyColor) {
        // The skin menu marks the swatch of the new colour.
        UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance();
        // Must follow UpdateColor, because the skin menu finds its marked swatch by comparing with
        // the colour the body image has now.
        ButtonScroll_AvatarMainItem* open = menu ? menu->CurMenu() : nullptr;
        AvatarManager* manager = AvatarManager::Instance();
        // Body colour can also change while another menu is open. The swatches are left alone then
        // and marked afresh when SetSubMenu opens the skin menu.
        if (open && open->m_menu_type == Defines::eAvatarMenuType::Skin && manager)
            open->UpdateSubMenu(manager->GetAvatarObject());
    }
    // Kept even when there is no manager, so the channel starts from this colour the next time its
    // menu opens.
    SetChannel(mode, color);
}

// This and the seven handlers below each fix one mode and pass on to OnPicker. Init attaches this
// one; SetColorPickerMenu attaches a handler that calls OnPicker directly.
void UIAvatarManager::OnPicker_Body(engine::Color c) {
    OnPicker(ColorPickerMode::BodyColor, c);
}
void UIAvatarManager::OnPicker_Hair(engine::Color c) {
    OnPicker(ColorPickerMode::HairColor, c);
}
void UIAvatarManager::OnPicker_Eye(engine::Color c) {
    OnPicker(ColorPickerMode::EyeColor, c);
}
void UIAvatarManager::OnPicker_EyeBrow(engine::Color c) {
    OnPicker(ColorPickerMode::EyeBrowColor, c);
}
void UIAvatarManager::OnPicker_Wing(engine::Color c) {
    OnPicker(ColorPickerMode::WingColor, c);
}
void UIAvatarManager::OnPicker_Beard(engine::Color c) {
    OnPicker(ColorPickerMode::BeardColor, c);
}
void UIAvatarManager::OnPicker_BodyPattern(engine::Color c) {
    OnPicker(ColorPickerMode::BodyPatternColor, c);
}
void UIAvatarManager::OnPicker_HeadPattern(engine::Color c) {
    OnPicker(ColorPickerMode::HeadPatternColor, c);
}

void UIAvatarManager::OnButtonResetAvatar() {
    TavoMessageBox::Show(TavoMessageBox::ButtonType::OKCancel, "CONFIRM",
                         "Are you sure you want to reset?", [](TavoMessageBox::ClickResult r) {
                             // Any answer but OK leaves the avatar untouched. The manager is
                             // looked up when the answer arrives, not when the box opens.
                             if (r != TavoMessageBox::ClickResult::OK) return;
                             if (AvatarManager* manager = AvatarManager::Instance())
                                 manager->ResetAvatar();
                         });
}

// The event is sent whether or not a popup manager is there to open the window.
void UIAvatarManager::OnButtonSetting() {
    userdata::SendActionEvent({"ButtonSetting"});
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupWindow::ePopup::Setting);
}

void UIAvatarManager::OnButtonSave() {
    // The answer may come after the scene is gone.
    engine::Ref<UIAvatarManager> self(this);
    TavoMessageBox::Show(TavoMessageBox::ButtonType::OKCancel, "CONFIRM", "Watch an ad to save?",
                         [self](TavoMessageBox::ClickResult r) {
                             // Cancel doesn't lead back to editing: it closes the window with
                             // false, while a finished video closes it with true.
                             if (r == TavoMessageBox::ClickResult::Cancel) {
                                 if (AvatarManager* manager = AvatarManager::Instance())
                                     manager->CloseAvatarWindow(false);
                                 return;
                             }
                             TavoSDK::AdsManager* ads = TavoSDK::AdsManager::Instance();
                             if (!ads) return;
                             // `self` is copied again into this callback because the result
                             // arrives after the box's own callback has returned. It is tested
                             // there, as the screen may be gone by then.
                             ads->OnButtonShowRewardedVideo([self](TavoSDK::AdShowResult result) {
                                 if (self) self->HandleShowResult(result);
                             });
                         });
}

// Only Finished closes the window. Every other result shows the message and leaves the editor
// open, so the user can press save again.
void UIAvatarManager::HandleShowResult(TavoSDK::AdShowResult result) {
    if (result == TavoSDK::AdShowResult::Finished) {
        if (AvatarManager* manager = AvatarManager::Instance()) manager->CloseAvatarWindow(true);
        return;
    }
    FailedShowVidow("Video is not available, please try again later");
}

void UIAvatarManager::FailedShowVidow(const std::string& msg) {
    TavoMessageBox::Show(TavoMessageBox::ButtonType::OK, "CONFIRM", msg,
                         [](TavoMessageBox::ClickResult) {});
}

// Both answers leave the editor: OK passes true and anything else false. Unlike the save button,
// no video is asked for.
void UIAvatarManager::OnButtonHome() {
    TavoMessageBox::Show(TavoMessageBox::ButtonType::OKCancel, "CONFIRM",
                         "Do you want to save changes?", [](TavoMessageBox::ClickResult r) {
                             if (AvatarManager* manager = AvatarManager::Instance())
                                 manager->CloseAvatarWindow(r == TavoMessageBox::ClickResult::OK);
                         });
}

// Writes straight into the open avatar's base data on each change of the field. A cleared field
// stores an empty name, not an absent one. Without an open avatar the text is dropped.
void UIAvatarManager::UpdateNickName(const std::string& nick_name) {
    AvatarManager* manager = AvatarManager::Instance();
    AvatarObject* avatar = manager ? manager->GetAvatarObject() : nullptr;
    if (avatar) avatar->m_base.nick_name = nick_name;
}
