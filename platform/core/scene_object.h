#pragma once
// A scene object: name, layer, active flag, a transform, children and components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
public:
    // Creates an object under `parent`, or as a root of the active scene. The object is owned
    // by its parent or scene; keep a Ref to hold on to it.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // The same with a transform of a derived kind (rect transforms for UI objects).
    static SceneObject* Create(std::string name, SceneObject* parent,
                               std::unique_ptr<Transform> transform);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !IsDestroyed(); }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }

    size_t childCount() const { return children_.size(); }
    SceneObject* GetChild(size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Direct-child path "a/b".
    SceneObject* Find(const std::string& path) const;
    bool IsChildOf(const SceneObject* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // This object and its subtree in tree order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (IsDestroyed() || (!includeInactive && !activeInHierarchy())) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (IsDestroyed() || (!includeInactive && !activeInHierarchy())) return;
        GetComponents(out);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

private:
    friend class Scene;
    friend class SceneManager;
    friend class App;
    friend class Lifecycle;
    friend class Transform;

    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> c);
    void SetActiveInHierarchy(bool parentActive);
    bool UpdateActiveFlags(bool parentActive);
    void MarkSubtreeDestroyed();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromOwner();
    std::vector<std::unique_ptr<SceneObject>>& OwnerList();

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform* transform_ = nullptr;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks the object (with its subtree) or the component destroyed at once; it gets no more
// steps and every Ref to it tests false. Memory is freed at the end of the frame.
void Destroy(Object* target);
template <class T>
void Destroy(const Ref<T>& target) {
    Destroy(static_cast<Object*>(target.get()));
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
