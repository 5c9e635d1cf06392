#pragma once
// One preview window: the captured picture at its own aspect in a framed area, with save,
// share, aspect and close buttons. The window owns its texture and lets go of it when closed.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/texture2d.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

class UIScreenShotWindow : public engine::Component {
public:
    // Configured fields.
    engine::Ref<ui::RectTransform> m_rt_bg;   // the frame
    engine::Ref<ui::RectTransform> m_rt_raw;  // the picture area
    float width = 115;                        // the picture area's width in canvas units
    engine::Ref<ui::Image> m_img_window;      // taken from this object when not set
    engine::Ref<ui::RawImage> m_raw_image;    // taken from the picture area when not set

    // Sizes the picture area `width` wide and `rate` times as high (0: the screen's height
    // over its width), with a 10-unit frame on every side.
    void ResetWindow(float rate);
    // Shows `texture` (none is ignored) and fits the area to its aspect.
    void SetTexture(std::shared_ptr<engine::Texture2D> texture);
    const std::shared_ptr<engine::Texture2D>& texture() const { return m_texture; }

    // The window's buttons.
    void OnSaveTexture();
    void OnShareTexture();
    void OnClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Texture2D> m_texture;
    bool m_saving = false;  // a save is under way: a second press would save the picture twice
};
