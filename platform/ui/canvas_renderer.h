#pragma once
// Draws a UI subtree: graphics in tree order (later on top), clip regions pushed around their
// subtrees, inactive objects and disabled graphics skipped. No allocation per frame.
namespace engine {
class RenderContext;
class SceneObject;
}  // namespace engine

namespace ui {

void DrawCanvasTree(engine::SceneObject& root, engine::RenderContext& ctx);

}  // namespace ui
