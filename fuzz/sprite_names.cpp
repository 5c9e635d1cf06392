// The sprite-name rules over any name: no fault, and the rules agree with each other.
#include <cstdio>
#include <cstdlib>

#include "avatar/defines/defines.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzzsupport::TheApp();
    const std::string name = fuzzsupport::Text(data, size);
    Defines::SpriteNameToParts(name);
    const std::string body = Defines::SpriteToBodyName(name);
    const std::string rest = Defines::RemoveToBodyName(name);
    // Whatever carries a body type names one.
    if (!body.empty()) FUZZ_CHECK(body.rfind("body_", 0) == 0);
    FUZZ_CHECK(rest.size() <= name.size());
    const std::string attach = Defines::AttachBodyName(name);
    FUZZ_CHECK(Defines::AttachBodyName(attach) == attach);
    if (auto parts = Defines::ParseParts(name)) FUZZ_CHECK(Defines::ToString(*parts) == name);
    if (auto menu = Defines::ParseAvatarMenuType(name))
        FUZZ_CHECK(Defines::ToString(*menu) == name);
    if (auto town = Defines::ParseWorldMenuType(name)) FUZZ_CHECK(Defines::ToString(*town) == name);
    return 0;
}
