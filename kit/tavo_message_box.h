#pragma once
// The kit's modal confirmation box: a title, a message and one OK button or OK and Cancel.
// At most one box exists; it is made from the template "TavoMessageBox" when shown and
// destroyed when closed, and its result goes to a callback.
#include <functional>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Tavokit {

class TavoMessageBox : public engine::Component {
public:
    enum class ButtonType { OK = 0, OKCancel = 1 };
    enum class ClickResult { OK = 0, Cancel = 1 };
    using Callback = std::function<void(ClickResult)>;

    engine::Ref<ui::Text> txt_title;
    engine::Ref<ui::Text> txt_msg;
    engine::Ref<ui::Button> m_btn_one_ok;
    engine::Ref<ui::Button> m_btn_two_ok;
    engine::Ref<ui::Button> m_btn_two_cancel;

    // The box shown now; tests false when none is (a destroyed box counts as none).
    static inline engine::Ref<TavoMessageBox> goBox;

    // Replaces any box shown (without calling its callback). `callback` may be empty.
    static void Show(ButtonType type, const std::string& title, const std::string& msg,
                     Callback callback);
    // Removes the box shown, without its callback and without a sound.
    static void Hide();
    static bool IsShow() { return static_cast<bool>(goBox); }

    // Plays the closing sound and destroys this box. The buttons use it.
    void Close();

protected:
    // UI input must work for the box to be answered.
    void Start() override;

private:
    void SetUpButtons(ButtonType type, Callback callback);
    // Calls the callback with `result` (if any), then closes the box.
    void Listen(ui::Button* button, ClickResult result, const Callback& callback);
};

}  // namespace Tavokit
