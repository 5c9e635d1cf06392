/*
 * Gives the installation a lasting identifier and opens web addresses. The identifier is settled
 * on first use, from memory, then the preference store, then fresh entropy, and is checked before
 * a stored one is accepted. Addresses pass one check whether they are then opened through SDL or,
 * in a headless run, recorded as a JSON line.
 */
#include "platform/services/device.h"

#include <SDL.h>

#include <cctype>
#include <random>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/services/json_lines.h"
#include "platform/storage/pref_store.h"
#include "platform/storage/storage_trouble.h"

namespace engine {

namespace {

std::string NewIdentifier() {
    // The system's entropy: two installations must not share an id.
    std::random_device entropy;
    static const char* digits = "0123456789abcdef";
    std::string id;
    // Four words of eight digits give the 32 that IsDeviceIdentifier demands. The lowest four bits
    // come first, so 0x1234abcd is written "dcba4321".
    for (int word = 0; word < 4; ++word) {
        unsigned int bits = entropy();
        for (int i = 0; i < 8; ++i) {
            id.push_back(digits[bits & 0xf]);
            bits >>= 4;
        }
    }
    return id;
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

Device* Device::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Device>() : nullptr;
}

bool IsDeviceIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        // Upper case is refused too, as NewIdentifier writes only lower case.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    const bool web = (StartsWith(lower, "http://") && url.size() > 7) ||
                     (StartsWith(lower, "https://") && url.size() > 8);
    if (!web) return false;
    for (unsigned char c : url) {
        // Control characters are refused anywhere in the address; spaces and bytes from 0x80 up
        // pass.
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

const std::string& Device::deviceUniqueIdentifier() {
    if (!id_.empty()) return id_;
    PrefStore* store = PrefStore::Current();
    if (store && store->HasKey(kIdentifierKey)) {
        std::string stored = store->GetString(kIdentifierKey);
        if (IsDeviceIdentifier(stored)) {
            id_ = stored;
            return id_;
        }
        // Numbered like the tables' copies, so a second bad start keeps the first copy too.
        std::string aside = KeepAsideNumbered(*store, kIdentifierKey, stored);
        LogError("device: the stored identifier is not readable; it is kept aside" +
                 (aside.empty() ? std::string() : " under " + aside));
    }
    // The old value is put aside before this point because SetString overwrites its key. Without a
    // store the new identifier lasts only as long as this Device.
    id_ = NewIdentifier();
    if (store) store->SetString(kIdentifierKey, id_);
    return id_;
}

bool Device::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogWarning("device: not a web address, not opened: " + url);
        return false;
    }
    if (headless_) {
        auto record = TimedRecord();
        record["url"] = url;
        return AppendJsonLine(urlRecordFile_, record);
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        LogError(std::string("device: cannot open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
