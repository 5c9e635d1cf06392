#pragma once
// Put on a popup's close button (a kit list button): a tap closes whatever popup is open.
#include "platform/core/component.h"

class Button_PopupClose : public engine::Component {
protected:
    void Start() override;
};
