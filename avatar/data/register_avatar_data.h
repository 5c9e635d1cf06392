#pragma once
// The avatar data's part in the game's start-up: the catalogue learns the resource set type,
// and the visit summary learns how to count saved avatars.
namespace engine {
class App;
}

void RegisterAvatarData(engine::App& app);
