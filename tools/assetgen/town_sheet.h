#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

class Emitter;

// One PNG per town in `dir` (town_world_001.png, ...): the first visit as the player sees it
// (the default wallpaper with the default objects, the 16:9 and 9:16 views marked), every
// wallpaper, and every sticker and thumbnail at its own scale, labelled with name and size.
void writeTownSheets(const Emitter& emitter, const std::filesystem::path& dir);

// Whether a picture is one of a town's (shown on the town's sheet, not the contact sheet).
bool isTownPicture(const std::string& path);

}  // namespace assetgen
