// The main bar and its buttons, and the colours the screen starts with.
#include "avatar_ui/editor/ui_avatar_main_menu.h"

#include <fmt/format.h>

#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/data/avatar_resources.h"
#include "avatar/edit/avatar_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"

namespace {

using Mode = UIAvatarManager::ColorPickerMode;

void PlayMenuClip(const std::string& clip) {
    if (iAudio* audio = iAudio::Instance()) audio->Play(clip);
}

// Falls back to the number when a type has no text, so a log line or action event is never blank:
// an unnamed value 40 becomes "40".
std::string MenuName(eAvatarMenuType type) {
    std::string_view name = Defines::ToString(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

// --- the main bar ---------------------------------------------------------------------------

void UIAvatarMainMenu::Start() {
    StartRoutine(CoWaitAvatar());
}

// Polls four conditions, each guarding the next: the manager exists, it has resources, they are
// initialised, and an avatar object is there. Only then is the first menu state applied, because
// SetSubMenu reads both the resources and the avatar.
engine::Routine UIAvatarMainMenu::CoWaitAvatar() {
    co_await engine::WaitUntil{[] {
        AvatarManager* manager = AvatarManager::Instance();
        return manager && manager->GetResources() && manager->GetResources()->IsInitialised() &&
               manager->GetAvatarObject();
    }};
    engine::LogInfo("Completed load avatar object...");
    // Normally None, which shows each typed button as unselected. A type set on the component
    // beforehand opens that menu instead.
    SetSubMenu(m_cur_menu_type);
    // Set last, so IsReady() can't be true before the first menu state is in place.
    m_ready = true;
}

// Lets each button find its own sub menu and decide whether to stay visible. The buttons look the
// sub menu up through UIAvatarMainMenu::Instance(), so ui_avatar_submenus has to be filled before
// this runs.
void UIAvatarMainMenu::InitMunu() {
    for (auto& item : m_main_menus) {
        if (item) item->InitSubMenu();
    }
}

void UIAvatarMainMenu::SetSubMenu(eAvatarMenuType type) {
    // Tapping the open menu again changes nothing, so the picker isn't pointed at its channel a
    // second time. None is exempt: it is also the starting value of m_old_menu_type, and without
    // the exception the first call from CoWaitAvatar would return here.
    if (type != eAvatarMenuType::None && type == m_old_menu_type) return;
    m_old_menu_type = type;
    m_cur_menu_type = type;
    for (auto& item : m_main_menus) {
        // Goes through the whole bar, so the one call that opens a menu also closes the one before
        // it.
        if (item) item->SetSubMenu(type == item->m_menu_type);
    }
    UpdateSubMenu(type);
}

// Refreshes the worn marks of the first button with this type. With no manager the button gets
// null and leaves its marks as they are.
void UIAvatarMainMenu::UpdateSubMenu(eAvatarMenuType type) {
    AvatarManager* manager = AvatarManager::Instance();
    for (auto& item : m_main_menus) {
        if (item && item->m_menu_type == type) {
            item->UpdateSubMenu(manager ? manager->GetAvatarObject() : nullptr);
            return;
        }
    }
}

// A repeated tap still sends the event and plays the clip, since the early return for an open menu
// is inside SetSubMenu.
void UIAvatarMainMenu::OnButtonClick(eAvatarMenuType type) {
    userdata::SendActionEvent({"Avatar", "MainMenu", MenuName(type)});
    SetSubMenu(type);
    PlayMenuClip("btn_menu");
}

// Searches by each button's own m_menu_type, whereas GetMenu goes by position in the array. The
// two agree only while every button sits in the slot of its type value.
ButtonScroll_AvatarMainItem* UIAvatarMainMenu::CurMenu() const {
    if (m_cur_menu_type == eAvatarMenuType::None) return nullptr;
    for (const auto& item : m_main_menus) {
        if (item && item->m_menu_type == m_cur_menu_type) return item.get();
    }
    return nullptr;
}

ButtonScroll_AvatarMainItem* UIAvatarMainMenu::GetMenu(eAvatarMenuType type) const {
    const int i = static_cast<int>(type);
    // A type the bar has no slot for answers none, as an empty slot does.
    ButtonScroll_AvatarMainItem* item =
        i >= 0 && i < static_cast<int>(m_main_menus.size()) ? m_main_menus[i].get() : nullptr;
    // Covers both an empty slot and a value outside the array: with 33 slots, 0 to 32 are looked
    // up, while -1 and 33 come straight here.
    if (!item) engine::LogError(fmt::format("Faild GetMenu - {0}", MenuName(type)));
    return item;
}

UIAvatarSubMenu* UIAvatarMainMenu::GetSubMenu(eAvatarMenuType type) const {
    return ui_avatar_submenus ? ui_avatar_submenus->GetSubMenu(type) : nullptr;
}

// Only stores the colours. No slot is recoloured until SetColorPickerMenu hands a stored colour to
// the picker.
void UIAvatarMainMenu::LoadPartsColor(const AvatarResources& res) {
    UIAvatarManager* screen = UIAvatarManager::Instance();
    if (!screen) return;
    screen->SetColorBody(res.GetColorBody());
    screen->SetColorHair(res.GetColorHair());
    screen->SetColorEye(res.GetColorEye());
    screen->SetColorEyeBrow(res.GetColorEyeBrow());
    screen->SetColorWing(res.GetColorWing());
    screen->SetColorBeard(res.GetColorBeard());
    screen->SetColorBodyPattern(res.GetColorBodyPattern());
    screen->SetColorHeadPattern(res.GetColorHeadPattern());
}

// Reads one slot per channel, the source slot of the channel table, even where the channel colours
// several: the body channel covers five slots but takes its colour from Body. A channel whose slot
// has no pivot keeps the colour it had.
void UIAvatarMainMenu::LoadPartsColor(AvatarObject& avatar) {
    UIAvatarManager* screen = UIAvatarManager::Instance();
    if (!screen) return;
    for (int i = 0; i < UIAvatarManager::kChannelCount; ++i) {
        // The modes run from 0 to 7 without a gap, so counting to kChannelCount visits every
        // channel and leaves out None, which is -1.
        const Mode mode = static_cast<Mode>(i);
        if (UISpritePivot* pivot = avatar.GetPivotParts(UIAvatarManager::ChannelSourceParts(mode)))
            screen->SetChannel(mode, pivot->GetColor());
    }
}

// --- a main button --------------------------------------------------------------------------

void ButtonScroll_AvatarMainItem::Awake() {
    // Every button starts unselected; SetSubMenu(bool) swaps the two pictures from then on.
    if (m_goUnSelect) m_goUnSelect->SetActive(true);
    if (m_goSelect) m_goSelect->SetActive(false);
}

void ButtonScroll_AvatarMainItem::Start() {
    InitButton();
    // The flag keeps a second Start from adding the handler again, which would make one tap count
    // as two.
    if (m_button && !subscribed_) {
        subscribed_ = true;
        m_button->eventOnClick.Add([this] { EventOnClick(); });
    }
}

// A button assigned beforehand is kept; the component lookup only fills an empty reference.
void ButtonScroll_AvatarMainItem::InitButton() {
    if (!m_button) m_button = GetComponent<Tavokit::ButtonScroll>();
}

void ButtonScroll_AvatarMainItem::EventOnClick() {
    if (UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance()) menu->OnButtonClick(m_menu_type);
}

// Skin follows the body colour switch, so turning UsingColorMenu_Body off removes both the skin
// button and the body channel of the picker. Types without a case are offered.
bool ButtonScroll_AvatarMainItem::MenuSwitchedOn(const AvatarResources& res, eAvatarMenuType type) {
    switch (type) {
        case eAvatarMenuType::Skin:
            return res.UsingColorMenu_Body;
        case eAvatarMenuType::Body:
            return res.UsingMainMenu_Body;
        case eAvatarMenuType::Head:
            return res.UsingMainMenu_Head;
        case eAvatarMenuType::Nose:
            return res.UsingMainMenu_Nose;
        case eAvatarMenuType::Ear:
            return res.UsingMainMenu_Ear;
        default:
            return true;
    }
}

// The default is the reverse of MenuSwitchedOn: None or an unknown mode answers false, so a menu
// without a channel gets no picker.
bool ButtonScroll_AvatarMainItem::ColorMenuSwitchedOn(const AvatarResources& res, Mode mode) {
    switch (mode) {
        case Mode::BodyColor:
            return res.UsingColorMenu_Body;
        case Mode::HairColor:
            return res.UsingColorMenu_Hair;
        case Mode::EyeColor:
            return res.UsingColorMenu_Eye;
        case Mode::EyeBrowColor:
            return res.UsingColorMenu_EyeBrow;
        case Mode::WingColor:
            return res.UsingColorMenu_Wing;
        case Mode::BeardColor:
            return res.UsingColorMenu_Beard;
        case Mode::BodyPatternColor:
            return res.UsingColorMenu_BodyPattern;
        case Mode::HeadPatternColor:
            return res.UsingColorMenu_HeadPattern;
        default:
            return false;
    }
}

// Without resources the switches can't be read, and None is answered, which hides the picker.
Mode ButtonScroll_AvatarMainItem::GetColorPickerMenu() const {
    AvatarManager* manager = AvatarManager::Instance();
    const AvatarResources* res = manager ? manager->GetResources() : nullptr;
    if (!res) return Mode::None;
    return ColorMenuSwitchedOn(*res, m_colorPickerMenu) ? m_colorPickerMenu : Mode::None;
}

void ButtonScroll_AvatarMainItem::SetSubMenu(bool bActive) {
    if (m_sub_menu) m_sub_menu->sceneObject()->SetActive(bActive);
    // Only the button being opened touches the picker. If closing buttons did too, one later in
    // the bar would undo the choice of the button just opened.
    if (bActive) {
        if (UIAvatarManager* screen = UIAvatarManager::Instance())
            screen->SetColorPickerMenu(GetColorPickerMenu());
    }
    if (m_goSelect) m_goSelect->SetActive(bActive);
    if (m_goUnSelect) m_goUnSelect->SetActive(!bActive);
}

void ButtonScroll_AvatarMainItem::UpdateSubMenu(AvatarObject* avatar) {
    if (avatar && m_sub_menu) m_sub_menu->UpdateSubMenu(avatar);
}

// Steps in order: find the sub menu, check the set's switch, build or collect the items, then take
// the icon from the first of them. A button that fails the switch is hidden before its items are
// built.
void ButtonScroll_AvatarMainItem::InitSubMenu() {
    if (UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance())
        m_sub_menu = menu->GetSubMenu(m_menu_type);
    AvatarManager* manager = AvatarManager::Instance();
    const AvatarResources* res = manager ? manager->GetResources() : nullptr;
    // With no resources the switch is skipped, and the item count below decides whether the button
    // shows.
    if (res && !MenuSwitchedOn(*res, m_menu_type)) {
        sceneObject()->SetActive(false);
        return;
    }
    // A menu without a sub menu, or with nothing in it, is hidden rather than shown empty.
    if (!m_sub_menu || m_sub_menu->InitSubMenu() == 0) {
        sceneObject()->SetActive(false);
        return;
    }
    // Has to come after m_sub_menu->InitSubMenu(), which fills the item list this reads.
    ShowFirstItem();
}

// Takes the first item that has a picture; items that are gone or have none are passed over. If
// none qualifies, the icon keeps what it had.
void ButtonScroll_AvatarMainItem::ShowFirstItem() {
    if (!m_img_icon || !m_sub_menu) return;
    for (const auto& item : m_sub_menu->Items()) {
        const ui::Image* picture = item ? item->m_img_obj.get() : nullptr;
        if (!picture) continue;
        m_img_icon->sprite = picture->sprite;
        // The colour is copied along with the sprite, so a swatch whose look is only its colour
        // still gives the button a matching icon.
        m_img_icon->color = picture->color;
        // Fitting needs a sprite; a plain colour swatch leaves the icon's size alone.
        if (picture->sprite) {
            const engine::Vec2 box = ui::RectOf(m_img_icon.get())->sizeDelta();
            Defines::SetAutoScaleImage(m_img_icon.get(), box);
        }
        return;
    }
}
