/*
 * Ties one type button to the select screen: a click writes the button's type into the screen's
 * selection, and LateUpdate reads that selection back to switch the looks, so buttons never notify
 * each other.
 */
#include "avatar/select/button_scroll_select_avatar.h"

#include "avatar/select/ui_select_avatar.h"
#include "platform/core/scene_object.h"
#include "userdata/i_audio.h"

void ButtonScroll_SelectAvatar::Start() {
    if (!m_button) m_button = GetComponent<Tavokit::ButtonScroll>();
    if (!m_button) return;
    engine::Ref<ButtonScroll_SelectAvatar> self(this);
    m_button->eventOnClick.Add([self] {
        if (self) self->EventOnClick();
    });
}

void ButtonScroll_SelectAvatar::EventOnClick() {
    if (UISelectAvatar* screen = UISelectAvatar::Instance()) screen->SetSelectAid(m_aid);
    if (iAudio* audio = iAudio::Instance()) audio->Play("btn_selete_avatar");
}

void ButtonScroll_SelectAvatar::LateUpdate() {
    UISelectAvatar* screen = UISelectAvatar::Instance();
    // Without a screen nothing counts as selected, so the unselected look shows.
    const bool selected = screen && screen->SelectAid() == m_aid;
    if (m_goUnselect) m_goUnselect->SetActive(!selected);
    if (m_goSelect) m_goSelect->SetActive(selected);
}
