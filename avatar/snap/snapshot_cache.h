#pragma once
// The loaded snapshot sprites by aid. The game treats this cache as static (it lives for the
// whole run, across scenes); here it hangs off the App so each test, and each App, starts
// with its own.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/service.h"
#include "platform/render/sprite.h"

namespace engine {
class App;
}  // namespace engine

namespace avatarsnap {

using SnapshotSprites = std::map<std::int64_t, std::shared_ptr<engine::Sprite>>;

class SnapshotCache : public engine::Service {
public:
    SnapshotSprites sprites;
    // Snapshot files still being written, by aid.
    std::map<std::int64_t, int> pendingWrites;

    // The App's cache, added on first use.
    static SnapshotCache& Of(engine::App& app);
};

}  // namespace avatarsnap
