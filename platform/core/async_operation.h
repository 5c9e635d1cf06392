#pragma once
// Progress of work that finishes on a later frame (scene loads, resource loads).
#include "platform/core/event.h"

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Raised once, on the main thread, when the operation finishes.
    Event<AsyncOperation&> completed;

    // For producers.
    void SetProgress(float p) { progress_ = p < 0 ? 0 : (p > 1 ? 1 : p); }
    void Complete() {
        if (done_) return;
        progress_ = 1;
        done_ = true;
        completed.Invoke(*this);
    }

private:
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
