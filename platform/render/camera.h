#pragma once
// An orthographic camera. It looks down +z at the x/y plane from its object's position; its
// rotation about z turns the view. Each frame the enabled cameras draw in depth order (lower
// first) into their target: the screen, or a render texture.
#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/color.h"
#include "platform/render/layers.h"
#include "platform/render/rect.h"

namespace engine {

class RenderTexture;
struct ViewTransform;

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    // Configured fields.
    float orthographicSize = 5.0f;  // half the view height in world units
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    std::uint32_t cullingMask = kEverythingMask;
    // Normalised over the target: (0, 0) lower-left, (1, 1) upper-right. Parts outside 0..1
    // are cut off.
    Rect rect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> targetTexture;

    // Draws this camera once, now, into its target (enabled or not): an off-screen capture.
    // False without a renderer.
    bool Render();

    // Screen points count pixels of the target from its top-left corner (input's convention);
    // a screen point's z is the distance in front of the camera (world z = camera z + z).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // Target size in pixels (the render texture's, else the screen's).
    int targetWidth() const;
    int targetHeight() const;
    // The viewport in target pixels, top-left origin, cut to the target.
    RectInt pixelRect() const;
    float aspect() const;
    // Target pixels per world unit.
    float pixelsPerUnit() const;

    // World to target pixels for this camera.
    ViewTransform ViewToPixels() const;

    // The enabled camera of lowest depth in the loaded scenes (ties: tree order); null if none.
    static Camera* main();
};

}  // namespace engine
