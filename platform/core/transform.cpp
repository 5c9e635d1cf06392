/*
 * Keeps a local position, rotation and scale and derives world placement from them on demand.
 * Setters store the local value and mark the subtree dirty; the next matrix read recomputes what
 * it needs up the parent chain. The hierarchy itself lives in the scene objects, so the parent,
 * child and sibling calls go through them.
 */
#include "platform/core/transform.h"

#include "platform/core/scene_object.h"

namespace engine {

Transform::Transform() {}

void Transform::MarkDirty() {
    // Invariant: below a dirty transform everything is dirty, so we can stop there.
    if (dirty_) return;
    dirty_ = true;
    // Without a scene object there are no children to reach.
    if (!sceneObject()) return;
    for (auto& child : sceneObject()->children()) child->transform()->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat r) {
    localRotation_ = r;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

Mat4 Transform::LocalMatrix() const { return Mat4::TRS(localPosition_, localRotation_, localScale_); }

// Asking the parent first cleans the ancestors before this transform, which keeps the rule
// MarkDirty relies on: nothing clean sits below something dirty.
const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Transform* p = parent();
        localToWorld_ = p ? p->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
        dirty_ = false;
    }
    return localToWorld_;
}

Vec3 Transform::position() const { return localToWorldMatrix().Translation(); }

void Transform::SetPosition(Vec3 p) {
    Transform* par = parent();
    // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(par ? par->worldToLocalMatrix().MultiplyPoint(p) : p);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat r) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // order matters.
    SetLocalRotation(p ? p->rotation().Inverse() * r : r);
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale_;
    Vec3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Transform* Transform::parent() const {
    SceneObject* o = sceneObject();
    return o && o->parent() ? o->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    sceneObject()->SetParent(parent ? parent->sceneObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const { return sceneObject()->childCount(); }

Transform* Transform::GetChild(size_t index) const {
    return sceneObject()->GetChild(index)->transform();
}

int Transform::GetSiblingIndex() const { return sceneObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { sceneObject()->SetSiblingIndex(index); }
// 1 << 30 is larger than any practical sibling count, so it stands for the end.
void Transform::SetAsLastSibling() { sceneObject()->SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
    SceneObject* o = sceneObject()->Find(path);
    return o ? o->transform() : nullptr;
}

}  // namespace engine
