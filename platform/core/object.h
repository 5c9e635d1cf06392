#pragma once
// Base of everything that lives in the scene graph, and Ref<T>, the only way to hold on to
// an object someone else may destroy.
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and every Ref to it; outlives the object.
struct Lifeline {
    bool destroyed = false;
};

class Object {
public:
    Object() : lifeline_(std::make_shared<Lifeline>()) {}
    virtual ~Object() { lifeline_->destroyed = true; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment Destroy is called, though memory lives to the end of the frame.
    bool IsDestroyed() const { return lifeline_->destroyed; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

protected:
    void MarkDestroyed() { lifeline_->destroyed = true; }

private:
    std::shared_ptr<Lifeline> lifeline_;
};

// A handle that tests false once its target is destroyed ("a destroyed object counts as none").
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = target->lifeline();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.lifeline()), ptr_(other.raw()) {}

    T* get() const { return life_ && !life_->destroyed ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Same target (a destroyed target still compares equal to itself).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(ptr_) == static_cast<const void*>(o.raw()) &&
               life_ == o.lifeline();
    }
    bool operator==(const T* p) const { return get() == p; }

    // Downcast; empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    const std::shared_ptr<Lifeline>& lifeline() const { return life_; }
    T* raw() const { return ptr_; }

private:
    std::shared_ptr<Lifeline> life_;
    T* ptr_ = nullptr;
};

// True when the pointer is set and its target not destroyed.
inline bool Alive(const Object* o) { return o && !o->IsDestroyed(); }

}  // namespace engine
