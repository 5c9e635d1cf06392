/*
 * Finds an App's snapshot cache, or adds an empty one, so callers need no set-up step.
 */
#include "avatar/snap/snapshot_cache.h"

#include "platform/core/app.h"

namespace avatarsnap {

SnapshotCache& SnapshotCache::Of(engine::App& app) {
    if (SnapshotCache* cache = app.Get<SnapshotCache>()) return *cache;
    return app.Add<SnapshotCache>(std::make_unique<SnapshotCache>());
}

}  // namespace avatarsnap
