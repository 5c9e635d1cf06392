#include "avatar/assembly/ui_sprite_pivot.h"

#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/soft_mask.h"

void UISpritePivot::Init() {
    ColorObject::Init();
    if (!m_img) m_img = GetComponent<ui::Image>();
    // The avatar is looked at, never touched: its pictures must not swallow taps meant for
    // the editor behind them.
    if (ui::Image* img = m_img.get()) img->raycastTarget = false;
    if (!m_rtPivotMain) m_rtPivotMain = ui::RectOf(this);
}

std::string UISpritePivot::SpriteName() const {
    const ui::Image* img = m_img.get();
    return img && img->sprite ? img->sprite->name() : std::string();
}

void UISpritePivot::SetSpritePivot(const std::shared_ptr<engine::Sprite>& spr) {
    Init();
    UpdateParentPivot();
    SetSpriteMask(spr);

    ui::Image* img = m_img.get();
    ui::RectTransform* rt = m_rtPivotMain.get();
    ui::RectTransform* child = m_child_pivot.get();
    if (!spr) {
        if (img) {
            img->SetEnabled(false);
            img->sprite.reset();
        }
        if (rt) {
            rt->SetPivot({0.5f, 0.5f});
            rt->SetSizeDelta({0, 0});
        }
        if (child) child->SetAnchoredPosition({0, 0});
        return;
    }

    if (!img) return;
    img->sprite = spr;
    img->SetEnabled(true);
    img->SetNativeSize();
    // Canvas units per sprite pixel, so a sprite of another density still lands its pivot.
    float k = img->unitsPerSpritePixel();
    engine::Vec2 pivotPixels = spr->pivot();
    if (child) {
        child->SetAnchoredPosition({pivotPixels.x * k, pivotPixels.y * k});
        return;
    }
    if (!rt) return;
    const engine::Rect& r = spr->rect();
    // A degenerate sprite has no pivot to speak of; keep it centred instead of dividing by 0.
    engine::Vec2 pivot{r.width > 0 ? pivotPixels.x / r.width : 0.5f,
                       r.height > 0 ? pivotPixels.y / r.height : 0.5f};
    rt->SetPivot(pivot);
}

void UISpritePivot::ClearPivotImage(bool bClearImage) {
    Init();
    SetSpriteMask(nullptr);
    if (!bClearImage) return;
    if (ui::Image* img = m_img.get()) {
        img->SetEnabled(false);
        img->sprite.reset();
    }
}

void UISpritePivot::UpdateParentPivot() {
    ui::RectTransform* anchor = m_parent_pivot.get();
    ui::RectTransform* rt = m_rtPivotMain.get();
    if (!anchor || !rt) return;
    rt->SetPosition(anchor->position());
}

void UISpritePivot::SetSpriteMask(const std::shared_ptr<engine::Sprite>& spr) {
    ui::SoftMask* mask = m_softMask.get();
    if (!mask) return;
    ui::RectTransform* maskRect = ui::RectOf(mask);
    if (!spr) {
        mask->isMaskingEnabled = false;
        mask->sprite.reset();
        if (maskRect) maskRect->SetSizeDelta({0, 0});
        return;
    }
    mask->isMaskingEnabled = true;
    mask->sprite = spr;
    // The sprite's own pixels rather than its whole texture, so a sprite cut from a packed
    // sheet masks only itself.
    if (maskRect) maskRect->SetSizeDelta({spr->rect().width, spr->rect().height});
}
