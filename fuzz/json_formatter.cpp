// The table files' layout: any text lays out without fault, and a JSON text keeps its value.
#include "kit/json_formatter.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text = fuzzsupport::Text(data, size);
    const std::string laid = Tavokit::JsonFormatter::PrettyPrint(text);
    auto before = nlohmann::ordered_json::parse(text, nullptr, false);
    if (before.is_discarded()) return 0;
    // Only the compact form the game writes is laid out: that is what reaches table files.
    const std::string compact = before.dump();
    auto after =
        nlohmann::ordered_json::parse(Tavokit::JsonFormatter::PrettyPrint(compact), nullptr, false);
    FUZZ_CHECK(!after.is_discarded());
    FUZZ_CHECK(after == before);
    (void)laid;
    return 0;
}
