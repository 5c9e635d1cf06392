/*
 * Turns anchors, pivot and size delta into a local rect, and keeps the local position in step with
 * the anchor point. The setters store their value and go through Reanchor, which recomputes the
 * cached anchor reference and rect. When the rect changes, listeners on the object hear of it
 * first, then child rects re-anchor, so a change travels down the tree until it reaches rects that
 * stay the same. The anchored position is not stored; it is the local position less the cached
 * reference.
 */
#include "platform/ui/rect_transform.h"

#include <memory>

#include "platform/render/layers.h"

namespace ui {

namespace {
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

Rect RectTransform::parentRect() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

// The pivot picks the point between the two anchors. For a parent rect from x -100 to 100, anchors
// 0 and 1 and pivot 0.25, n.x is 0.25 and the reference lies at -50.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 n = Lerp(anchorMin_, anchorMax_, pivot_);
    return {parent.x + parent.width * n.x, parent.y + parent.height * n.y};
}

// Both the rect and the anchor reference depend on the parent's rect, so this must run after a
// change to either side. Passing false leaves the local position alone and lets the anchored
// position take a new value instead.
void RectTransform::Reanchor(bool keepAnchoredPosition) {
    Rect parent = parentRect();
    Vec2 ref = AnchorReference(parent);
    if (keepAnchoredPosition && !(ref == anchorRef_)) {
        Vec3 p = localPosition();
        SetLocalPosition({p.x + ref.x - anchorRef_.x, p.y + ref.y - anchorRef_.y, p.z});
    }
    anchorRef_ = ref;
    Vec2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
              parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    if (!(r == rect_)) {
        // Stored before the notification, because children read it through parentRect while they
        // re-anchor. An unchanged rect stops the walk here, though the position may still have
        // shifted.
        rect_ = r;
        NotifyRectChanged();
    }
}

// The version goes up before the listeners run, so a cache checked from inside a callback already
// sees the change. Children without a rect transform are passed over, and so is what lies below
// them.
void RectTransform::NotifyRectChanged() {
    ++rectVersion_;
    engine::SceneObject* o = sceneObject();
    if (!o) return;
    for (auto& c : o->components()) {
        if (c->IsDestroyed()) continue;
        if (auto* l = dynamic_cast<RectChangeListener*>(c.get()))
            l->OnRectTransformDimensionsChange();
    }
    for (auto& child : o->children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Reanchor(true);
    }
}

void RectTransform::SyncWithParent() {
    Reanchor(false);
}
void RectTransform::OnParentChanged() {
    Reanchor(false);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Reanchor(true);
}

void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    Reanchor(true);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    Reanchor(true);
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = localPosition();
    return {p.x - anchorRef_.x, p.y - anchorRef_.y};
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Vec3 p = localPosition();
    SetLocalPosition({anchorRef_.x + v.x, anchorRef_.y + v.y, p.z});
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and holds the upper-right one, which is why offsetMax is read before
// the size changes.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 max = offsetMax();
    Vec2 size = max - v;
    // The pivot keeps its fraction of the new size.
    SetSizeDelta(size);
    SetAnchoredPosition({v.x + size.x * pivot_.x, v.y + size.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    Vec2 size = v - min;
    SetSizeDelta(size);
    SetAnchoredPosition({min.x + size.x * pivot_.x, min.y + size.y * pivot_.y});
}

// With insets of 10 left and 30 right in a parent 200 wide, the size delta is -40 and the position
// -10: the rect is 160 wide and spans 10 to 170.
void RectTransform::Fill(const Insets& insets) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot(kCentre);
    SetSizeDelta({-(insets.left + insets.right), -(insets.bottom + insets.top)});
    SetAnchoredPosition({(insets.left - insets.right) * 0.5f, (insets.bottom - insets.top) * 0.5f});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    SetAnchors(anchor, anchor);
    SetPivot(pivot);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = parentRect();
    Vec2 d = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // The anchors already supply part of the size. In a parent 200 wide with anchors 0 and 1,
        // asking for 150 stores a delta of -50. A later parent resize changes the size again
        // unless the anchors coincide.
        d.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
        d.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    const Rect& r = rect_;
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMax(), r.yMin(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMin(), r.yMax(), 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    const engine::Mat4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

engine::SceneObject* CreateUIObject(std::string name, engine::SceneObject* parent) {
    auto rt = std::make_unique<RectTransform>();
    // Kept because ownership of the transform moves into the new object on the next line.
    RectTransform* raw = rt.get();
    engine::SceneObject* o = engine::SceneObject::Create(std::move(name), parent, std::move(rt));
    o->SetLayer(engine::kLayerUI);
    // A new UI object starts on its anchor point.
    raw->SyncWithParent();
    // Must follow the sync: the position is measured from the anchor reference, which the sync has
    // just computed for this parent.
    raw->SetAnchoredPosition({0, 0});
    return o;
}

RectTransform* RectOf(const engine::SceneObject* o) {
    return o ? dynamic_cast<RectTransform*>(o->transform()) : nullptr;
}

RectTransform* RectOf(const engine::Component* c) {
    return c ? RectOf(c->sceneObject()) : nullptr;
}

}  // namespace ui
