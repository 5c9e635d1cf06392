#pragma once
// The transform of UI objects: a rectangle placed by anchors (fractions of the parent's rect),
// a pivot (the point of the rect its position names, and the centre of rotation and scale),
// an anchored position and a size delta.
//
// The base transform's local position stays the truth (tweens and game code move it); the
// anchored position is read from it. When the parent's rect moves or resizes, children shift
// their local position by the move of their anchor point, so their anchored position holds.
#include <string>

#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/rect.h"

namespace ui {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// How far a filling rect stays in from each edge of its parent.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
    static constexpr Insets All(float v) { return {v, v, v, v}; }
};

inline constexpr Vec2 kCentre{0.5f, 0.5f};

// Components on a rect transform's object that want to hear when its rect changes size or
// place (layout groups, text labels, scroll views).
class RectChangeListener {
public:
    virtual ~RectChangeListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform : public engine::Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // The rect moves around the new pivot; the anchored position is kept.
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // The pivot's offset from the anchor reference point.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Placement, the one way screens and widgets put a rect in its parent. Fill: the parent's
    // rect less `insets`, pivot at the centre. Place: `size`, with the pivot `position` away
    // from the parent's point `anchor` (fractions of its rect; the centre unless given).
    void Fill(const Insets& insets = {});
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = kCentre);
    void Place(Vec2 position, Vec2 size) { Place(kCentre, position, size); }

    // In local space: the pivot sits at the origin.
    const Rect& rect() const { return rect_; }
    // Sizes the rect along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Lower-left, lower-right, upper-right, upper-left in world space.
    void GetWorldCorners(Vec3 out[4]) const;
    void GetLocalCorners(Vec3 out[4]) const;

    // The parent's rect (local to the parent), or an empty rect at the origin when the
    // parent is not a rect transform.
    Rect parentRect() const;

    // Bumped whenever the rect changes, so caches (text rasters, layouts) can tell.
    unsigned long long rectVersion() const { return rectVersion_; }

    // Picks up the parent's rect without moving (after creation or re-parenting).
    void SyncWithParent();

protected:
    void OnParentChanged() override;

private:
    Vec2 AnchorReference(const Rect& parent) const;
    // Recomputes the rect from the parent; shifts the position when the anchor point moved.
    void Reanchor(bool keepAnchoredPosition);
    void NotifyRectChanged();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    Vec2 anchorRef_;  // where the anchored position is measured from, in the parent's space
    unsigned long long rectVersion_ = 0;
};

// A scene object with a rect transform on the "UI" layer, under `parent` (or a scene root).
engine::SceneObject* CreateUIObject(std::string name, engine::SceneObject* parent = nullptr);

// The rect transform of an object, or null when it has a plain transform.
RectTransform* RectOf(const engine::SceneObject* o);
RectTransform* RectOf(const engine::Component* c);

}  // namespace ui
