#pragma once

#include <filesystem>

namespace assetgen {

class Emitter;

// One PNG per town in `dir` (town_world_001.png, ...): the first visit as the player sees it
// (the default wallpaper with the default objects, the 16:9 and 9:16 views marked), every
// wallpaper, and every sticker and thumbnail at its own scale, labelled with name and size.
void writeTownSheets(const Emitter& emitter, const std::filesystem::path& dir);

}  // namespace assetgen
