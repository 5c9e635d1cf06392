#pragma once
// The avatar scene in miniature, headless: the generated resources in a real catalogue, the
// avatar camera clearing to transparent, a camera canvas holding the game's avatar template,
// and the snapshot component. Avatars are built from records exactly as the editor builds them
// and cropped by the snapshot's own crop.
#include <filesystem>
#include <memory>
#include <string>

#include "avatar/assembly/avatar_object.h"
#include "avatar/data/avatar_object_base.h"
#include "avatar/data/avatar_resources.h"
#include "platform/core/app.h"
#include "platform/render/texture2d.h"

class AvatarSnap;

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace avatarsheet {

class AvatarStage {
public:
    // `data` holds what the snapshot component writes (its "Avatars" folder).
    AvatarStage(const std::filesystem::path& resources, const std::filesystem::path& data);
    ~AvatarStage();

    // False when this machine can make no headless renderer or the template is missing.
    bool ready() const { return avatar_ != nullptr; }
    engine::App& app() { return app_; }
    AvatarObject* avatar() const { return avatar_; }

    // The set by name, with its lookups built; null when it does not load.
    std::shared_ptr<AvatarResources> Load(const std::string& name);
    // Builds the record on the template and lays the frame out.
    void Show(const AvatarResources& res, const AvatarObjectBase& record);
    // What the snapshot crop makes of the avatar shown: its opaque box plus margin.
    std::shared_ptr<engine::Texture2D> Crop();
    // The snapshot component's save for `aid`, as the editor's save does it.
    void SaveSnapshot(std::int64_t aid);
    // Where SaveSnapshot writes aid's picture.
    std::filesystem::path SnapshotFile(std::int64_t aid) const;

private:
    engine::App app_;
    engine::Renderer* renderer_ = nullptr;
    engine::Camera* camera_ = nullptr;
    AvatarSnap* snap_ = nullptr;
    AvatarObject* avatar_ = nullptr;
};

}  // namespace avatarsheet
