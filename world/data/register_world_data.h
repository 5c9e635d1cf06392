#pragma once
// The town data's part in the game's start-up: the catalogue learns the town resource set type.
namespace engine {
class App;
}

void RegisterWorldData(engine::App& app);
