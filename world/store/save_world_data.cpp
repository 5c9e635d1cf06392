#include "world/store/save_world_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "avatar/data/save_avatar_data.h"
#include "avatar/defines/defines.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "userdata/i_audio.h"
#include "world/data/world_resources.h"
#include "world/objects/collision_base.h"
#include "world/objects/world_object.h"
#include "world/store/world_object_spawner.h"

namespace {

WorldObjectSpawner* FindSpawner() {
    engine::App* app = engine::App::TryCurrent();
    return app ? app->FindObjectOfType<WorldObjectSpawner>() : nullptr;
}

}  // namespace

void TavoJsonWrite(Tavokit::Json& j, const SaveWorldData& v) {
    using Tavokit::json_detail::WriteMember;
    WriteMember(j, "worldObjects", v.worldObjects);
    WriteMember(j, "wallpaper_back", v.wallpaper_back);
    WriteMember(j, "CountWorldObject", v.m_count_world_object);
}

void TavoJsonRead(const Tavokit::Json& j, SaveWorldData& v) {
    using Tavokit::json_detail::FromJson;
    v.worldObjects.clear();
    v.wallpaper_back.clear();
    v.m_skipped_on_read = 0;
    auto objects = j.find("worldObjects");
    if (objects != j.end() && !objects->is_null()) {
        // Not a map at all: nothing here can be trusted; the table kind keeps the text aside.
        if (!objects->is_object()) throw std::invalid_argument("worldObjects is not an object");
        for (auto it = objects->begin(); it != objects->end(); ++it) {
            std::optional<std::int64_t> wid = SaveWorldData::ParseWid(it.key());
            std::string error;
            if (!wid) {
                error = "the id is not a number";
            } else if (!it.value().is_object()) {
                error = "the record is not an object";
            } else {
                try {
                    WorldObjectBase record;
                    FromJson(it.value(), record);
                    v.worldObjects[*wid] = std::move(record);
                    continue;
                } catch (const std::exception& e) {
                    error = e.what();
                }
            }
            ++v.m_skipped_on_read;
            engine::LogError(
                fmt::format("[ERR] SaveWorldData: left out record \"{}\": {}", it.key(), error));
        }
    }
    auto wallpaper = j.find("wallpaper_back");
    if (wallpaper != j.end() && !wallpaper->is_null()) {
        if (wallpaper->is_string()) {
            v.wallpaper_back = wallpaper->get<std::string>();
        } else {
            ++v.m_skipped_on_read;
            engine::LogError(
                "[ERR] SaveWorldData: wallpaper_back is not a text; the town's own is shown");
        }
    }
    // CountWorldObject is written for readers of the text, never believed: the records count.
}

SaveWorldData* SaveWorldData::LoadText(const std::string& path, const std::string& text) {
    return LoadDataText(path, text);
}

SaveWorldData* SaveWorldData::LoadFile(const std::string& path) {
    SaveWorldData* table = LoadStreamPath(path);
    // Some of the stored text could not be read: keep all of it before a save writes over it.
    if (table && table->m_skipped_on_read > 0) {
        if (std::optional<std::string> text = Tavokit::table_io::ReadStored(path))
            Tavokit::table_io::KeepCorruptAside(path, *text);
    }
    return table;
}

SaveWorldData* SaveWorldData::OpenTownTable(const WorldResources& res) {
    const std::string& key = res.name();
    if (res.m_txt_saveData && !Tavokit::table_io::HasStoredKey(key)) {
        SaveWorldData* table = LoadText(key, res.m_txt_saveData->text());
        if (!table) {
            // The previous town must not stay loaded under this town's key.
            ResetInstance();
            return nullptr;
        }
        Tavokit::table_io::WriteStored(key, "null");
        table->SaveFile();
        engine::LogWarning(fmt::format("[LOG] 최초 월드 데이터 로딩 - {}", key));
        return table;
    }
    SaveWorldData* table = LoadFile(key);
    if (!table) {
        engine::LogError("Failed LoadFile SaveWorldData");
        ResetInstance();
        return nullptr;
    }
    return table;
}

void SaveWorldData::LoadWorldData(const WorldResources* res) {
    const size_t before = worldObjects.size();
    std::vector<WorldObjectBase> records;
    records.reserve(worldObjects.size());
    for (const auto& [wid, record] : worldObjects) records.push_back(record);  // ascending ids
    worldObjects.clear();

    WorldObjectSpawner* spawner = FindSpawner();
    SaveAvatarData* avatars = SaveAvatarData::Instance();
    // A set that was never initialised knows no sprite yet; it cannot judge the stickers.
    const bool judgeStickers = res && res->IsInitialised();
    std::int64_t counter = 0;
    for (const WorldObjectBase& record : records) {
        const std::int64_t wid = counter++;
        worldObjects[wid] = record;
        const WorldObjectBase& r = worldObjects[wid];
        if (!r.IsAvatar()) {
            if (r.spr_name.empty() || (judgeStickers && !res->LoadSprite(r.spr_name))) {
                engine::LogError(fmt::format("Failed LoadSprite - {}", r.spr_name));
                continue;
            }
            if (spawner)
                spawner->CreateWorldObject(wid, r.spr_name, true, r.x, r.y, r.scale, r.ry, r.rz);
        } else if (avatars && avatars->GetAvatarObject(r.aid)) {
            if (spawner)
                spawner->CreateAvatarObject(wid, r.aid, true, r.x, r.y, r.scale, r.ry, r.rz);
        } else {
            worldObjects.erase(wid);
        }
    }
    UpdateCounter();
    if (worldObjects.size() != before) SaveFile();
}

std::int64_t SaveWorldData::GetLastWid() const {
    std::int64_t last = 1;
    for (const auto& [wid, record] : worldObjects) {
        if (wid >= last) last = wid + 1;
    }
    return last;
}

bool SaveWorldData::IsMaxWorldObject() const {
    return m_count_world_object >= Defines::MAX_WORLD_COUNT;
}

void SaveWorldData::AddWorldObject(std::int64_t wid, const std::string& spr_name,
                                   const CollisionBase* obj) {
    WorldObjectBase record = obj ? Capture(*obj) : WorldObjectBase();
    record.aid = 0;
    record.spr_name = spr_name;
    worldObjects[wid] = std::move(record);
}

void SaveWorldData::AddWorldObject(std::int64_t wid, std::int64_t aid, const CollisionBase* obj) {
    WorldObjectBase record = obj ? Capture(*obj) : WorldObjectBase();
    record.aid = aid;
    record.spr_name.clear();
    worldObjects[wid] = std::move(record);
}

void SaveWorldData::SetTransform(const CollisionBase* obj) {
    if (!obj) return;
    if (std::optional<std::int64_t> wid = ParseWid(obj->name())) {
        if (WorldObjectBase* record = GetWorldObject(*wid)) {
            WorldObjectBase now = Capture(*obj);
            record->x = now.x;
            record->y = now.y;
            record->scale = now.scale;
            record->ry = now.ry;
            record->rz = now.rz;
        }
    }
    engine::LogInfo("[LOG] SaveWorldData:SetTransform");
}

void SaveWorldData::SetSorting(CollisionBase* obj) {
    if (!obj) return;
    if (std::optional<std::int64_t> wid = ParseWid(obj->name())) {
        auto it = worldObjects.find(*wid);
        if (it != worldObjects.end()) {
            WorldObjectBase record = std::move(it->second);
            worldObjects.erase(it);
            const std::int64_t top = GetLastWid();
            worldObjects[top] = std::move(record);
            obj->sceneObject()->SetName(WidName(top));
        }
    }
    engine::LogInfo("[LOG] SaveWorldData:SetSorting");
}

bool SaveWorldData::DestroyWorldObject(engine::Transform* tr) {
    if (!tr) return false;
    std::optional<std::int64_t> wid = ParseWid(tr->name());
    if (!wid) {
        engine::LogError(fmt::format("Failed TryParse - {}", tr->name()));
        return false;
    }
    auto it = worldObjects.find(*wid);
    if (it == worldObjects.end()) return false;
    engine::LogInfo(fmt::format("DestroyWorldObject - {}", *wid));
    worldObjects.erase(it);
    engine::Destroy(tr->sceneObject());
    if (iAudio* audio = iAudio::Instance()) audio->Play("obj_destroy");
    return true;
}

void SaveWorldData::DestroyWorldAvatars(std::int64_t aid) {
    std::vector<std::int64_t> doomed;
    for (const auto& [wid, record] : worldObjects) {
        if (record.aid == aid) doomed.push_back(wid);
    }
    WorldObjectSpawner* spawner = FindSpawner();
    for (std::int64_t wid : doomed) {
        worldObjects.erase(wid);
        if (spawner) spawner->DestroyWorldObject(wid);
    }
}

WorldObjectBase* SaveWorldData::GetWorldObject(std::int64_t wid) {
    auto it = worldObjects.find(wid);
    return it == worldObjects.end() ? nullptr : &it->second;
}

void SaveWorldData::UpdateCounter() {
    m_count_world_object = static_cast<std::int32_t>(worldObjects.size());
}

void SaveWorldData::SaveFile() {
    engine::LogInfo("Save WorldData");
    UpdateCounter();
    SaveWorldData* live = Instance();
    if (!live || filename().empty()) return;
    if (live != this) live->UpdateCounter();
    Tavokit::table_io::WriteStored(filename(), live->ToText());
    Tavokit::table_io::Warning("Save Json PlayerPrefab: " + filename());
}

namespace {

// A float as the record writer puts it: the double that the float's shortest text reads as,
// in the JSON library's own layout ("2.0", "0.5", "1e-05", "-0.0"). Whole numbers (most
// turns and mirrors) are written directly; the rest take the library's digit generator, but
// not its slower text-to-double step. `p` has room for 64 characters.
char* WriteFloat(char* p, float f) {
    if (!std::isfinite(f)) {
        std::memcpy(p, "null", 4);
        return p + 4;
    }
    if (f == std::trunc(f) && std::fabs(f) < 16777216.f) {
        if (std::signbit(f)) *p++ = '-';
        p = std::to_chars(p, p + 24, std::llabs(static_cast<long long>(f))).ptr;
        std::memcpy(p, ".0", 2);
        return p + 2;
    }
    char shortest[32];
    char* end = std::to_chars(shortest, shortest + sizeof shortest, f).ptr;
    double d = 0;
    std::from_chars(shortest, end, d);
    return nlohmann::detail::to_chars(p, p + 64, d);
}

template <size_t N>
char* WriteLiteral(char* p, const char (&text)[N]) {
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

bool IsPlainText(const std::string& t) {
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

std::string SaveWorldData::ToText() const {
    using Tavokit::Json;
    // Written into a buffer sized for the worst record, then cut to length: a town is written
    // on every change, so this stays a straight copy of bytes.
    constexpr size_t kRecordRoom = 7 * 64 + 64;
    std::string out;
    auto room = [&](char* p, size_t more) {
        const size_t used = static_cast<size_t>(p - out.data());
        if (used + more > out.size()) out.resize(std::max(out.size() * 2, used + more));
        return out.data() + used;
    };
    // Sprite names are plain: copied straight. Anything to escape, or beyond ASCII, takes the
    // library's escaping (and its check of the UTF-8).
    auto writeText = [&](char* p, const std::string& t) {
        if (!IsPlainText(t)) {
            const std::string escaped = Json(t).dump();
            p = room(p, escaped.size());
            std::memcpy(p, escaped.data(), escaped.size());
            return p + escaped.size();
        }
        p = room(p, t.size() + 2);
        *p++ = '"';
        std::memcpy(p, t.data(), t.size());
        p += t.size();
        *p++ = '"';
        return p;
    };
    out.resize(64 + worldObjects.size() * (kRecordRoom + 32));
    char* p = out.data();
    p = WriteLiteral(p, "{\"worldObjects\":{");
    bool first = true;
    for (const auto& [wid, r] : worldObjects) {
        p = room(p, kRecordRoom);
        if (!first) *p++ = ',';
        first = false;
        *p++ = '"';
        p = std::to_chars(p, p + 24, static_cast<long long>(wid)).ptr;
        p = WriteLiteral(p, "\":{\"aid\":");
        p = std::to_chars(p, p + 24, static_cast<long long>(r.aid)).ptr;
        p = WriteLiteral(p, ",\"spr_name\":");
        p = writeText(p, r.spr_name);
        p = room(p, kRecordRoom);
        p = WriteLiteral(p, ",\"x\":");
        p = WriteFloat(p, r.x);
        p = WriteLiteral(p, ",\"y\":");
        p = WriteFloat(p, r.y);
        p = WriteLiteral(p, ",\"scale\":");
        p = WriteFloat(p, r.scale);
        p = WriteLiteral(p, ",\"ry\":");
        p = WriteFloat(p, r.ry);
        p = WriteLiteral(p, ",\"rz\":");
        p = WriteFloat(p, r.rz);
        *p++ = '}';
    }
    p = room(p, 64);
    p = WriteLiteral(p, "},\"wallpaper_back\":");
    p = writeText(p, wallpaper_back);
    p = room(p, 64);
    p = WriteLiteral(p, ",\"CountWorldObject\":");
    p = std::to_chars(p, p + 24, static_cast<long long>(m_count_world_object)).ptr;
    *p++ = '}';
    out.resize(static_cast<size_t>(p - out.data()));
    return out;
}

void SaveWorldData::ClearFile() {
    engine::LogInfo("ClearFile");
    worldObjects.clear();
    SaveFile();
}

std::optional<std::int64_t> SaveWorldData::ParseWid(const std::string& name) {
    std::int64_t wid = 0;
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(name.data(), end, wid);
    if (name.empty() || ec != std::errc() || p != end) return std::nullopt;
    return wid;
}

std::string SaveWorldData::WidName(std::int64_t wid) {
    return fmt::format("{:04}", wid);
}

WorldObjectBase SaveWorldData::Capture(const CollisionBase& obj) {
    const engine::Transform* t = obj.transform();
    WorldObjectBase record;
    engine::Vec3 p = t->localPosition();
    record.x = p.x;
    record.y = p.y;
    record.scale = t->localScale().x;
    record.rz = t->localEulerAngles().z;
    record.ry = obj.m_rtAnmation ? obj.m_rtAnmation->localEulerAngles().y : 0.f;
    return record;
}
