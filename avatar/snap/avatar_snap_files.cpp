// The snapshot files and the sprite cache: used from the avatar scene and the towns alike.
#include <system_error>

#include "avatar/snap/avatar_snap.h"
#include "avatar/snap/snapshot_file.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/folders.h"

avatarsnap::SnapshotSprites& AvatarSnap::resourceCache() {
    return avatarsnap::SnapshotCache::Of(engine::App::Current()).sprites;
}

bool AvatarSnap::SavePNG(std::int64_t aid, const engine::Texture2D& tex) {
    std::optional<std::filesystem::path> folder = avatarsnap::SnapshotFolder();
    if (!folder) {
        engine::LogError("Avatar snapshot not saved: no data folder");
        return false;
    }
    std::vector<std::uint8_t> png = tex.EncodeToPNG();
    if (png.empty()) {
        engine::LogError("Avatar snapshot not saved: the picture could not be encoded");
        return false;
    }
    if (!engine::Folders::EnsureExists(*folder)) return false;  // logged there
    const std::filesystem::path file = *folder / avatarsnap::SnapshotFileName(aid);
    if (!engine::WriteFileAtomic(file, png)) return false;  // logged there, old file kept
    engine::LogInfo("Avatar Save to Snap - " + file.string());
    resourceCache().erase(aid);
    return true;
}

std::shared_ptr<engine::Sprite> AvatarSnap::LoadPNG(std::int64_t aid) {
    if (aid == 0 || !engine::App::TryCurrent()) return nullptr;
    avatarsnap::SnapshotSprites& cache = resourceCache();
    if (auto it = cache.find(aid); it != cache.end()) return it->second;

    std::optional<std::filesystem::path> file = avatarsnap::SnapshotPath(aid);
    if (!file) return nullptr;
    std::optional<engine::RgbaImage> image = avatarsnap::ReadSnapshotImage(*file);
    if (!image) return nullptr;
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::FromImage(*image);
    if (!texture) return nullptr;
    texture->Apply();  // drawn by the towns; the pixels stay readable for their pick test
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, float(texture->width()), float(texture->height())),
        {0.5f, 0.5f}, 100.0f);
    if (sprite) cache[aid] = sprite;
    return sprite;
}

void AvatarSnap::DeletePNG(std::int64_t aid) {
    if (aid == 0) return;
    std::optional<std::filesystem::path> file = avatarsnap::SnapshotPath(aid);
    if (!file) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) return;  // nothing there: cache kept
    if (!std::filesystem::remove(*file, ec)) {
        engine::LogError("Cannot delete " + file->string() + ": " + ec.message());
        return;
    }
    engine::LogInfo("DeletePNG - " + file->string());
    resourceCache().erase(aid);
}
