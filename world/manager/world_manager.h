#pragma once
// The heart of the town screen. It sits on the world scene's main canvas next to the canvas's
// raycaster, keeps the town root under which every placed object lives, and every frame turns
// the primary pointer into picking, selecting, dragging, dropping and recycling. It loads a
// town into the scene, makes the scene objects of placed stickers and avatars from the world
// object template, plays their arrival, and carries out the layer, flip and reset commands.
// Every change is written to the town's table as it happens.
//
// One selected object at most (the control object: outlined, the target of the object
// controls) and one held object at most (the picking object: under the finger from press to
// release). Both are held by Ref, so a destroyed object counts as none.
//
// Positions of placed objects are local positions under the town root, in canvas units; the
// root shares the canvas's frame. Screen points are pixels from the top-left corner.
#include <cstdint>
#include <memory>
#include <string>

#include "kit/singleton.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "world/objects/picking_object_source.h"
#include "world/store/world_object_spawner.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine
namespace ui {
class Canvas;
class GraphicRaycaster;
class RectTransform;
}  // namespace ui
class WorldObject;
class WorldResources;

// What the town screen (above the manager) does for it. The screen's component implements it;
// the manager finds it among the live objects and skips the call when there is none.
class IWorldScreen {
public:
    virtual ~IWorldScreen() = default;
    // Before the manager's first frame: start the town menu, which loads the remembered town.
    virtual void StartTownMenu() = 0;
    // Every frame, right after the manager's input: recompute the screen mode.
    virtual void UpdateScreenMode() = 0;
    // Back to the plain town view (a placed avatar arrives there).
    virtual void SetWorldMode() = 0;
};

// The object panel's scale control, which the mouse wheel drives the way a finger drives the
// slider: through the slider's limits, then stored as when the finger is lifted. Implemented
// by the scale control; only a live (shown) one is asked.
class IWorldScaleControl {
public:
    virtual ~IWorldScaleControl() = default;
    // Turns the scale by `notches` wheel notches (up is bigger) and stores the result.
    virtual void WheelScale(float notches) = 0;
};

class WorldManager : public Tavokit::Singleton<WorldManager>,
                     public WorldObjectSpawner,
                     public PickingObjectSource {
public:
    static constexpr const char* kWorldObjectTemplate = "prefabs/prefab_WorldObject";
    static constexpr const char* kLayerDefault = "Default";
    static constexpr const char* kLayerUI = "UI";

    // Configured fields (scene settings).
    // The town shown at start, until a load replaces it; may be none.
    std::shared_ptr<WorldResources> m_world_res;
    // The template every placed object is made from.
    std::string m_world_object_template = kWorldObjectTemplate;
    // The town root: its children are exactly the placed objects, named by id.
    engine::Ref<ui::RectTransform> m_root;
    engine::Ease tween_sticker_move = engine::Ease::OutBounce;
    engine::Ease tween_sticker_scale = engine::Ease::InCubic;
    float tween_sticker_move_time = 1.6f;
    float tween_sticker_scale_time = 0.5f;
    float tween_sticker_scale_delay = 0.f;

    // Taken at the creation step from the same scene object.
    engine::Ref<ui::Canvas> m_mainCanvas;
    engine::Ref<ui::GraphicRaycaster> m_raycaster;

    // Scale of newly placed avatars, from the current town's set.
    float m_avatar_scale_factor = 1.f;

    ui::Canvas* MainCanvas() const { return m_mainCanvas.get(); }
    WorldObject* CurPickingObject() const override;
    WorldObject* CurControlObject() const;
    // The screen position of the first touch; (0, 0, 0) when there is no touch.
    static engine::Vec3 MousePosition();
    // True during a frame in which an object is held down.
    bool IsDraggingObject() const { return m_is_dragging_object; }
    void SetIsDraggingObject(bool v) { m_is_dragging_object = v; }
    // The current town's set; null before the first load.
    const std::shared_ptr<WorldResources>& CurWorldResources() const { return m_world_res; }

    // Loads the town of `res` into the scene: its table, wallpaper and placed objects. False
    // when `res` is none or its table cannot be opened.
    bool ReLoadWorld(std::shared_ptr<WorldResources> res);

    // A sticker object named `wid` under the town root, drawn on top. `bLoad`: as stored;
    // otherwise as a fresh arrival. Null (nothing made) for an empty name.
    WorldObject* CreateWorldObject(std::int64_t wid, const std::string& spr_name, bool bLoad,
                                   float x = 0, float y = 0, float scale = 1, float ry = 0,
                                   float rz = 0) override;
    // The same for saved avatar `aid` (its snapshot as picture); null for aid 0.
    WorldObject* CreateAvatarObject(std::int64_t wid, std::int64_t aid, bool bLoad, float x = 0,
                                    float y = 0, float scale = 1, float ry = 0,
                                    float rz = 0) override;
    // Places saved avatar `aid` in the town, selected, with its arrival.
    static void DoSpawnAvatar(std::int64_t aid);
    // Places sticker `spr_name` of the current town as the sticker menu does: refused with the
    // "FAILED" box when the town is full; stored, arriving and selected. Null when refused.
    WorldObject* DoSpawnSticker(const std::string& spr_name);
    // The arrival: up from below the screen to its centre, shrinking from 1.4 to 1.
    void EventSticker(engine::SceneObject* go);
    // Destroys the town root's child named with `wid` ("{0:D4}"), if there is one.
    void DestroyWorldObject(std::int64_t wid) override;

    void SetControlObject(WorldObject* target);
    void ReleaseControlObject();
    // Brings the control object to the front (top id) and stores it.
    void OnSetLayer();
    // Mirrors the control object and stores it.
    void DoFlip();
    // Asks for confirmation, then empties the town (the wallpaper stays).
    void ClearAll();
    // What a drop on the recycle area does: the record and the object go, the town is stored,
    // the selection is cleared. The Delete key takes the same way.
    void RecycleObject(WorldObject* target);
    // Stores `target`'s transform in the town table and saves it (nothing without a table).
    void SaveObjectTransform(WorldObject* target);

    // Canvas-local point of screen point `pos` minus `target`'s local position; (0, 0) when
    // `target` is none or the point cannot be projected.
    engine::Vec2 PickOffset(WorldObject* target, engine::Vec3 pos) const;
    // Canvas-local point of `pos`; (0, 0) when it cannot be projected.
    engine::Vec2 ScreenToLocalPosition(engine::Vec3 pos) const;
    // Puts `target` so that the canvas-local point of `pos` minus `offset` is its local position.
    void MoveObject(WorldObject* target, engine::Vec3 pos, engine::Vec2 offset);
    // The pickable placed object under screen point `pos` (its picture opaque there), or none.
    WorldObject* getPickingWorldObject(engine::Vec3 pos) const;

    // The per-frame input step (public so tools and tests can reason about one frame).
    void UpdateInput();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Canvas-local point of a screen point; false when it cannot be projected.
    bool ProjectToCanvas(engine::Vec3 pos, engine::Vec2& out) const;
    // Template instance named `wid`, last under the root; null without a template or root.
    WorldObject* MakeObject(std::int64_t wid);
    void PlaceObject(WorldObject* obj, bool bLoad, bool avatar, float x, float y, float scale,
                     float ry, float rz);
    // Shows `spr` on `obj` and makes it pickable.
    void GivePicture(WorldObject* obj, const std::shared_ptr<engine::Sprite>& spr);
    void DestroyAllObjects();
    // The desktop extras: wheel scales and Delete recycles the selected object.
    void UpdateDesktopKeys();

    engine::Ref<WorldObject> m_cur_control_object;
    engine::Ref<WorldObject> m_picking_object;
    engine::Vec2 m_picking_offset;
    engine::Vec3 m_old_picking_position;
    bool m_is_dragging_object = false;
};
