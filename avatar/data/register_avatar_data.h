#pragma once
// The avatar data's part in the game's start-up: the catalogue learns the resource set type.
namespace engine {
class App;
}

void RegisterAvatarData(engine::App& app);
