/*
 * Keeps the tree of scene objects: creation, activation, moves, sibling order, lookup by path and
 * destruction. An object is owned by one list, its parent's children_ or, without a parent, its
 * scene's roots_. OwnerList finds that list through parent_ and scene_, so a move has to detach
 * the object before changing either pointer. Activation works in two phases, first the flags of
 * the subtree and then the lifecycle steps. Destroy passes the work on to Lifecycle.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/lifecycle.h"
#include "platform/core/scene.h"

namespace engine {

// The transform must not be null; Create puts in a default one when the caller gives none. It
// becomes the first component and is owned through components_, while transform_ is only a
// shortcut to it.
SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)) {
    transform_ = transform.get();
    transform_->owner_ = this;
    transform_->isTransform_ = true;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent,
                                 std::unique_ptr<Transform> transform) {
    App& app = App::Current();
    if (!transform) transform = std::make_unique<Transform>();
    std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name), std::move(transform)));
    SceneObject* raw = obj.get();
    // A destroyed parent counts as none, so the new object becomes a root of the target scene.
    if (parent && !parent->IsDestroyed()) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        raw->layer_ = parent->layer_;
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* scene = app.scenes().TargetForNewObjects();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(obj));
    }
    // Comes after linking, so the app is told of an object that already has its owner, scene and
    // active flag.
    app.NoteCreated(raw);
    return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    App& app = App::Current();
    auto& d = app.stepDemand();
    // All three counts go up for any component, whichever of these steps it makes use of.
    ++d.update, ++d.lateUpdate, ++d.gui;
    app.NoteCreated(raw);
}

void SceneObject::SetActive(bool active) {
    if (IsDestroyed() || activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the object's own flag changes: the combined flag stays false
    // and no lifecycle step runs.
    SetActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

bool SceneObject::UpdateActiveFlags(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this object only through its combined flag, so when that is unchanged the
    // subtree needs no visit.
    if (now == activeInHierarchy_) return false;
    activeInHierarchy_ = now;
    for (auto& child : children_) child->UpdateActiveFlags(now);
    return true;
}

void SceneObject::SetActiveInHierarchy(bool parentActive) {
    // First the flags of the whole subtree, then the steps, so every step sees the final state.
    if (UpdateActiveFlags(parentActive)) Lifecycle::SyncTree(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (IsDestroyed() || parent == parent_) return;
    // A cycle would cut the subtree off from its scene and make it own itself. IsChildOf does not
    // count the object itself, hence the separate test.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        LogError("SetParent: '" + name_ + "' cannot become a child of its own subtree");
        return;
    }
    if (parent && parent->IsDestroyed()) return;
    // Read before the move, while the old parent still determines the world values.
    Vec3 worldPos = transform_->position();
    Quat worldRot = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();

    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        SetSceneRecursive(parent->scene_);
    } else {
        parent_ = nullptr;
        scene_->roots_.push_back(std::move(self));
    }
    transform_->dirty_ = false;  // force the walk below to reach the subtree
    transform_->MarkDirty();
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        Vec3 ps = parent ? parent->transform_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the world value is kept, which avoids a division by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                                   div(worldScale.z, ps.z)});
    }
    transform_->OnParentChanged();
    // Comes last, so lifecycle steps set off by the new parent's active state see the final parent
    // and placement.
    SetActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::OwnerList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Hands ownership to the caller, who must put the object into another list or it is deleted when
// the pointer goes. parent_ and scene_ still name the old place afterwards.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    App::Current().NoteTreeChanged();
    auto& list = OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

int SceneObject::GetSiblingIndex() const {
    auto& list = const_cast<SceneObject*>(this)->OwnerList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = OwnerList();
    int from = GetSiblingIndex();
    // Out-of-range positions go to the nearest end: in a list of four, 9 becomes 3.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    App::Current().NoteTreeChanged();
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The target is the index after removal: moving A to 2 in A, B, C, D leaves B, C, D and then
    // gives B, C, A, D.
    list.insert(list.begin() + to, std::move(self));
}

// Walks one level of direct children per part: "a/b" finds child a, then b among its children. The
// first live child with a matching name is taken without going back, so a later sibling also named
// a is not tried when the first has no b. Inactive objects are found too.
SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos
                                                                          : slash - start);
        const SceneObject* next = nullptr;
        for (auto& child : cur->children_) {
            if (!child->IsDestroyed() && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        if (p == ancestor) return true;
    }
    return false;
}

// Sets flags only and frees nothing. From here on a Ref to the object, its components or its
// descendants tests false.
void SceneObject::MarkSubtreeDestroyed() {
    MarkDestroyed();
    for (auto& c : components_) c->MarkDestroyed();
    for (auto& child : children_) child->MarkSubtreeDestroyed();
}

void Destroy(Object* target) {
    if (!target || target->IsDestroyed()) return;
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
        Lifecycle::DestroyObject(*o);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        // Only the transform the object is using is refused, since transform_ points to it without
        // owning it.
        if (dynamic_cast<Transform*>(c) && c->sceneObject() &&
            c->sceneObject()->transform() == c) {
            LogError("Destroying the transform of '" + c->name() + "' is not allowed");
            return;
        }
        Lifecycle::DestroyComponent(*c);
    }
}

}  // namespace engine
