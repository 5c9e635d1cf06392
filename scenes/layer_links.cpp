#include "scenes/layer_links.h"

#include <memory>

#include "avatar/data/save_avatar_data.h"
#include "avatar/edit/avatar_session_links.h"
#include "game/avatar_count.h"
#include "game/main.h"
#include "platform/core/app.h"
#include "userdata/i_audio_sound_player.h"
#include "world/manager/town_picker.h"

namespace scenes {

namespace {

class SavedAvatarCount : public IAvatarCount {
public:
    int CountAvatar() const override {
        SaveAvatarData* data = SaveAvatarData::Instance();
        return data ? data->CountAvatar() : 0;
    }
};

// The editor leaves for the world through the root's scene routing.
class RootSessionExit : public IAvatarSessionExit {
public:
    void GotoWorld() override { main::GotoWorldScene(); }
};

}  // namespace

void LinkGameLayers(engine::App& app) {
    app.Add<Tavokit::ISoundPlayer>(std::make_unique<iAudioSoundPlayer>());
    app.Add<IAvatarCount>(std::make_unique<SavedAvatarCount>());
    app.Add<IAvatarSessionExit>(std::make_unique<RootSessionExit>());
    app.Add<engine::WorldPicker>(std::make_unique<TownPicker>());
}

}  // namespace scenes
