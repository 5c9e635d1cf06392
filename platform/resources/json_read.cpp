/*
 * Parses bytes into JSON that keeps its members in file order, turning the parser's exceptions
 * into an error text.
 */
#include "platform/resources/json_read.h"

namespace engine {

bool ParseJson(std::span<const std::uint8_t> bytes, nlohmann::ordered_json& json,
               std::string& error) {
    try {
        // A failed parse throws before the assignment.
        json = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("JSON does not parse: ") + e.what();
        return false;
    }
}

}  // namespace engine
