/*
 * Passes the sprite, its object's world matrix, tint and flips to the context, skipping absent or
 * fully transparent sprites.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite.h"

namespace engine {

void SpriteRenderer::Render(RenderContext& ctx) {
    if (!sprite || color.a <= 0) return;
    ctx.DrawSprite(*sprite, transform()->localToWorldMatrix(), color, flipX, flipY);
}

}  // namespace engine
