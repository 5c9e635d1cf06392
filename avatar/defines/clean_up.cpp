// The maintenance wipe of everything the game has stored.
#include "avatar/defines/defines.h"
#include "platform/core/log.h"
#include "platform/storage/pref_store.h"

void Defines::CleanUp() {
    if (engine::PrefStore* store = engine::PrefStore::Current()) store->DeleteAll();
    // The engine downloads nothing, so there is no download cache to empty; the temporary
    // cache folder is left alone because a share may still be reading its file.
    engine::LogInfo("CleanUp");
}
