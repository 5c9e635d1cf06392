#pragma once
// The loaded town's table: every placed object by its id (wid) and the chosen wallpaper,
// stored in the preference store under the town's resource-set name ("res_world_001"). One
// town is loaded at a time, and it is the table's Instance. Ids order the drawing: the highest
// is on top, and a placed object's scene object is named with its id ("0007").
//
// Reading a stored table is forgiving where the player's data can be saved: a record that
// cannot be read (a member of the wrong kind, an id that is no number) is left out and the
// rest is kept, a wallpaper name that is no text is forgotten; in both cases the whole stored
// text is kept aside (under "<key>.corrupt") before anything is written over it. A text that
// is no table at all is kept aside the same way and the town opens empty.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "kit/json_table.h"
#include "world/store/world_object_base.h"

namespace engine {
class Transform;
}
class CollisionBase;
class WorldResources;

class SaveWorldData : public Tavokit::JsonTable_SaveUserPath<SaveWorldData> {
public:
    std::map<std::int64_t, WorldObjectBase> worldObjects;
    // Empty: the town's own wallpaper.
    std::string wallpaper_back;

    // Written with the table; what is read back is ignored (the records are counted instead).
    std::int32_t CountWorldObject() const { return m_count_world_object; }

    friend void TavoJsonWrite(Tavokit::Json& j, const SaveWorldData& v);
    friend void TavoJsonRead(const Tavokit::Json& j, SaveWorldData& v);

    // Opens a town from its default text, remembering `path` as its key; null for an empty text.
    static SaveWorldData* LoadText(const std::string& path, const std::string& text);
    // Opens a town from the store; an empty table when nothing usable is stored.
    static SaveWorldData* LoadFile(const std::string& path);
    // Opens the town of `res`: its default data on the first visit (written back at once, so
    // it is used once per device), else what is stored. Null when it cannot be opened; nothing
    // is loaded then, so nothing can be saved under the wrong town's key.
    static SaveWorldData* OpenTownTable(const WorldResources& res);

    // Renumbers the records 0, 1, 2... in id order and asks the world manager for their scene
    // objects; drops records of avatars that were deleted (and then saves). A sticker the
    // town's set does not have is logged and gets no scene object, but its record stays, so it
    // returns if the set gets the sticker back. `res` may be null: then every sticker is asked
    // for.
    void LoadWorldData(const WorldResources* res);

    // The id above every present one, at least 1.
    std::int64_t GetLastWid() const;
    bool IsMaxWorldObject() const;
    void AddWorldObject(std::int64_t wid, const std::string& spr_name, const CollisionBase* obj);
    void AddWorldObject(std::int64_t wid, std::int64_t aid, const CollisionBase* obj);
    // Copies the object's transform into its record. Not saved here.
    void SetTransform(const CollisionBase* obj);
    // Gives the object the top id and renames its scene object. Not saved here.
    void SetSorting(CollisionBase* obj);
    // Removes the record and destroys the scene object; false when `tr` names no record.
    bool DestroyWorldObject(engine::Transform* tr);
    // Removes every record of avatar `aid` from this town and their scene objects.
    void DestroyWorldAvatars(std::int64_t aid);
    WorldObjectBase* GetWorldObject(std::int64_t wid);
    void SaveFile();
    // The table's stored text, written straight from the records: the same bytes as the
    // generic record writer gives (compact, members in order, shortest floats), at a small
    // part of its cost, since a town is written on every change. Each record's text is kept
    // and written again only when the record changed.
    std::string ToText() const;
    // One float of that text at `p` (room for 32 characters), byte for byte as the generic
    // writer puts it: the float's shortest text read as a double, printed in the JSON
    // library's digits and layout ("2.0", "0.5", "1e-05", "-0.0"; "null" for what is not
    // finite). Returns the end.
    static char* WriteFloat(char* p, float f);
    // Empties the town; the wallpaper stays.
    void ClearFile();

    // The id a scene object's name carries; none when the name is not one.
    static std::optional<std::int64_t> ParseWid(const std::string& name);
    static std::string WidName(std::int64_t wid);
    // The record of `obj`'s current transform.
    static WorldObjectBase Capture(const CollisionBase& obj);

    // How many stored records the last read had to leave out (or fields it forgot).
    int skippedOnRead() const { return m_skipped_on_read; }

protected:
    void UpdateCounter();

private:
    std::int32_t m_count_world_object = 0;
    int m_skipped_on_read = 0;
    // Each record's text as last written, with the values it was written from (ToText).
    struct RecordText {
        WorldObjectBase record;
        std::string text;
    };
    mutable std::map<std::int64_t, RecordText> m_record_texts;
};
