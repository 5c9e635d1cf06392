#pragma once
// Waiting routines on C++20 coroutines. A routine is a member function returning Routine; a
// component starts it and it runs at once up to its first wait. Write routines as member
// functions taking their arguments by value, never as capturing lambdas (the captures die
// before the body runs).
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/async_operation.h"
#include "platform/core/object.h"

namespace engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;  // set when started
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class Awaitable>
        decltype(auto) await_transform(Awaitable&& a);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (h_) h_.destroy();  // never started
    }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Routine, Async };

struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    WaitKind wait = WaitKind::None;
    long long suspendedFrame = -1;
    double resumeAt = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    std::shared_ptr<AsyncOperation> operation;
};

// Kept by the starter to ask about a routine or stop it (`coLoadMenu` style).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    explicit operator bool() const { return IsRunning(); }
    void Reset() { state_.reset(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// The wait kinds.
struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// Records a wait in the routine's state; the scheduler resumes it when the wait is over.
struct WaitAwaiter {
    std::shared_ptr<RoutineState> state;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() const noexcept {}
};

WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, NextFrame);
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, EndOfFrame);
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, WaitForSeconds w);
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, WaitForSecondsRealtime w);
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, WaitUntil w);
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, WaitWhile w);
// Waits for a started routine to end.
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, const RoutineHandle& other);
// Starts the routine on the same component and waits for it to end.
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, Routine child);
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s,
                     std::shared_ptr<AsyncOperation> operation);
template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op> &&
                                             !std::is_same_v<Op, AsyncOperation>>>
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, std::shared_ptr<Op> operation) {
    return MakeWait(s, std::static_pointer_cast<AsyncOperation>(std::move(operation)));
}

template <class Awaitable>
decltype(auto) Routine::promise_type::await_transform(Awaitable&& a) {
    return MakeWait(state, std::forward<Awaitable>(a));
}

// Runs every routine of one App: resumes them in the frame loop's phases.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& s);
    void StopAllOf(Component& owner);

    // After the updates: waits on frames, seconds, conditions, routines and operations.
    void ResumeFrameWaits(long long frame, double gameTime, double realTime);
    // At the end of the frame.
    void ResumeEndOfFrame(long long frame);
    void StopAll();
    size_t Count() const { return routines_.size(); }

    // What the live routines wait for, so an idle loop knows how long it may sleep: a frame,
    // a condition or an operation is looked at every frame; waits on seconds have deadlines.
    struct Needs {
        bool everyFrame = false;
        std::optional<double> gameTime;  // the earliest deadline in game time
        std::optional<double> realTime;  // and in real time
    };
    Needs WhatTheyWaitFor() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Compact();
    std::vector<std::shared_ptr<RoutineState>> routines_;
    int passDepth_ = 0;
};

}  // namespace engine
