// The snapshot files and the sprite cache: used from the avatar scene and the towns alike.
#include <system_error>

#include "avatar/snap/avatar_snap.h"
#include "avatar/snap/snapshot_file.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/png_file_writer.h"
#include "platform/render/renderer.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/folders.h"

avatarsnap::SnapshotSprites& AvatarSnap::resourceCache() {
    return avatarsnap::SnapshotCache::Of(engine::App::Current()).sprites;
}

// The encode and the folder check come before the write, and the cached sprite goes only after the
// new file is in place. Each failure thus returns with the cache untouched, and after a success
// the next LoadPNG misses the cache and reads the new file.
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

namespace {
// Shared by SavePNGLater and LoadPNG, so a picture shown ahead of its write looks the same as one
// read back from the file. At 100 pixels per unit a 200 x 300 texture becomes a sprite of 2 by 3
// units.
std::shared_ptr<engine::Sprite> SnapshotSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, float(texture->width()), float(texture->height())),
        {0.5f, 0.5f}, 100.0f);
}
}  // namespace

// The folder checks come before the cache and the pending count are touched, so giving up there
// leaves the old sprite showing and nothing waiting to be counted down.
void AvatarSnap::SavePNGLater(std::int64_t aid, const std::shared_ptr<engine::Texture2D>& tex) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!tex || !renderer) {
        if (tex) SavePNG(aid, *tex);
        return;
    }
    std::optional<std::filesystem::path> folder = avatarsnap::SnapshotFolder();
    if (!folder) {
        engine::LogError("Avatar snapshot not saved: no data folder");
        return;
    }
    if (!engine::Folders::EnsureExists(*folder)) return;  // logged there
    const std::filesystem::path file = *folder / avatarsnap::SnapshotFileName(aid);

    engine::PngFileWriter::Picture picture;
    picture.width = tex->width();
    picture.height = tex->height();
    // Row 0 of the texture is the bottom of the picture, as the crop scans also take it; with the
    // wrong order the file would be upside down.
    picture.order = engine::RowOrder::BottomFirst;
    const std::vector<engine::Color32>& pixels = tex->pixels32();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    // The bytes are copied, so the write that follows some frames later does not depend on what
    // happens to the texture. At four bytes a pixel, 200 x 300 pixels take 240000 bytes.
    picture.rgba.assign(bytes, bytes + pixels.size() * sizeof(engine::Color32));

    // The towns show the new picture from now on, whether or not the file is there yet.
    avatarsnap::SnapshotCache& cache = avatarsnap::SnapshotCache::Of(engine::App::Current());
    std::shared_ptr<engine::Sprite> sprite = SnapshotSprite(tex);
    if (sprite) {
        cache.sprites[aid] = sprite;
    } else {
        // Without a new sprite the old one must go too, or it would keep hiding the new file from
        // LoadPNG.
        cache.sprites.erase(aid);
    }
    // A count and not a flag, because saves of one avatar can overlap: two saves make it 2, the
    // first result brings it to 1 and the second removes the entry. DeletePNG only asks whether
    // the key is there, so a zero must not stay behind.
    ++cache.pendingWrites[aid];
    // The cache belongs to the App the write was asked in; the writer delivers in its frames.
    engine::App* app = &engine::App::Current();
    renderer->fileWriter().Write(
        file.string(), std::move(picture),
        [app, aid, file, shown = std::weak_ptr<engine::Sprite>(sprite)](bool written) {
            avatarsnap::SnapshotCache& owner = avatarsnap::SnapshotCache::Of(*app);
            if (--owner.pendingWrites[aid] <= 0) owner.pendingWrites.erase(aid);
            if (written) {
                engine::LogInfo("Avatar Save to Snap - " + file.string());
                return;
            }
            engine::LogError("Avatar snapshot not saved: cannot write " + file.string());
            // Only the sprite this write put in the cache is dropped. If a later save has replaced
            // it meanwhile, the pointers differ and the newer picture stays. An expired sprite
            // locks to null, which matches nothing, since null sprites are not stored.
            auto it = owner.sprites.find(aid);
            if (it != owner.sprites.end() && it->second == shown.lock()) owner.sprites.erase(it);
        });
}

std::shared_ptr<engine::Sprite> AvatarSnap::LoadPNG(std::int64_t aid) {
    // The App is tested first because resourceCache() needs a current one.
    if (aid == 0 || !engine::App::TryCurrent()) return nullptr;
    avatarsnap::SnapshotSprites& cache = resourceCache();
    if (auto it = cache.find(aid); it != cache.end()) return it->second;

    std::optional<std::filesystem::path> file = avatarsnap::SnapshotPath(aid);
    if (!file) return nullptr;
    std::optional<engine::RgbaImage> image = avatarsnap::ReadSnapshotImage(*file);
    // Failures are not cached, so a later call looks at the disk again and finds a file that has
    // appeared since.
    if (!image) return nullptr;
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::FromImage(*image);
    if (!texture) return nullptr;
    texture->Apply();  // drawn by the towns; the pixels stay readable for their pick test
    std::shared_ptr<engine::Sprite> sprite = SnapshotSprite(texture);
    if (sprite) cache[aid] = sprite;
    return sprite;
}

void AvatarSnap::DeletePNG(std::int64_t aid) {
    if (aid == 0) return;
    // A snapshot still being written would bring the file back after the delete.
    if (avatarsnap::SnapshotCache::Of(engine::App::Current()).pendingWrites.count(aid)) {
        if (engine::Renderer* renderer = engine::Renderer::Current()) renderer->WaitForFileWrites();
    }
    std::optional<std::filesystem::path> file = avatarsnap::SnapshotPath(aid);
    if (!file) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) return;  // nothing there: cache kept
    // When the removal fails, the return comes before the erase, so file and cached sprite stay
    // together.
    if (!std::filesystem::remove(*file, ec)) {
        engine::LogError("Cannot delete " + file->string() + ": " + ec.message());
        return;
    }
    engine::LogInfo("DeletePNG - " + file->string());
    resourceCache().erase(aid);
}
