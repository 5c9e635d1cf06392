/*
 * Builds the message box from its template, fills in the texts and connects the buttons to the
 * caller's callback. Show removes the previous box before making the new one and remembers it in
 * goBox, which Hide and IsShow work on. A click runs the callback first and closes the box
 * afterwards, so the callback may itself show another box.
 */
#include "kit/tavo_message_box.h"

#include <fmt/format.h>

#include "kit/resources_ex.h"
#include "kit/sound_player.h"
#include "platform/core/log.h"
#include "platform/ui/event_system.h"
#include "platform/ui/standalone_input_module.h"

namespace Tavokit {

void TavoMessageBox::Show(ButtonType type, const std::string& title, const std::string& msg,
                          Callback callback) {
    // Runs before anything can fail, so the old box is gone even when the new one cannot be made.
    Hide();
    PlaySound("popup_open");
    auto tmpl = ResourcesEx::Load<engine::ObjectTemplate>("TavoMessageBox");
    engine::SceneObject* o = tmpl ? tmpl->Instantiate(nullptr) : nullptr;
    TavoMessageBox* box = o ? o->GetComponent<TavoMessageBox>() : nullptr;
    if (!box) {
        // Without the template there is no box to answer; the game carries on.
        engine::LogError("TavoMessageBox: the template \"TavoMessageBox\" is not packaged");
        if (o) engine::Destroy(o);
        return;
    }
    // Set only once the component is found; a failed Show leaves goBox empty.
    goBox = box;
    o->SetName("TavoMessageBox");
    if (box->txt_title) box->txt_title->SetText(title);
    if (box->txt_msg) box->txt_msg->SetText(msg);
    box->SetUpButtons(type, std::move(callback));
}

void TavoMessageBox::SetUpButtons(ButtonType type, Callback callback) {
    auto show = [](const engine::Ref<ui::Button>& b, bool visible) {
        if (b) b->sceneObject()->SetActive(visible);
    };
    // Each known type returns from its case, so the error below is reached only by a value outside
    // the enumerators.
    switch (type) {
        case ButtonType::OKCancel:
            show(m_btn_one_ok, false);
            show(m_btn_two_ok, true);
            show(m_btn_two_cancel, true);
            Listen(m_btn_two_ok.get(), ClickResult::OK, callback);
            Listen(m_btn_two_cancel.get(), ClickResult::Cancel, callback);
            return;
        case ButtonType::OK:
            show(m_btn_one_ok, true);
            show(m_btn_two_ok, false);
            show(m_btn_two_cancel, false);
            Listen(m_btn_one_ok.get(), ClickResult::OK, callback);
            return;
    }
    engine::LogError(fmt::format("Not Define Option:{}", static_cast<int>(type)));
}

void TavoMessageBox::Listen(ui::Button* button, ClickResult result, const Callback& callback) {
    if (!button) return;
    engine::Ref<TavoMessageBox> self(this);
    // The handler outlives this call, so it holds its own copy of the callback. If the callback
    // calls Show, Hide destroys this box, self tests false and the new box is left alone.
    button->onClick.Add([self, result, callback] {
        if (callback) callback(result);
        // The callback may have replaced or hidden this box already.
        if (self) self->Close();
    });
}

void TavoMessageBox::Hide() {
    if (goBox) engine::Destroy(goBox->sceneObject());
    goBox.Reset();
}

void TavoMessageBox::Close() {
    PlaySound("popup_close");
    // Destroys this box's own object, whichever box goBox refers to.
    engine::Destroy(sceneObject());
}

void TavoMessageBox::Start() {
    // An event system that already exists is kept; a second one is not added.
    if (ui::EventSystem::current()) return;
    engine::SceneObject* o = engine::SceneObject::Create("EventSystem");
    o->AddComponent<ui::EventSystem>();
    o->AddComponent<ui::StandaloneInputModule>();
}

}  // namespace Tavokit
