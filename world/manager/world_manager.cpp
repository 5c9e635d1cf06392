/*
 * Runs the town scene from one component. Both spawn calls follow one path: an id from the table,
 * an object from the template, a record and a save, then the arrival and the selection. Input
 * works across frames: a press fixes the held object and its offset, the following frames move it,
 * and the first frame without the button stores or recycles it. The held and selected objects are
 * the state that input, the desktop keys and the commands share. Table, screen, audio and tweens
 * are looked up at each use, and a missing one skips its step.
 */
#include "world/manager/world_manager.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "avatar/snap/avatar_snap.h"
#include "kit/camera_fade.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"
#include "world/data/world_resources.h"
#include "world/objects/picking_world_object.h"
#include "world/objects/world_object.h"
#include "world/pick/world_pick.h"
#include "world/store/save_world_data.h"
#include "world/wallpaper/wall_paper_manager.h"

namespace {

// Searches anew on each call and keeps no pointer, so a screen component that comes or goes
// between frames is handled. Null when no app is running.
template <class T>
T* FindLive() {
    engine::App* app = engine::App::TryCurrent();
    return app ? app->FindObjectOfType<T>() : nullptr;
}

void PlaySound(const char* clip) {
    if (iAudio* audio = iAudio::Instance()) audio->Play(clip);
}

constexpr float kArrivalStartScale = 1.4f;
constexpr float kClearFlashSeconds = 0.1f;
constexpr const char* kLimitTitle = "FAILED";
constexpr const char* kLimitText = "The limit has been exceeded!";

}  // namespace

// --- life --------------------------------------------------------------------------------

void WorldManager::Awake() {
    Singleton<WorldManager>::Awake();
    m_mainCanvas = GetComponent<ui::Canvas>();
    m_raycaster = GetComponent<ui::GraphicRaycaster>();
    // A mirrored object is turned half way round about y: its hit-test image faces away from
    // the view, and must still be found.
    if (m_raycaster) m_raycaster->ignoreReversedGraphics = false;
}

void WorldManager::Start() {
    if (IWorldScreen* screen = FindLive<IWorldScreen>()) screen->StartTownMenu();
}

void WorldManager::Update() {
    // Input goes first, so the desktop keys and the screen mode work from this frame's selection
    // and held object, not the previous frame's.
    UpdateInput();
    UpdateDesktopKeys();
    if (IWorldScreen* screen = FindLive<IWorldScreen>()) screen->UpdateScreenMode();
}

void WorldManager::OnDestroy() {
    if (m_world_res) {
        // The set is a shared asset that others may still hold, so releasing the pointer alone
        // might leave its lookups in memory; they are dropped explicitly.
        m_world_res->Clear();
        m_world_res.reset();
    }
}

WorldObject* WorldManager::CurPickingObject() const {
    return m_picking_object.get();
}

WorldObject* WorldManager::CurControlObject() const {
    return m_cur_control_object.get();
}

engine::Vec3 WorldManager::MousePosition() {
    engine::Input* input = engine::Input::Current();
    // No touch gives the same value as a touch in the top-left corner, so a caller that must tell
    // them apart has to check the button or touch state itself.
    if (!input || input->touchCount() == 0) return {0, 0, 0};
    engine::Vec2 p = input->GetTouch(0).position;
    return {p.x, p.y, 0};
}

// --- loading -----------------------------------------------------------------------------

bool WorldManager::ReLoadWorld(std::shared_ptr<WorldResources> res) {
    if (!res) return false;
    // CreateWorldObject looks its sprites up in m_world_res, so the new set has to be in place
    // before any object of the new town is made.
    m_world_res = std::move(res);
    DestroyAllObjects();

    SaveWorldData* table = SaveWorldData::OpenTownTable(*m_world_res);
    if (!table) return false;

    WallPaperManager* wallpaper = WallPaperManager::Instance();
    // A wallpaper that fails to load is logged and the load goes on, so the placed objects still
    // appear.
    if (!wallpaper || !wallpaper->LoadWallPaperBack(*m_world_res, table->wallpaper_back))
        engine::LogError("Faild LoadWallPaperBack");

    m_avatar_scale_factor = m_world_res->GetAvatarScaleFactor();
    table->LoadWorldData(m_world_res.get());

    // The music is left alone when it is already playing, so moving from one town to another does
    // not restart it.
    if (iAudio* audio = iAudio::Instance(); audio && !audio->IsPlaying("bgm_game")) {
        audio->StopMusic();
        audio->PlayMusic("bgm_game");
    }
    return true;
}

WorldObject* WorldManager::MakeObject(std::int64_t wid) {
    if (!m_root) return nullptr;
    engine::SceneObject* go = nullptr;
    {
        engine::BuildScope scope;
        go = engine::Instantiate(m_world_object_template, m_root->sceneObject());
    }
    WorldObject* obj = go ? go->GetComponent<WorldObject>() : nullptr;
    if (!obj) {
        engine::LogError(fmt::format("[ERR] WorldManager: no world object in template \"{}\"",
                                     m_world_object_template));
        // The root's children are taken to be placed objects, so an instance without the component
        // must not stay there.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    // The name is the link between record and scene object: DestroyWorldObject finds the child by
    // it.
    go->SetName(SaveWorldData::WidName(wid));
    return obj;
}

// A loaded object gets its stored values; a fresh one ignores them and starts upright at the
// origin. With a town factor of 0.8, a fresh avatar is scaled to 0.8 and a fresh sticker to 1. The
// turn about y goes to the animation child and the turn about z to the object itself, so mirroring
// and tilting stay separate.
void WorldManager::PlaceObject(WorldObject* obj, bool bLoad, bool avatar, float x, float y,
                               float scale, float ry, float rz) {
    engine::Transform* t = obj->transform();
    if (bLoad) {
        if (obj->m_rtAnmation) obj->m_rtAnmation->SetLocalEulerAngles({0, ry, 0});
        t->SetLocalPosition({x, y, 0});
        t->SetLocalScale({scale, scale, 1});
        t->SetLocalEulerAngles({0, 0, rz});
    } else {
        if (obj->m_rtAnmation) obj->m_rtAnmation->SetLocalEulerAngles({0, 0, 0});
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalEulerAngles({0, 0, 0});
        const float s = avatar ? m_avatar_scale_factor : 1.f;
        t->SetLocalScale({s, s, 1});
    }
    // Last sibling is drawn on top, so objects made one after another stack in the order of their
    // creation.
    t->SetAsLastSibling();
}

void WorldManager::GivePicture(WorldObject* obj, const std::shared_ptr<engine::Sprite>& spr) {
    obj->SetUsingCollision(true);
    obj->InitObject(spr);
    // The root and the animation child take the picture's size, so the object has the
    // picture's extent on screen (scripts tap its centre, the dump shows where it is).
    if (ui::RectTransform* picture = obj->m_rt_img.get()) {
        const engine::Vec2 size = picture->sizeDelta();
        if (obj->m_rtRoot) obj->m_rtRoot->SetSizeDelta(size);
        if (obj->m_rtAnmation) obj->m_rtAnmation->SetSizeDelta(size);
    }
}

WorldObject* WorldManager::CreateWorldObject(std::int64_t wid, const std::string& spr_name,
                                             bool bLoad, float x, float y, float scale, float ry,
                                             float rz) {
    if (spr_name.empty()) return nullptr;
    WorldObject* obj = MakeObject(wid);
    if (!obj) return nullptr;
    PlaceObject(obj, bLoad, false, x, y, scale, ry, rz);
    std::shared_ptr<engine::Sprite> spr = m_world_res ? m_world_res->LoadSprite(spr_name) : nullptr;
    // A missing picture still returns the object, just without one. Null from here means that no
    // object was made, so callers must not take a non-null result as proof of a picture.
    if (!spr) {
        engine::LogError(fmt::format("Failed LoadSprite - {}", spr_name));
        return obj;
    }
    GivePicture(obj, spr);
    return obj;
}

WorldObject* WorldManager::CreateAvatarObject(std::int64_t wid, std::int64_t aid, bool bLoad,
                                              float x, float y, float scale, float ry, float rz) {
    if (aid == 0) return nullptr;
    WorldObject* obj = MakeObject(wid);
    if (!obj) return nullptr;
    PlaceObject(obj, bLoad, true, x, y, scale, ry, rz);
    // The picture is the avatar's saved snapshot, found by its id, so unlike a sticker it does not
    // depend on the town's resource set.
    std::shared_ptr<engine::Sprite> spr = AvatarSnap::LoadPNG(aid);
    if (!spr) {
        engine::LogError(fmt::format("Failed LoadSprite - {}", aid));
        return obj;
    }
    GivePicture(obj, spr);
    return obj;
}

void WorldManager::DestroyWorldObject(std::int64_t wid) {
    if (!m_root) return;
    const std::string name = SaveWorldData::WidName(wid);
    for (size_t i = 0; i < m_root->childCount(); ++i) {
        engine::Transform* child = m_root->GetChild(i);
        // A destroyed child can still be listed under the root, so it is passed over; otherwise it
        // could hide a live object with the same name. For wid 7 the name searched is "0007".
        if (child->name() == name && !child->sceneObject()->IsDestroyed()) {
            engine::Destroy(child->sceneObject());
            return;
        }
    }
}

void WorldManager::DestroyAllObjects() {
    if (!m_root) return;
    for (size_t i = 0; i < m_root->childCount(); ++i)
        engine::Destroy(m_root->GetChild(i)->sceneObject());
}

// --- placing -----------------------------------------------------------------------------

void WorldManager::DoSpawnAvatar(std::int64_t aid) {
    WorldManager* self = Instance();
    SaveWorldData* table = SaveWorldData::Instance();
    if (!self || !table) return;
    // The limit is checked before the screen mode changes, so a refused avatar leaves the player's
    // current screen as it was.
    if (table->IsMaxWorldObject()) {
        Tavokit::TavoMessageBox::Show(Tavokit::TavoMessageBox::ButtonType::OK, kLimitTitle,
                                      kLimitText, nullptr);
        return;
    }
    if (IWorldScreen* screen = FindLive<IWorldScreen>()) screen->SetWorldMode();
    const std::int64_t wid = table->GetLastWid();
    WorldObject* obj = self->CreateAvatarObject(wid, aid, false);
    // The object is made before its record, so a failed creation leaves nothing in the table.
    if (!obj) return;
    table->AddWorldObject(wid, aid, obj);
    table->SaveFile();
    self->EventSticker(obj->sceneObject());
    self->SetControlObject(obj);
    userdata::SendActionEvent({"Spawn", "Avatar"});
}

WorldObject* WorldManager::DoSpawnSticker(const std::string& spr_name) {
    SaveWorldData* table = SaveWorldData::Instance();
    if (!table || spr_name.empty()) return nullptr;
    if (table->IsMaxWorldObject()) {
        Tavokit::TavoMessageBox::Show(Tavokit::TavoMessageBox::ButtonType::OK, kLimitTitle,
                                      kLimitText, nullptr);
        return nullptr;
    }
    const std::int64_t wid = table->GetLastWid();
    WorldObject* obj = CreateWorldObject(wid, spr_name, false);
    if (!obj) return nullptr;
    table->AddWorldObject(wid, spr_name, obj);
    // Saved before EventSticker runs, because the arrival moves the object to its starting point
    // below the screen, and that must not be what the save sees.
    table->SaveFile();
    EventSticker(obj->sceneObject());
    SetControlObject(obj);
    return obj;
}

void WorldManager::EventSticker(engine::SceneObject* go) {
    if (!go || !go->GetComponent<CollisionBase>()) return;
    auto* collision = go->GetComponent<CollisionBase>();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Screen points count from the top: one screen height below the bottom edge is 2h.
    engine::Vec2 start, end;
    // On a 1920x1080 screen the start is pixel (960, 2160) and the end (960, 540). A point that
    // cannot be projected falls back to the root's origin.
    if (!ProjectToCanvas({w * 0.5f, h * 2.f, 0}, start)) start = {};
    if (!ProjectToCanvas({w * 0.5f, h * 0.5f, 0}, end)) end = {};
    engine::Transform* t = go->transform();
    // Placed at its destination first: without a tween system the method returns early and the
    // object is already where it belongs.
    t->SetLocalPosition({end.x, end.y, 0});

    engine::Tweens* tweens = engine::Tweens::Current();
    // The shrink runs on the animation child and the move on the object itself, so the arrival
    // never disturbs the object's own scale, which holds its size in the town.
    if (collision->m_rtAnmation) {
        collision->m_rtAnmation->SetLocalScale({kArrivalStartScale, kArrivalStartScale, 1});
        if (tweens)
            tweens->Scale(collision->m_rtAnmation.get(), 1.f, tween_sticker_scale_time)
                .SetEase(tween_sticker_scale)
                .SetDelay(tween_sticker_scale_delay);
    }
    if (!tweens) return;
    t->SetLocalPosition({start.x, start.y, 0});
    tweens->LocalMove(t, {end.x, end.y, 0}, tween_sticker_move_time)
        .SetEase(tween_sticker_move)
        .OnComplete([] { PlaySound("obj_landing"); });
}

// --- selection and commands --------------------------------------------------------------

void WorldManager::SetControlObject(WorldObject* target) {
    // Releasing first keeps the outline on one object at most. Passing null just clears the
    // selection, and selecting the same object again hides its outline and shows it once more.
    ReleaseControlObject();
    m_cur_control_object = target;
    if (target) target->ShowOutline();
}

void WorldManager::ReleaseControlObject() {
    // A destroyed object reads as null through the Ref, so its outline is not touched, but the
    // reference is still reset.
    if (WorldObject* cur = m_cur_control_object.get()) cur->HideOutline();
    m_cur_control_object = nullptr;
}

void WorldManager::OnSetLayer() {
    WorldObject* cur = m_cur_control_object.get();
    if (!cur) return;
    userdata::SendActionEvent({"Picking", "Layer"});
    cur->transform()->SetAsLastSibling();
    cur->EventPicing();
    // The scene order has already changed by now; without a table the object still comes to the
    // front, but nothing is stored.
    if (SaveWorldData* table = SaveWorldData::Instance()) {
        table->SetSorting(cur);
        table->SaveFile();
    }
    PlaySound("obj_picking");
}

void WorldManager::DoFlip() {
    WorldObject* cur = m_cur_control_object.get();
    if (!cur) return;
    userdata::SendActionEvent({"Picking", "Flip"});
    cur->EventFlip();
    if (SaveWorldData* table = SaveWorldData::Instance()) {
        table->SetTransform(cur);
        table->SaveFile();
    }
    PlaySound("obj_flip");
}

void WorldManager::ClearAll() {
    Tavokit::TavoMessageBox::Show(
        Tavokit::TavoMessageBox::ButtonType::OKCancel, "CONFIRM",
        "Are you sure you want to delete all?",
        [self = engine::Ref<WorldManager>(this)](Tavokit::TavoMessageBox::ClickResult result) {
            if (result != Tavokit::TavoMessageBox::ClickResult::OK || !self) return;
            userdata::SendActionEvent({"ClearAll"});
            self->StartRoutine(
                Tavokit::CameraFade::Flash(engine::Color{1, 1, 1, 1}, kClearFlashSeconds));
            // The stored records are cleared as well as the scene objects; destroying the objects
            // alone would bring them back at the next load.
            if (SaveWorldData* table = SaveWorldData::Instance()) table->ClearFile();
            self->DestroyAllObjects();
        });
}

void WorldManager::RecycleObject(WorldObject* target) {
    if (!target) return;
    userdata::SendActionEvent({"Picking", "Destroy"});
    if (SaveWorldData* table = SaveWorldData::Instance()) {
        // Removal is asked of the table, which is given the object's transform; nothing is
        // destroyed directly here. The record goes before the save, so the file no longer holds
        // it.
        table->DestroyWorldObject(target->transform());
        table->SaveFile();
    }
    ReleaseControlObject();
}

void WorldManager::SaveObjectTransform(WorldObject* target) {
    if (!target) return;
    if (SaveWorldData* table = SaveWorldData::Instance()) {
        table->SetTransform(target);
        table->SaveFile();
    }
}

// --- coordinates and picking -------------------------------------------------------------

bool WorldManager::ProjectToCanvas(engine::Vec3 pos, engine::Vec2& out) const {
    if (!m_mainCanvas) return false;
    auto* rect = ui::RectOf(m_mainCanvas.get());
    if (!rect) return false;
    return ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, {pos.x, pos.y}, m_mainCanvas->eventCamera(), out);
}

engine::Vec2 WorldManager::ScreenToLocalPosition(engine::Vec3 pos) const {
    engine::Vec2 local;
    return ProjectToCanvas(pos, local) ? local : engine::Vec2{};
}

// Keeps the grabbed spot under the finger. Pressing at canvas point (120, 80) on an object at
// (100, 50) gives (20, 30); when the finger reaches (220, 80), MoveObject puts the object at (200,
// 50). With no offset the object would jump to the finger at the first touch.
engine::Vec2 WorldManager::PickOffset(WorldObject* target, engine::Vec3 pos) const {
    engine::Vec2 local;
    if (!target || !ProjectToCanvas(pos, local)) return {};
    engine::Vec3 p = target->transform()->localPosition();
    return {local.x - p.x, local.y - p.y};
}

void WorldManager::MoveObject(WorldObject* target, engine::Vec3 pos, engine::Vec2 offset) {
    engine::Vec2 local;
    // A point that cannot be projected leaves the object where it was, so a drag pauses there and
    // does not jump to the origin.
    if (!target || !ProjectToCanvas(pos, local)) return;
    target->transform()->SetLocalPosition({local.x - offset.x, local.y - offset.y, 0});
}

WorldObject* WorldManager::getPickingWorldObject(engine::Vec3 pos) const {
    engine::SceneObject* hit = WorldPick::RaycastWorldObject({pos.x, pos.y}, kLayerDefault);
    if (!hit) return nullptr;
    auto* picking = hit->GetComponent<PickingWorldObject>();
    WorldObject* owner = picking ? picking->m_world_obj.get() : nullptr;
    // The hit belongs to the picking part, which leads to its owner. An owner with collision
    // switched off gives none, and no object behind it is tried; GivePicture is what switches it
    // on.
    return owner && owner->UsingCollision() ? owner : nullptr;
}

// --- input -------------------------------------------------------------------------------

void WorldManager::UpdateInput() {
    // Cleared every frame and set again below while the button holds an object, so the flag cannot
    // stay on after a release or a lost object.
    m_is_dragging_object = false;
    engine::Input* input = engine::Input::Current();
    if (!input) return;

    if (input->GetMouseButtonDown(0)) {
        const engine::Vec3 mouse = MousePosition();
        m_picking_object = getPickingWorldObject(mouse);
        if (WorldObject* obj = m_picking_object.get()) {
            // Remembered for the release, which compares against it to tell a drag from a tap.
            m_old_picking_position = obj->transform()->position();
            // An arrival still on its way stops where it is.
            if (engine::Tweens* tweens = engine::Tweens::Current()) tweens->Kill(obj->transform());
            obj->ResetAnimation();
            // Measured after the arrival has been stopped, so the offset fits the place where the
            // object actually rests.
            m_picking_offset = PickOffset(obj, mouse);
            // Pressing the object that is already selected neither raises it nor plays the sound
            // again. The new sorting is not saved here; the save at the release writes it.
            if (obj != m_cur_control_object.get()) {
                obj->transform()->SetAsLastSibling();
                if (SaveWorldData* table = SaveWorldData::Instance()) table->SetSorting(obj);
                obj->EventPicing();
                PlaySound("obj_picking");
            }
            SetControlObject(obj);
        } else if (!WorldPick::RaycastGamedObject({mouse.x, mouse.y}, kLayerUI)) {
            // Reached when the press hit neither an object nor a screen control. A press on a
            // control keeps the selection, since the object commands need their target.
            ReleaseControlObject();
        }
    }

    // Read again through the Ref, so an object destroyed during the drag ends the handling here.
    WorldObject* held = m_picking_object.get();
    if (!held) return;

    if (input->GetMouseButton(0)) {
        m_is_dragging_object = true;
        MoveObject(held, MousePosition(), m_picking_offset);
        return;
    }

    // The button is up, so this is the drop. RecycleObject saves the table itself, which is why
    // the other branch has its own save.
    if (held->IsCollision()) {
        RecycleObject(held);
    } else if (SaveWorldData* table = SaveWorldData::Instance()) {
        // A tap leaves the stored transform untouched, but the save still runs because the press
        // may have changed the sorting.
        if (held->transform()->position() != m_old_picking_position) table->SetTransform(held);
        table->SaveFile();
    }
    m_picking_object = nullptr;
}

void WorldManager::UpdateDesktopKeys() {
    WorldObject* cur = m_cur_control_object.get();
    engine::Input* input = engine::Input::Current();
    // Only with an object selected and not held (a drag owns the object until it is dropped),
    // and not while a question waits for its answer.
    if (!cur || !input || m_picking_object || Tavokit::TavoMessageBox::IsShow()) return;
    if (input->GetKeyDown(engine::KeyCode::Delete)) {
        RecycleObject(cur);
        // The selection has just been cleared, so the wheel must not act in the same frame.
        return;
    }
    const float notches = input->mouseScrollDelta().y;
    if (notches == 0) return;
    // A wheel over a screen control is that control's (the sticker panel scrolls).
    const engine::Vec2 at = input->mousePosition();
    if (WorldPick::RaycastGamedObject(at, kLayerUI)) return;
    if (IWorldScaleControl* scale = FindLive<IWorldScaleControl>()) scale->WheelScale(notches);
}
