/*
 * Two buttons lead to the avatar type selection through one shared helper. Each connects its click
 * handler in Start, so clicks do nothing before that or without a ButtonScroll on the same object.
 */
#include "world/avatar_window/button_avatar_add.h"

#include "kit/button_scroll.h"
#include "platform/core/app.h"
#include "platform/ui/text.h"
#include "userdata/action_event.h"
#include "world/avatar_window/avatar_window_links.h"

namespace {

void ToAvatarSelect() {
    engine::App* app = engine::App::TryCurrent();
    // Both the app and the registered scene routing may be absent; the click then has no effect.
    if (auto* scenes = app ? app->Get<IWorldAvatarScenes>() : nullptr) scenes->OnButtonToAvatar();
}

}  // namespace

void Button_AvatarAdd::UpdateTextCount(const std::string& text) {
    if (ui::Text* label = m_txt_count.get()) label->SetText(text);
}

void Button_AvatarAdd::OnClick() {
    ToAvatarSelect();
}

void Button_AvatarAdd::Start() {
    if (auto* button = GetComponent<Tavokit::ButtonScroll>()) {
        button->eventOnClick.Add([this] { OnClick(); });
    }
}

void Button_AvatatWindowAdd::OnClick() {
    // Sent first, so the click is counted even when no scene routing is registered.
    userdata::SendActionEvent({"AvatarWindow", "Add"});
    ToAvatarSelect();
}

void Button_AvatatWindowAdd::Start() {
    if (auto* button = GetComponent<Tavokit::ButtonScroll>()) {
        button->eventOnClick.Add([this] { OnClick(); });
    }
}
