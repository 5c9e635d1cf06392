#include "platform/core/app.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/frame_clock.h"
#include "platform/core/lifecycle.h"

namespace engine {

namespace {
// The one process-wide pointer: which App the game's static operations talk to.
App* g_current = nullptr;
}  // namespace

App::App(AppOptions options) : previous_(g_current) {
    g_current = this;
    if (options.fixedClock) {
        clock_ = std::make_unique<FixedClock>(options.fixedDeltaTime);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
    log_.AddSink(std::make_shared<StderrSink>());
}

App::~App() {
    routines_.StopAll();
    scenes_.UnloadAll();
    FreeDestroyed();
    scenes_.FreeUnloaded();
    // Services go in reverse order: later ones may use earlier ones.
    while (!services_.empty()) services_.pop_back();
    g_current = previous_;
}

App& App::Current() {
    return *g_current;
}
App* App::TryCurrent() {
    return g_current;
}

BuildScope::BuildScope() {
    App::Current().BeginBuild();
}
BuildScope::~BuildScope() {
    App::Current().EndBuild();
}

bool App::WillThisFrameRender() const {
    int interval = std::max(1, settings_.renderFrameInterval);
    return time_.frameCount % interval == 0;
}

void App::Step() {
    g_current = this;
    time_.frameCount++;
    double dt = clock_->NextDelta();
    dt = std::clamp(dt, 0.0, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtime = dynamic_cast<FixedClock*>(clock_.get()) ? time_.unscaledTime : clock_->Now();
    const long long frame = time_.frameCount;

    ForEachService(&Service::OnPollInput);
    RunStarts();
    RunUpdates(false);

    scenes_.Advance();
    if (!pendingAssetUnloads_.empty()) {
        auto ops = std::move(pendingAssetUnloads_);
        pendingAssetUnloads_.clear();
        ForEachService(&Service::OnUnloadUnusedAssets);
        for (auto& op : ops) op->Complete();
    }
    ForEachService(&Service::OnAdvanceAsync);

    routines_.ResumeFrameWaits(frame, time_.time, time_.realtime);
    ForEachService(&Service::OnAfterRoutines);
    ForEachService(&Service::OnAfterMotion);
    RunUpdates(true);

    if (WillThisFrameRender()) {
        ForEachService(&Service::OnRender);
        RunGui();
        ForEachService(&Service::OnAfterGui);
    }
    routines_.ResumeEndOfFrame(frame);
    ForEachService(&Service::OnEndOfFrame);
    FreeDestroyed();
    scenes_.FreeUnloaded();
}

void App::ForEachService(void (Service::*step)()) {
    // By index: a step may add a service.
    for (size_t i = 0; i < services_.size(); ++i) (services_[i].service.get()->*step)();
}

void App::RunStarts() {
    // Starts queued by these starts run too, before any update.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Ref<Component> c = pendingStarts_[i];
        if (c) Lifecycle::CallStart(*c);
    }
    pendingStarts_.clear();
}

App::StepList& App::ListFor(StepKind step) {
    StepList& list = stepLists_[int(step)];
    if (list.version == treeVersion_) return list;
    list.components.clear();
    const int which = int(step);
    ForEachObject(
        [&](SceneObject* o) {
            auto& comps = o->components();
            for (size_t i = 1; i < comps.size(); ++i) {  // 0 is the transform
                Component* c = comps[i].get();
                if (!c->IsDestroyed() && Lifecycle::WantsStep(*c, which)) list.components.push_back(c);
            }
        },
        true);
    list.version = treeVersion_;
    return list;
}

void App::RunStep(StepKind step) {
    StepList& list = ListFor(step);
    const std::uint64_t version = list.version;
    const long long frame = time_.frameCount;
    const int which = int(step);
    // By index over the gathered list: steps may add or move objects, which only marks the
    // list stale (what they add has not started, so it has no step this frame anyway), and
    // nothing is freed before the frame ends.
    size_t dropped = 0;
    for (size_t i = 0; i < list.components.size(); ++i) {
        Component& c = *list.components[i];
        if (!c.owner_->activeInHierarchy()) continue;
        switch (step) {
            case StepKind::Update:
                Lifecycle::CallUpdate(c, frame);
                break;
            case StepKind::LateUpdate:
                Lifecycle::CallLateUpdate(c, frame);
                break;
            case StepKind::Gui:
                Lifecycle::CallGui(c);
                break;
        }
        dropped += Lifecycle::WantsStep(c, which) ? 0 : 1;
    }
    if (dropped > 0 && list.version == version && treeVersion_ == version) {
        std::erase_if(list.components, [&](Component* c) { return !Lifecycle::WantsStep(*c, which); });
    }
}

void App::RunUpdates(bool late) {
    if ((late ? demand_.lateUpdate : demand_.update) <= 0) return;
    RunStep(late ? StepKind::LateUpdate : StepKind::Update);
}

void App::RunGui() {
    if (demand_.gui <= 0) return;
    RunStep(StepKind::Gui);
}

void App::CallOnActiveComponents(const std::function<void(Component&)>& call) {
    // Gathered first: a call may create or destroy objects. Those destroyed are skipped.
    std::vector<Ref<Component>> targets;
    ForEachObject(
        [&](SceneObject* o) {
            for (auto& c : o->components()) targets.emplace_back(c.get());
        },
        false);
    for (auto& c : targets) {
        if (c) call(*c);
    }
}

void App::SendApplicationFocus(bool focused) {
    CallOnActiveComponents([focused](Component& c) { Lifecycle::CallFocus(c, focused); });
}

void App::RunQuitSteps() {
    if (quitStepsDone_) return;
    quitStepsDone_ = true;
    CallOnActiveComponents([](Component& c) { Lifecycle::CallQuit(c); });
    ForEachService(&Service::OnQuit);
    routines_.StopAll();
    scenes_.UnloadAll();
    FreeDestroyed();
    scenes_.FreeUnloaded();
}

std::shared_ptr<AsyncOperation> App::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    pendingAssetUnloads_.push_back(op);
    return op;
}

void App::BeginBuild() {
    ++buildDepth_;
}

void App::EndBuild() {
    if (--buildDepth_ > 0) return;
    auto objects = std::move(builtObjects_);
    auto components = std::move(builtComponents_);
    builtObjects_.clear();
    builtComponents_.clear();
    std::unordered_set<SceneObject*> built;
    for (auto& o : objects) {
        if (o) built.insert(o.get());
    }
    // Build roots in creation order, each with its subtree: tree order overall.
    for (auto& o : objects) {
        if (!o || (o->parent() && built.count(o->parent()))) continue;
        Lifecycle::SyncTree(*o);
    }
    // Components added to objects that existed before the build.
    for (auto& c : components) {
        if (c && !built.count(c->sceneObject())) Lifecycle::Sync(*c);
    }
}

void App::NoteCreated(SceneObject* o) {
    NoteTreeChanged();
    if (building()) builtObjects_.emplace_back(o);
}

void App::NoteCreated(Component* c) {
    NoteTreeChanged();
    if (building()) {
        builtComponents_.emplace_back(c);
    } else {
        Lifecycle::Sync(*c);
    }
}

void App::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.emplace_back(c);
}

void App::QueueFree(Object* o) {
    pendingFrees_.push_back(o);
}

void App::FreeDestroyed() {
    if (pendingFrees_.empty()) return;
    auto pending = std::move(pendingFrees_);
    pendingFrees_.clear();
    NoteTreeChanged();
    // Sort out what to free while every pointer is still valid: objects below a destroyed
    // object, and components of a destroyed object, go with it.
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    for (Object* p : pending) {
        if (auto* o = dynamic_cast<SceneObject*>(p)) {
            bool underDestroyed = false;
            for (SceneObject* a = o->parent(); a && !underDestroyed; a = a->parent())
                underDestroyed = a->IsDestroyed();
            if (!underDestroyed) objects.push_back(o);
        } else if (auto* c = dynamic_cast<Component*>(p)) {
            if (!c->sceneObject()->IsDestroyed()) components.push_back(c);
        }
    }
    for (Component* c : components) {
        auto& list = c->sceneObject()->components_;
        std::erase_if(list, [&](auto& u) { return u.get() == c; });
    }
    for (SceneObject* o : objects) o->DetachFromOwner();  // the unique_ptr frees the subtree
}

}  // namespace engine
