#pragma once
// JSON from resource bytes, with the parser's reason on failure instead of an exception.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace engine {

bool ParseJson(std::span<const std::uint8_t> bytes, nlohmann::ordered_json& json,
               std::string& error);

}  // namespace engine
