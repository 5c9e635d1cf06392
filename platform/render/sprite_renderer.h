#pragma once
// Draws a sprite at its object's transform.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/color.h"
#include "platform/render/renderable.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Component, public Renderable {
public:
    // Configured fields.
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    int order = 0;  // sorting order

    void Render(RenderContext& ctx) override;
    int sortingOrder() const override { return order; }
    void SetSortingOrder(int value) { order = value; }
};

}  // namespace engine
