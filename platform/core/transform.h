#pragma once
// Placement of a scene object relative to its parent: position, rotation, scale.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Transform : public Component {
public:
    Transform();

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 position() const;
    void SetPosition(Vec3 p);

    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat r);
    Quat rotation() const;
    void SetRotation(Quat r);
    // Degrees, each reported in [0, 360).
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    // World scale, ignoring shear from rotated parents.
    Vec3 lossyScale() const;

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Child path "a/b" below this transform (direct children at each step).
    Transform* Find(const std::string& path) const;

    // Marks this transform and its subtree as needing new world matrices.
    void MarkDirty();

protected:
    // The matrix from local to parent space; rect transforms add their anchoring.
    virtual Mat4 LocalMatrix() const;
    // Called after the parent changed (rect transforms re-anchor).
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 localToWorld_;
    mutable bool dirty_ = true;
};

}  // namespace engine
