// The stored tables' reader: any text either reads or is refused, and whatever reads writes
// back a text that reads to the same table.
#include <cstdio>
#include <cstdlib>

#include "avatar/data/save_avatar_data.h"
#include "fuzz/fuzz_support.h"
#include "kit/json_record.h"
#include "userdata/save_user_data.h"
#include "world/store/save_world_data.h"

namespace {

template <class T>
void RoundTrip(const std::string& text) {
    std::optional<T> table = Tavokit::FromJsonText<T>(text);
    if (!table) return;
    const std::string written = Tavokit::ToJsonText(*table);
    std::optional<T> again = Tavokit::FromJsonText<T>(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(Tavokit::ToJsonText(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzzsupport::TheApp();
    const std::string text = fuzzsupport::Text(data, size);
    RoundTrip<SaveUserData>(text);
    RoundTrip<SaveAvatarData>(text);
    RoundTrip<SaveWorldData>(text);
    return 0;
}
