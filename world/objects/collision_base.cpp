/*
 * Plays short scale tweens on the animation child and keeps the flag that says the object is over
 * the recycle area. Punches and flips kill the running tween, restore unit scale, then stretch one
 * axis and snap back on completion. Entering and leaving tween the whole scale to 0 and back to 1,
 * and the flag turns repeated calls into no-ops. Without a tween system the flag and the mirror
 * turn still change.
 */
#include "world/objects/collision_base.h"

#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "userdata/native_vibration.h"
#include "userdata/save_user_data.h"
#include "world/objects/event_trigger.h"

void CollisionBase::Awake() {
    m_using_collision = false;
    m_is_collision = false;
    m_event_trigger =
        m_rtTrigger ? m_rtTrigger->GetComponentInChildren<EventTrigger>(true) : nullptr;
}

void CollisionBase::ResetAnimation() {
    if (m_rtAnmation) m_rtAnmation->SetLocalScale({1, 1, 1});
}

void CollisionBase::PunchScaleY(float to) {
    engine::Tweens* tweens = engine::Tweens::Current();
    if (!m_rtAnmation) return;
    // Killed before the reset, since a tween still running would write over the unit scale and the
    // punch would start from a half-stretched size.
    if (tweens) tweens->Kill(m_rtAnmation.get());
    ResetAnimation();
    if (!tweens) return;
    tweens->ScaleY(m_rtAnmation.get(), to, kPunchTime)
        .OnComplete([self = engine::Ref<CollisionBase>(this)] {
            // The object may be destroyed within the 0.1 seconds the tween runs, so the reference
            // is tested first.
            if (self) self->ResetAnimation();
        });
}

void CollisionBase::EventPicing() {
    PunchScaleY(1.1f);
}
void CollisionBase::EventPicking() {
    PunchScaleY(1.05f);
}
void CollisionBase::EventClick() {
    PunchScaleY(1.2f);
}

void CollisionBase::EventFlip() {
    if (!m_rtAnmation) return;
    engine::Tweens* tweens = engine::Tweens::Current();
    if (tweens) tweens->Kill(m_rtAnmation.get());
    ResetAnimation();
    // The current angle is the only record of mirroring: 0 turns to 180, and any other angle
    // returns to 0.
    bool mirrored = m_rtAnmation->localEulerAngles().y != 0;
    m_rtAnmation->SetLocalEulerAngles({0, mirrored ? 0.f : 180.f, 0});
    if (!tweens) return;
    tweens->ScaleX(m_rtAnmation.get(), 1.2f, kPunchTime)
        .OnComplete([self = engine::Ref<CollisionBase>(this)] {
            if (self) self->ResetAnimation();
        });
}

void CollisionBase::EventCollsionEnter() {
    if (m_is_collision) return;
    engine::LogInfo("[LOG] EventCollsionEnter");
    m_is_collision = true;
    if (m_rtAnmation) {
        m_rtAnmation->SetLocalScale({1, 1, 1});
        if (engine::Tweens* tweens = engine::Tweens::Current())
            tweens->Scale(m_rtAnmation.get(), 0.f, kPunchTime);
    }
    SaveUserData* user = SaveUserData::Instance();
    if (user && user->m_setting_vibration) NativeVibration::Vibrate(kVibrationMilliseconds);
}

void CollisionBase::EventCollsionExit() {
    if (!m_is_collision) return;
    engine::LogInfo("[LOG] EventCollsionExit");
    m_is_collision = false;
    if (!m_rtAnmation) return;
    if (engine::Tweens* tweens = engine::Tweens::Current())
        tweens->Scale(m_rtAnmation.get(), 1.f, kPunchTime);
}

void CollisionBase::SetCollsionSize(engine::Vec2 size) {
    if (m_rtTrigger) m_rtTrigger->SetLocalScale({size.x, size.y, 0});
}

void CollisionBase::SetCenterPosition(engine::Vec2 pos) {
    if (m_rtRoot) m_rtRoot->SetAnchoredPosition(pos);
}
