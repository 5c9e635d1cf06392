#pragma once
// Headers most of the game's files read, parsed once for the whole build (see TAVO_PCH in the
// top CMakeLists.txt). Only outside libraries belong here: a header of the game in it would
// rebuild everything whenever it changes.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
