#pragma once

#include <filesystem>

namespace assetgen {

class Emitter;

// One PNG with every image made, each labelled with its resource path (9-slice borders shown
// as guides), and the sounds listed below, for reviewing the art at a glance.
void writeContactSheet(const Emitter& emitter, const std::filesystem::path& file);

}  // namespace assetgen
