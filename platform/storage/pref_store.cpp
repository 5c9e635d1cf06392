#include "platform/storage/pref_store.h"

namespace engine {

PrefStore* PrefStore::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<PrefStore>() : nullptr;
}

}  // namespace engine
