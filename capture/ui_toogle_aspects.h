#pragma once
// The marker in the screenshot window that shows which capture aspect is selected: the
// whole screen (16:9) or the centred square (1:1).
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class UIToogleAspects : public engine::Component {
public:
    // Aspect_1x1 holds the picture to the camera aspect; Aspect_16x9 shows it full screen.
    enum class AspectsMode : std::int32_t { None = 0, Aspect_16x9 = 1, Aspect_1x1 = 2 };

    // Configured fields.
    engine::Ref<ui::Image> m_img_16x9;
    engine::Ref<ui::Image> m_img_1x1;

    // Shows each image exactly when its mode is selected; None hides both.
    void SetAspectsMenu(AspectsMode mode);
};
