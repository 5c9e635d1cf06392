#pragma once
// Records kept as one JSON object a line (shares, opened addresses): appended one write at a
// time, so a crash loses at most the line being written and never spoils earlier ones.
#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {

// Makes the folder when missing; false (error logged) when the line cannot be written.
bool AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& record);
// A record that starts with the engine clock's seconds since start, so headless runs repeat.
nlohmann::ordered_json TimedRecord();

}  // namespace engine
