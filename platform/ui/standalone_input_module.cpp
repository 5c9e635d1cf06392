/*
 * Turns polled mouse and touch state into enter, exit, down, up, click, drag, drop and scroll
 * calls on scene objects. Process picks mouse or touch handling for the frame; either one
 * raycasts, updates the hover, and runs Press, Release and Drag on a PointerEventData. That record
 * stays in pointers_ between frames and carries the gesture: the pressed object, the drag target
 * and whether a click is still possible. Press has to fill it before Release or Drag can act on
 * it. Gestures that cannot finish normally go through Cancel, which sends no click or drop.
 */
#include "platform/ui/standalone_input_module.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"

namespace ui {

namespace {
constexpr int kMouseId = -1;
constexpr float kDoubleClickSeconds = 0.3f;

float Now() {
    // Unscaled time keeps the double-click window the same when the game is slowed or paused.
    return static_cast<float>(engine::App::Current().time().unscaledTime);
}

bool Contains(const std::vector<engine::Ref<engine::SceneObject>>& list,
              const engine::SceneObject* o) {
    for (auto& r : list) {
        if (r.raw() == o) return true;
    }
    return false;
}
}  // namespace

// Tries the whole parent chain of b for each step up from a, so the first match is the deepest
// shared object. An object counts as its own ancestor: a parent and its child give the parent.
engine::SceneObject* FindCommonRoot(engine::SceneObject* a, engine::SceneObject* b) {
    if (!a || !b) return nullptr;
    for (engine::SceneObject* x = a; x; x = x->parent()) {
        for (engine::SceneObject* y = b; y; y = y->parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

// Exits climb from the old object and enters climb from the new one, both stopping short of the
// common ancestor, which keeps its hover. Moving between two sibling buttons on a panel sends exit
// to the first, enter to the second and nothing to the panel.
void HandlePointerExitAndEnter(PointerEventData& p, engine::SceneObject* newEnter) {
    auto exit = [&](engine::SceneObject* o) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    };
    if (!newEnter || !p.pointerEnter) {
        // Leaving everything (or arriving from nowhere): whatever still hovers hears exit.
        auto hovered = std::move(p.hovered);
        // The loop runs over the moved-out list, so handlers cannot disturb it. A moved-from
        // vector has no promised contents, hence the clear.
        p.hovered.clear();
        for (auto& h : hovered) {
            if (h) exit(h.get());
        }
        if (!newEnter) {
            p.pointerEnter.Reset();
            return;
        }
    }
    // Resting on the same object sends nothing.
    if (p.pointerEnter.get() == newEnter) return;

    engine::SceneObject* common = FindCommonRoot(p.pointerEnter.get(), newEnter);
    if (engine::SceneObject* old = p.pointerEnter.get()) {
        for (engine::SceneObject* t = old; t && t != common; t = t->parent()) {
            exit(t);
            auto& hv = p.hovered;
            hv.erase(std::remove_if(hv.begin(), hv.end(), [&](auto& r) { return r.raw() == t; }),
                     hv.end());
        }
    }
    p.pointerEnter = engine::Ref<engine::SceneObject>(newEnter);
    for (engine::SceneObject* t = newEnter; t && t != common; t = t->parent()) {
        Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
        // The list holds entered ancestors too, so leaving for empty space can send exit to them
        // all.
        if (!Contains(p.hovered, t)) p.hovered.push_back(engine::Ref<engine::SceneObject>(t));
    }
}

// Finds the pointer by id or appends a new one. The reference points into the vector, so adding or
// removing pointers can invalidate it.
PointerEventData& StandaloneInputModule::GetPointer(int id, bool& created) {
    for (auto& p : pointers_) {
        if (p.pointerId == id) {
            created = false;
            return p;
        }
    }
    created = true;
    pointers_.emplace_back();
    pointers_.back().pointerId = id;
    return pointers_.back();
}

void StandaloneInputModule::RemovePointer(int id) {
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [&](const PointerEventData& p) { return p.pointerId == id; }),
                    pointers_.end());
}

// Up and end drag go out while the record still names their targets; the fields are cleared next,
// and the hover exits come last.
void StandaloneInputModule::Cancel(PointerEventData& p) {
    // A pointer that goes away mid-gesture still closes what it opened.
    if (auto* press = p.pointerPress.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    }
    if (p.dragging && p.pointerDrag) {
        Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.pointerDrag.Reset();
    p.dragging = false;
    p.eligibleForClick = false;
    HandlePointerExitAndEnter(p, nullptr);
}

void StandaloneInputModule::ClearAll() {
    // Cancel may run handlers that touch this module; work on a copy of the list.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& p : pointers) Cancel(p);
}

void StandaloneInputModule::OnDisable() {
    ClearAll();
}

bool StandaloneInputModule::DecideTouches(const engine::Input& input) {
    if (pointerMode != PointerMode::Auto) return pointerMode == PointerMode::Touch;
    // A finger cannot move the pointer with nothing down; a mouse can. Until a mouse shows
    // itself, treat presses as fingers.
    engine::Vec2 m = input.mousePosition();
    if (input.touchCount() == 0 && !(m == lastMouse_)) mouseSeen_ = true;
    if (input.touchCount() > 1) mouseSeen_ = false;  // more than one finger: a touch screen
    // Stored in touch frames too, so a position that moved along with a finger is not taken for a
    // mouse once the finger lifts.
    lastMouse_ = m;
    return !mouseSeen_;
}

void StandaloneInputModule::Process(EventSystem& system) {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    bool touches = DecideTouches(*input);
    if (touches != usingTouches_) {
        // Open gestures belong to the old device's pointers, so they are closed before the switch;
        // otherwise a control could stay pressed or hovered.
        ClearAll();
        usingTouches_ = touches;
    }
    if (touches) {
        ProcessTouches(system, *input);
    } else {
        ProcessMouse(system, *input);
    }
}

void StandaloneInputModule::Raycast(EventSystem& system, PointerEventData& p) {
    system.RaycastAll(p, hits_);
    if (hits_.empty()) {
        // Without a hit the previous result has to go, or the pointer would still seem to be over
        // its old object.
        p.pointerCurrentRaycast.Clear();
    } else {
        p.pointerCurrentRaycast = hits_.front();
    }
}

void StandaloneInputModule::Press(EventSystem& system, PointerEventData& p) {
    engine::SceneObject* over = p.pointerCurrentRaycast.object.get();
    // A press starts out as a possible click; Drag withdraws that once the pointer has travelled
    // past the threshold.
    p.eligibleForClick = true;
    p.delta = {0, 0};
    p.dragging = false;
    // Reset before OnInitializePotentialDrag runs below, so a handler can turn the threshold off
    // for this press, as Slider does.
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // Pressing elsewhere drops the selection, unless the press selects something itself.
    if (GetEventHandler<ISelectHandler>(over) != system.selectedObject()) {
        system.SetSelectedObject(nullptr);
    }

    engine::SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // When nothing takes the down, the click handler counts as pressed, so an object that handles
    // only clicks can still get one.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);

    float now = Now();
    // Presses on one object at 1.0 and 1.2 seconds give clickCount 1, then 2. The time runs from
    // press to press, and a slower one or another object starts again at 1.
    if (pressed && pressed == p.lastPress.get() && now - p.clickTime < kDoubleClickSeconds) {
        ++p.clickCount;
    } else {
        p.clickCount = 1;
    }
    p.clickTime = now;
    p.pointerPress = engine::Ref<engine::SceneObject>(pressed);
    p.rawPointerPress = engine::Ref<engine::SceneObject>(over);
    p.pointerDrag = engine::Ref<engine::SceneObject>(GetEventHandler<IDragHandler>(over));
    if (auto* drag = p.pointerDrag.get()) {
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    }
}

// Sends up, then a click or a drop, then end drag. The drag target is reset last, so the drop
// handler can still read from the event what is being dragged.
void StandaloneInputModule::Release(PointerEventData& p) {
    engine::SceneObject* over = p.pointerCurrentRaycast.object.get();
    if (auto* press = p.pointerPress.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    }
    engine::SceneObject* clickTarget = GetEventHandler<IPointerClickHandler>(over);
    // The release must land on the same handler that was pressed; pressing one button and letting
    // go over another clicks neither.
    if (p.pointerPress && p.pointerPress.get() == clickTarget && p.eligibleForClick) {
        Execute<IPointerClickHandler>(clickTarget,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    } else if (p.pointerDrag && p.dragging) {
        ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(p); });
    }
    p.eligibleForClick = false;
    // Kept so the next press can recognise a double click; it must be copied before pointerPress
    // is reset.
    p.lastPress = p.pointerPress;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    if (p.pointerDrag && p.dragging) {
        Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.dragging = false;
    p.pointerDrag.Reset();
}

void StandaloneInputModule::Move(PointerEventData& p, engine::SceneObject* over) {
    HandlePointerExitAndEnter(p, over);
}

void StandaloneInputModule::Drag(EventSystem& system, PointerEventData& p) {
    bool held = p.pointerPress || p.rawPointerPress || p.pointerDrag;
    engine::Vec2 moved = p.position - p.pressPosition;
    float threshold = static_cast<float>(system.pixelDragThreshold);
    // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >=
    // 100 and counts as past.
    bool pastThreshold = moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
    // Comes before the early return, so a long move rules out the click even where nothing can be
    // dragged.
    if (held && p.eligibleForClick && pastThreshold) p.eligibleForClick = false;

    if (!p.pointerDrag || !p.IsPointerMoving()) return;
    if (!p.dragging && (pastThreshold || !p.useDragThreshold)) {
        Execute<IBeginDragHandler>(p.pointerDrag.get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    if (!p.dragging) return;
    // When one object takes both press and drag, as a Slider does, it stays pressed throughout.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
        // The drag took over: the pressed control lets go without a click.
        Execute<IPointerUpHandler>(p.pointerPress.get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
    }
    // The handlers called above may have removed the target, so it is checked again.
    if (p.pointerDrag) {
        Execute<IDragHandler>(p.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(p); });
    }
}

void StandaloneInputModule::ProcessMouse(EventSystem& system, const engine::Input& input) {
    bool created = false;
    PointerEventData& p = GetPointer(kMouseId, created);
    engine::Vec2 pos = input.mousePosition();
    // A new pointer has no earlier position, so its delta is zero rather than a jump from the
    // origin.
    p.delta = created ? engine::Vec2{0, 0} : pos - p.position;
    p.position = pos;
    p.button = InputButton::Left;
    p.scrollDelta = input.mouseScrollDelta();
    Raycast(system, p);
    engine::SceneObject* over = p.pointerCurrentRaycast.object.get();

    // Hover first, so a pointer that arrives and presses in one frame enters before it presses.
    Move(p, over);
    if (input.GetMouseButtonDown(0)) Press(system, p);
    // Down and up can fall in the same frame; pressing first lets such a quick click complete.
    if (input.GetMouseButtonUp(0)) Release(p);
    Drag(system, p);

    if (p.scrollDelta.x != 0 || p.scrollDelta.y != 0) {
        ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(p); });
    }
}

void StandaloneInputModule::ProcessTouches(EventSystem& system, const engine::Input& input) {
    for (const engine::Touch& t : input.touches()) {
        bool created = false;
        PointerEventData* p = &GetPointer(t.fingerId, created);
        p->delta = created ? engine::Vec2{0, 0} : t.position - p->position;
        p->position = t.position;
        p->button = InputButton::Left;
        Raycast(system, *p);
        engine::SceneObject* over = p->pointerCurrentRaycast.object.get();
        bool released =
            t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        if (created && released) {  // came and went while nobody listened
            RemovePointer(t.fingerId);
            continue;
        }
        // A finger first met in the middle of its touch, for example after a switch from the
        // mouse, is pressed as if it had just landed.
        if (t.phase == engine::TouchPhase::Began || created) {
            HandlePointerExitAndEnter(*p, over);
            Press(system, *p);
        }
        if (released) {
            Release(*p);
            // A lifted finger hovers over nothing, so exit follows the release, and its record is
            // dropped.
            HandlePointerExitAndEnter(*p, nullptr);
            RemovePointer(t.fingerId);
            continue;
        }
        Move(*p, over);
        Drag(system, *p);
    }
    // Fingers the input no longer lists (they went while the module was off).
    for (size_t i = 0; i < pointers_.size();) {
        bool listed = false;
        for (const engine::Touch& t : input.touches())
            listed |= t.fingerId == pointers_[i].pointerId;
        if (listed) {
            ++i;
            continue;
        }
        // Taken out of the list before Cancel runs handlers. The index stays put because the next
        // pointer has slid into this slot.
        PointerEventData gone = std::move(pointers_[i]);
        pointers_.erase(pointers_.begin() + static_cast<long>(i));
        Cancel(gone);
    }
}

}  // namespace ui
