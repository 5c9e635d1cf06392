#pragma once
// The device as the game sees it: a unique identifier (random, made once and kept in the
// preference store), the product name, and opening an address in the browser. A headless run
// has no browser: it records each address in <data>/urls.jsonl instead.
#include <filesystem>
#include <string>

#include "platform/core/service.h"

namespace engine {

class Device : public Service {
public:
    static constexpr const char* kProductName = "Tavo Town";
    // The preference key of the identifier; bad stored text is kept under this key + ".corrupt".
    static constexpr const char* kIdentifierKey = "engine.deviceUniqueIdentifier";

    Device(std::filesystem::path urlRecordFile, bool headless)
        : urlRecordFile_(std::move(urlRecordFile)), headless_(headless) {}
    static Device* Current();

    // 32 lowercase hexadecimal digits. Made on first use and stored through the current App's
    // preference store; without one it lasts only for this run.
    const std::string& deviceUniqueIdentifier();
    const std::string& productName() const { return productName_; }

    // Only web addresses (http, https) are opened: an address that came from outside must not
    // be able to start a program. False when refused or when it could not be opened.
    bool OpenURL(const std::string& url);

    const std::filesystem::path& urlRecordFile() const { return urlRecordFile_; }

private:
    std::filesystem::path urlRecordFile_;
    bool headless_;
    std::string productName_ = kProductName;
    std::string id_;
};

// True for a well-formed identifier text.
bool IsDeviceIdentifier(const std::string& text);
// True for an http or https address without control characters.
bool IsWebAddress(const std::string& url);

}  // namespace engine
