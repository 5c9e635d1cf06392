#pragma once
// Headers nearly every test reads, parsed once for all test programs: GoogleTest and the JSON
// library alone take half of a test file's compile time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
