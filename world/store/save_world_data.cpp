#include "world/store/save_world_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

char* SaveWorldData::WriteFloat(char* p, float f) {
    if (!std::isfinite(f)) {
        std::memcpy(p, "null", 4);
        return p + 4;
    }
    const bool negative = std::signbit(f);
    const float magnitude = negative ? -f : f;
    // Whole numbers (most positions, turns and mirrors) are their integer and ".0".
    if (magnitude < 16777216.f && magnitude == std::trunc(magnitude)) {
        if (negative) *p++ = '-';
        p = std::to_chars(p, p + 12, static_cast<std::int32_t>(magnitude)).ptr;
        std::memcpy(p, ".0", 2);
        return p + 2;
    }
    // The generic writer reads the float's shortest text as a double and prints that double
    // with the library's digit generator, which is kept: for some floats (28.8 million of the
    // 2^32, most of them tiny) it gives more digits than the shortest, and stored texts keep
    // them. The text has few digits: as an integer times a power of ten that a double holds
    // exactly, one multiplication or division gives the double the text reads as (it rounds
    // once), so the slow text-to-double step is left for values far from 1.
    char text[48];
    char* end = std::to_chars(text, text + sizeof text - 1, magnitude).ptr;
    std::uint64_t digits = 0;
    int k = 0;  // significant digits
    int n = 0;  // the decimal point's place after the first of them
    bool point = false;
    const char* c = text;
    for (; c < end && *c != 'e'; ++c) {
        if (*c == '.') {
            point = true;
        } else if (k == 0 && *c == '0') {
            if (point) --n;  // a zero between the point and the first digit
        } else {
            digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
            ++k;
            if (!point) ++n;
        }
    }
    if (c < end) {
        int e = 0;
        std::from_chars(c + (c[1] == '+' ? 2 : 1), end, e);
        n += e;
    }
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int scale = n - k;  // the text is digits * 10^scale
    double d = 0;
    if (k <= 15 && scale >= 0 && scale <= 22) {
        d = static_cast<double>(digits) * kPowers[scale];
    } else if (k <= 15 && scale < 0 && scale >= -22) {
        d = static_cast<double>(digits) / kPowers[-scale];
    } else {
        *end = '\0';
        d = std::strtod(text, nullptr);
    }
    return nlohmann::detail::to_chars(p, p + 32, negative ? -d : d);
}

namespace {

// A text member: plain names (every sprite name) copied straight; anything to escape, or
// beyond ASCII, takes the library's escaping (and its check of the UTF-8).
void AppendText(std::string& out, const std::string& t) {
    if (!IsPlainText(t)) {
        out += Tavokit::Json(t).dump();
        return;
    }
    out += '"';
    out += t;
    out += '"';
}

// One record's object, {"aid":...,"rz":...}, members in the record's order.
void AppendRecordText(std::string& out, const WorldObjectBase& r) {
    char buf[2 * 24 + 5 * 32 + 96];
    char* p = WriteLiteral(buf, "{\"aid\":");
    p = std::to_chars(p, p + 24, static_cast<long long>(r.aid)).ptr;
    p = WriteLiteral(p, ",\"spr_name\":");
    out.append(buf, p);
    AppendText(out, r.spr_name);
    p = WriteLiteral(buf, ",\"x\":");
    p = SaveWorldData::WriteFloat(p, r.x);
    p = WriteLiteral(p, ",\"y\":");
    p = SaveWorldData::WriteFloat(p, r.y);
    p = WriteLiteral(p, ",\"scale\":");
    p = SaveWorldData::WriteFloat(p, r.scale);
    p = WriteLiteral(p, ",\"ry\":");
    p = SaveWorldData::WriteFloat(p, r.ry);
    p = WriteLiteral(p, ",\"rz\":");
    p = SaveWorldData::WriteFloat(p, r.rz);
    *p++ = '}';
    out.append(buf, p);
}

// Whether two records write the same text. Floats by their bits: 0 and -0 write differently.
bool SameText(const WorldObjectBase& a, const WorldObjectBase& b) {
    // The record as its seven members make it; the writer above names each of them too.
    static_assert(sizeof(WorldObjectBase) == sizeof(std::int64_t) + sizeof(std::string) + 24,
                  "a new member of the record must be written and compared here");
    const float fa[] = {a.x, a.y, a.scale, a.ry, a.rz};
    const float fb[] = {b.x, b.y, b.scale, b.ry, b.rz};
    return a.aid == b.aid && std::memcmp(fa, fb, sizeof fa) == 0 && a.spr_name == b.spr_name;
}

}  // namespace

std::string SaveWorldData::ToText() const {
    // A town is written whole on every change, and a change touches one or two records: each
    // record's text is kept with the values it was written from, and written again only when
    // they differ. The cache follows the records' ids, in the same order.
    size_t size = 96 + wallpaper_back.size();
    auto cached = m_record_texts.begin();
    for (const auto& [wid, r] : worldObjects) {
        while (cached != m_record_texts.end() && cached->first < wid)
            cached = m_record_texts.erase(cached);
        if (cached == m_record_texts.end() || cached->first != wid) {
            cached = m_record_texts.emplace_hint(cached, wid, RecordText{r, {}});
            AppendRecordText(cached->second.text, r);
        } else if (!SameText(cached->second.record, r)) {
            cached->second.record = r;
            cached->second.text.clear();
            AppendRecordText(cached->second.text, r);
        }
        size += cached->second.text.size() + 24;
        ++cached;
    }
    m_record_texts.erase(cached, m_record_texts.end());

    std::string out;
    out.reserve(size);
    out += "{\"worldObjects\":{";
    char key[32];
    bool first = true;
    for (const auto& [wid, entry] : m_record_texts) {
        char* p = key;
        if (!first) *p++ = ',';
        first = false;
        *p++ = '"';
        p = std::to_chars(p, p + 24, static_cast<long long>(wid)).ptr;
        *p++ = '"';
        *p++ = ':';
        out.append(key, p);
        out += entry.text;
    }
    out += "},\"wallpaper_back\":";
    AppendText(out, wallpaper_back);
    out += ",\"CountWorldObject\":";
    char* end = std::to_chars(key, key + 24, static_cast<long long>(m_count_world_object)).ptr;
    out.append(key, end);
    out += '}';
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
