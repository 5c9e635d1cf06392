/*
 * Runs coroutines as routines inside the frame loop. Each co_await reaches a MakeWait overload,
 * which writes the kind of wait and its data into the shared RoutineState; the scheduler's two
 * passes later test that record and resume the coroutine. Resume clears the old wait before the
 * body runs, and Finish destroys the coroutine frame of a started routine. Finished states stay
 * listed, marked done, until the outermost pass or StopAll removes them, so user code can start
 * and stop routines in the middle of a pass.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <exception>

#include "platform/core/app.h"

namespace engine {

// Logs the exception and lets it go no further. The coroutine then moves on to its final suspend
// point, so Resume sees done() and finishes it like a routine that returned.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("[engine] routine threw: ") + e.what());
    } catch (...) {
        LogError("[engine] routine threw");
    }
}

namespace {
// The frame stamp keeps a wait from ending in the pass that began it: stamped 10, it is skipped by
// ResumeFrameWaits for frame 10 and first tested for frame 11.
WaitAwaiter Suspend(const std::shared_ptr<RoutineState>& s, WaitKind kind) {
    s->wait = kind;
    s->suspendedFrame = App::Current().time().frameCount;
    return {s, false};
}
WaitAwaiter Ready(const std::shared_ptr<RoutineState>& s) { return {s, true}; }
}  // namespace

WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, NextFrame) {
    return Suspend(s, WaitKind::NextFrame);
}

WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, EndOfFrame) {
    return Suspend(s, WaitKind::EndOfFrame);
}

WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, WaitForSeconds w) {
    s->resumeAt = App::Current().time().time + w.seconds;
    return Suspend(s, WaitKind::Seconds);
}

WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, WaitForSecondsRealtime w) {
    s->resumeAt = App::Current().time().realtime + w.seconds;
    return Suspend(s, WaitKind::RealSeconds);
}

WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, WaitUntil w) {
    s->condition = std::move(w.condition);
    return Suspend(s, WaitKind::Until);
}

WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, WaitWhile w) {
    s->condition = std::move(w.condition);
    return Suspend(s, WaitKind::While);
}

// Waiting for something already over continues at once.
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, const RoutineHandle& other) {
    // A routine waiting for itself would never be done, so that case continues too.
    if (!other.IsRunning() || other.state() == s) return Ready(s);
    s->awaited = other.state();
    return Suspend(s, WaitKind::Routine);
}

// The child runs up to its first wait when started. If it ends there, its handle is no longer
// running and the parent goes on without suspending.
WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s, Routine child) {
    Component* owner = s->owner.get();
    if (!owner) return Ready(s);
    RoutineHandle h = owner->StartRoutine(std::move(child));
    return MakeWait(s, h);
}

WaitAwaiter MakeWait(const std::shared_ptr<RoutineState>& s,
                     std::shared_ptr<AsyncOperation> operation) {
    if (!operation || operation->isDone()) return Ready(s);
    s->operation = std::move(operation);
    return Suspend(s, WaitKind::Async);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = Ref<Component>(&owner);
    // Must be set before the first resume, because await_transform passes it to MakeWait. State
    // and promise refer to each other until Finish destroys the frame.
    h.promise().state = s;
    owner.liveRoutines_++;
    routines_.push_back(s);
    Resume(s);  // synchronous up to the first wait
    return RoutineHandle(s);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    s->wait = WaitKind::None;
    s->condition = nullptr;
    s->awaited.reset();
    s->operation.reset();
    // While this is set, Stop only leaves a request: a coroutine frame must not be destroyed while
    // its body is executing.
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done() || s->stopRequested) Finish(s);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // Set before the frame is destroyed, so a local's destructor that stops this same routine
    // returns at the done check.
    s->done = true;
    Routine::Handle h = s->handle;
    s->handle = {};
    // The owner's memory lives to the end of the frame even once destroyed.
    if (Component* owner = s->owner.raw()) owner->liveRoutines_--;
    s->condition = nullptr;
    s->awaited.reset();
    s->operation.reset();
    if (h) h.destroy();  // runs the destructors of the routine's locals
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    if (s->running) {
        s->stopRequested = true;  // it stops at its next wait
    } else {
        Finish(s);
    }
}

void RoutineScheduler::StopAllOf(Component& owner) {
    // Copy: finishing a routine runs destructors that may start or stop others.
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (!s->done && s->owner.raw() == &owner) Stop(s);
    }
}

void RoutineScheduler::StopAll() {
    auto snapshot = routines_;
    for (auto& s : snapshot) Stop(s);
    routines_.clear();
}

namespace {
bool OwnerCanRun(const RoutineState& s) {
    Component* c = s.owner.get();
    return c && c->sceneObject() && c->sceneObject()->activeInHierarchy();
}

bool Check(const std::function<bool()>& condition) {
    try {
        return condition && condition();
    } catch (const std::exception& e) {
        LogError(std::string("[engine] routine condition threw: ") + e.what());
        return true;  // a broken condition must not hold the routine forever
    }
}
}  // namespace

void RoutineScheduler::ResumeFrameWaits(long long frame, double gameTime, double realTime) {
    constexpr double kEpsilon = 1e-9;  // sums of fixed steps land a hair under whole seconds
    ++passDepth_;
    // Goes by index and copies the pointer, since a resumed body may start routines and make the
    // vector reallocate.
    for (size_t i = 0; i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done || s->running || s->suspendedFrame >= frame) continue;
        // An inactive or destroyed owner ends the routine; it is not paused until the owner is
        // active again.
        if (!OwnerCanRun(*s)) {
            Finish(s);
            continue;
        }
        bool ready = false;
        switch (s->wait) {
            case WaitKind::NextFrame: ready = true; break;
            // Ten steps of 0.1 add up to 0.9999999999999999, which the tolerance accepts for a
            // deadline of 1.0.
            case WaitKind::Seconds: ready = gameTime + kEpsilon >= s->resumeAt; break;
            case WaitKind::RealSeconds: ready = realTime + kEpsilon >= s->resumeAt; break;
            case WaitKind::Until: ready = Check(s->condition); break;
            case WaitKind::While: ready = !Check(s->condition); break;
            // A child started by its parent sits later in the list, so when it ends in this pass
            // the parent goes on in the next one.
            case WaitKind::Routine: ready = !s->awaited || s->awaited->done; break;
            case WaitKind::Async: ready = !s->operation || s->operation->isDone(); break;
            case WaitKind::EndOfFrame:
            case WaitKind::None: break;
        }
        if (ready) Resume(s);
    }
    if (--passDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame(long long /*frame*/) {
    std::vector<std::shared_ptr<RoutineState>> ready;
    // Collected first, so a routine that waits for the end of the frame again is resumed only once
    // in this pass.
    for (auto& s : routines_) {
        if (!s->done && !s->running && s->wait == WaitKind::EndOfFrame) ready.push_back(s);
    }
    ++passDepth_;
    for (auto& s : ready) {
        if (s->done || s->wait != WaitKind::EndOfFrame) continue;
        if (!OwnerCanRun(*s)) {
            Finish(s);
            continue;
        }
        Resume(s);
    }
    if (--passDepth_ == 0) Compact();
}

RoutineScheduler::Needs RoutineScheduler::WhatTheyWaitFor() const {
    Needs needs;
    // Deadlines of 5.0 and then 3.5 leave 3.5; an empty optional takes the first one as it is.
    auto earliest = [](std::optional<double>& at, double t) { at = at ? std::min(*at, t) : t; };
    for (const auto& s : routines_) {
        if (s->done) continue;
        switch (s->wait) {
            case WaitKind::Seconds: earliest(needs.gameTime, s->resumeAt); break;
            case WaitKind::RealSeconds: earliest(needs.realTime, s->resumeAt); break;
            // A routine waiting for another is woken by that one, which is listed itself.
            case WaitKind::Routine: break;
            default: needs.everyFrame = true; break;
        }
    }
    return needs;
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace engine
