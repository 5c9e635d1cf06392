/*
 * Asks the current App for its store at each call, caching nothing.
 */
#include "platform/storage/pref_store.h"

#include "platform/core/app.h"

namespace engine {

PrefStore* PrefStore::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<PrefStore>() : nullptr;
}

}  // namespace engine
