#pragma once
// A value that remembers the previous one and tells its listeners about every assignment,
// also when the new value equals the old.
#include "platform/core/event.h"

namespace Tavokit {

template <class T>
class NotificationObject {
public:
    NotificationObject() = default;
    explicit NotificationObject(T t) { SetValue(std::move(t)); }
    ~NotificationObject() { Dispose(); }

    const T& Value() const { return data; }
    void SetValue(T value) {
        T previous = std::move(data);
        data = std::move(value);
        old_data = std::move(previous);
        if (!action.Empty()) action.Invoke(data);
    }
    const T& OldValue() const { return old_data; }
    void Dispose() { action.RemoveAll(); }

    // Listeners; combine one in with Add.
    engine::Event<const T&> action;

private:
    T data{};
    T old_data{};
};

}  // namespace Tavokit
