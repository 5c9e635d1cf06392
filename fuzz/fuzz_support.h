#pragma once
// What every fuzz target shares: one engine App for the run, its log silenced (a fuzzer feeds
// millions of bad inputs, and each would print its complaint), and a scratch folder.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/app.h"

namespace fuzzsupport {

inline engine::App& TheApp() {
    static std::unique_ptr<engine::App> s_app = [] {
        auto app = std::make_unique<engine::App>();
        app->log().SetEnabled(false);
        return app;
    }();
    return *s_app;
}

// A folder of this process's own, made on first use.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path s_folder = [] {
        auto p =
            std::filesystem::temp_directory_path() / ("tavo-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return s_folder;
}

inline std::string Text(const std::uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzsupport

// A property the target checks was broken: crash loudly so the fuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                        \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)
