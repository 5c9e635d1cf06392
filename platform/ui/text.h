#pragma once
// A text label: rich text in the game's font, aligned and wrapped inside its rect. The text
// is rasterised into a texture only when something that changes the picture changes (the
// text, its style, the rect, the scale it is seen at), never per frame.
#include <memory>
#include <string>

#include "platform/render/texture2d.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_raster.h"

namespace ui {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1 };

class Text : public Graphic, public PreferredSizeSource {
public:
    // Configured fields.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Overflow by default: a label a little too short for its font still shows its text.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    // The size the text takes unwrapped, in canvas units.
    engine::Vec2 PreferredSize() override;
    float preferredWidth() { return PreferredSize().x; }
    float preferredHeight() { return PreferredSize().y; }

    // The raster currently drawn (null before the first draw); for tests and carets.
    const engine::Texture2D* texture() const { return texture_.get(); }
    int rasterCount() const { return rasterCount_; }
    // Where the end of the text sits in local units (the caret after the last character).
    engine::Vec2 EndOfTextLocal();
    // The x in local units of a caret before byte `offset` of a one-line text.
    float CaretXLocal(size_t offset);

    void DrawContent(engine::RenderContext& ctx, engine::Vec2 offset, engine::Color tint) override;
    // The raster holds the label's colours, so drawing adds only the state tint.
    bool bakesColor() const override { return true; }

private:
    // What the picture depends on; the text by its version, so checking costs no copy.
    struct Key {
        unsigned long long textVersion = 0;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool rich = true;
        HorizontalWrapMode hwrap = HorizontalWrapMode::Wrap;
        VerticalWrapMode vwrap = VerticalWrapMode::Overflow;
        float lineSpacing = 1;
        engine::Color color;
        engine::Vec2 size;
        float scale = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(float scale) const;
    TextLayoutSettings Settings(const Key& k) const;
    void Rasterise(const Key& k);

    std::string text_;
    unsigned long long textVersion_ = 1;
    std::shared_ptr<engine::Texture2D> texture_;
    TextRaster layout_;  // pixels dropped once uploaded; line boxes kept
    Key key_;
    bool haveRaster_ = false;
    int rasterCount_ = 0;
};

}  // namespace ui
