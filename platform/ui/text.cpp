/*
 * Rasterises a label into a texture and draws it as one aligned quad, keeping the result until
 * something that affects it changes. CurrentKey gathers those inputs into a Key; DrawContent and
 * the two position queries compare it with the stored key and call Rasterise on a mismatch. Layout
 * sizes are in raster pixels, and dividing them by the key's scale brings them back to the rect's
 * units.
 */
#include "platform/ui/text.h"

#include <cmath>

#include "platform/render/render_context.h"
#include "platform/ui/quad_geometry.h"
#include "platform/ui/rect_transform.h"

namespace ui {

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    // The key carries this counter in place of the text, so comparing keys never compares strings.
    ++textVersion_;
}

Text::Key Text::CurrentKey(float scale) const {
    Key k;
    k.textVersion = textVersion_;
    k.fontSize = fontSize;
    k.style = fontStyle;
    k.alignment = alignment;
    k.rich = supportRichText;
    k.hwrap = horizontalOverflow;
    k.vwrap = verticalOverflow;
    k.lineSpacing = lineSpacing;
    k.color = color;
    if (RectTransform* rt = rectTransform()) k.size = rt->rect().size();
    // Rounded, so float noise in a parent's scale does not re-rasterise.
    k.scale = std::round(scale * 100.0f) / 100.0f;
    return k;
}

TextLayoutSettings Text::Settings(const Key& k) const {
    TextLayoutSettings s;
    // A tiny scale such as 0.004 rounds to 0 in the key, so 1 is used instead.
    s.scale = k.scale > 0 ? k.scale : 1;
    // Limits are in raster pixels: a rect 200 wide at scale 1.5 wraps at 300.
    s.wrapWidth = k.hwrap == HorizontalWrapMode::Wrap ? k.size.x * s.scale : 0;
    s.alignX = AnchorFraction(k.alignment).x;
    s.lineSpacing = k.lineSpacing;
    s.maxHeight = k.vwrap == VerticalWrapMode::Truncate ? k.size.y * s.scale : 0;
    return s;
}

void Text::Rasterise(const Key& k) {
    TextStyle base{k.color, k.fontSize, k.style == FontStyle::Bold};
    layout_ = LayOutText(ParseRichText(text_, base, k.rich), Settings(k), true);
    ++rasterCount_;
    // Recorded before the check for empty pixels, so a text that yields none is not laid out again
    // on each draw.
    key_ = k;
    haveRaster_ = true;
    if (layout_.pixels.empty()) {
        texture_.reset();
        return;
    }
    if (!texture_ || texture_->width() != layout_.width || texture_->height() != layout_.height) {
        texture_ = std::make_shared<engine::Texture2D>(layout_.width, layout_.height);
    }
    // The texture keeps rows bottom first.
    std::vector<engine::Color32> flipped(layout_.pixels.size());
    // The layout's rows run top first: in a raster 20 high, row 0 goes to row 19.
    for (int y = 0; y < layout_.height; ++y) {
        std::copy_n(layout_.pixels.begin() + size_t(y) * layout_.width, layout_.width,
                    flipped.begin() + size_t(layout_.height - 1 - y) * layout_.width);
    }
    texture_->SetPixels32(flipped);
    texture_->Apply();
    // The texture holds the pixels now; the lines and sizes stay for the position queries.
    layout_.pixels.clear();
    layout_.pixels.shrink_to_fit();
}

// Works on a layout of its own, leaving the stored raster and key untouched.
engine::Vec2 Text::PreferredSize() {
    TextStyle base{color, fontSize, fontStyle == FontStyle::Bold};
    TextLayoutSettings s;
    s.lineSpacing = lineSpacing;
    TextRaster r = LayOutText(ParseRichText(text_, base, supportRichText), s, false);
    if (r.lines.empty()) return {0, 0};
    return {float(r.width), float(r.height)};
}

engine::Vec2 Text::EndOfTextLocal() {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    // Reuses the scale of the last raster; another one would force a new raster here and again at
    // the next draw.
    float s = key_.scale > 0 ? key_.scale : 1;
    Key k = CurrentKey(s);
    if (!haveRaster_ || !(k == key_)) Rasterise(k);
    const engine::Rect& r = rt->rect();
    engine::Vec2 a = AnchorFraction(alignment);
    float w = layout_.width / s, h = layout_.height / s;
    float x0 = r.x + (r.width - w) * a.x;
    float yTop = r.y + (r.height - h) * a.y + h;
    if (layout_.lines.empty()) return {x0, yTop - fontSize * 0.5f};
    const auto& last = layout_.lines.back();
    // Local y grows upward while line tops count downward, hence the subtraction.
    return {x0 + last.right / s, yTop - (last.top + last.height * 0.5f) / s};
}

float Text::CaretXLocal(size_t offset) {
    RectTransform* rt = rectTransform();
    if (!rt) return 0;
    float s = key_.scale > 0 ? key_.scale : 1;
    Key k = CurrentKey(s);
    if (!haveRaster_ || !(k == key_)) Rasterise(k);
    const engine::Rect& r = rt->rect();
    float x0 = r.x + (r.width - layout_.width / s) * AnchorFraction(alignment).x;
    if (layout_.lines.empty() || offset == 0)
        return x0 + (layout_.lines.empty() ? 0 : layout_.lines.front().left / s);
    if (offset >= text_.size()) return x0 + layout_.lines.front().right / s;
    // The width of what comes before, measured as the label lays it out.
    TextStyle base{k.color, k.fontSize, k.style == FontStyle::Bold};
    TextLayoutSettings settings = Settings(k);
    // Wrapping or cutting the prefix would change the width being measured, so both limits are
    // lifted.
    settings.wrapWidth = 0;
    settings.maxHeight = 0;
    TextRaster before =
        LayOutText(ParseRichText(text_.substr(0, offset), base, k.rich), settings, false);
    float width = before.lines.empty() ? 0 : before.lines.front().right - before.lines.front().left;
    // The prefix gives only a width; the shown line's own left edge places it, which keeps centred
    // and right-aligned text correct.
    return x0 + (layout_.lines.front().left + width) / s;
}

void Text::DrawContent(engine::RenderContext& ctx, engine::Vec2 offset, engine::Color tint) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const engine::Mat4& m = rt->localToWorldMatrix();
    // Rasterise at the pixel size the label is seen at, so it stays crisp on any screen.
    float scale = WorldUnitsPerLocalUnit(m) * ctx.pixelsPerUnit();
    Key k = CurrentKey(scale);
    if (!haveRaster_ || !(k == key_)) Rasterise(k);
    if (!texture_) return;

    const engine::Rect& r = rt->rect();
    float s = key_.scale > 0 ? key_.scale : 1;
    // At scale 2 a texture 300 pixels wide covers 150 local units.
    float w = texture_->width() / s, h = texture_->height() / s;
    engine::Vec2 a = AnchorFraction(alignment);
    engine::Rect quad{r.x + (r.width - w) * a.x, r.y + (r.height - h) * a.y, w, h};
    engine::Vec3 corners[4];
    RectToWorld(m, quad, offset, corners);
    static constexpr engine::Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ctx.DrawQuad(texture_.get(), corners, kUv, tint);
}

}  // namespace ui
