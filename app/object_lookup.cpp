/*
 * Finds a scene object by name or slash-separated path among the current App's objects. Both
 * lookups share one search and differ only in whether inactive objects count.
 */
#include "app/object_lookup.h"

#include <sstream>
#include <vector>

#include "platform/core/app.h"

namespace app {

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// Whether `o` (named like the last part) sits inside objects named like the earlier parts, in
// order, nearest last.
bool AncestorsMatch(const engine::SceneObject* o, const std::vector<std::string>& parts) {
    size_t want = parts.size() - 1;  // parts[want] is o itself
    // Ancestors may be skipped: for "A/B/C", a C whose parents run X, B, Y, A upward matches, as
    // `want` falls from 2 to 1 at B and to 0 at A.
    for (const engine::SceneObject* a = o->parent(); a && want > 0; a = a->parent()) {
        if (a->name() == parts[want - 1]) --want;
    }
    return want == 0;
}

engine::SceneObject* FindFirst(const std::string& path, bool includeInactive) {
    std::vector<std::string> parts = SplitPath(path);
    // An empty path or "/" has no parts, and the matching below needs at least one.
    if (parts.empty()) return nullptr;
    engine::SceneObject* found = nullptr;
    engine::App::Current().ForEachObject(
        [&](engine::SceneObject* o) {
            if (!found && o->name() == parts.back() && AncestorsMatch(o, parts)) found = o;
        },
        includeInactive);
    return found;
}

}  // namespace

engine::SceneObject* FindActiveObject(const std::string& path) {
    return FindFirst(path, false);
}

engine::SceneObject* FindObject(const std::string& path) {
    return FindFirst(path, true);
}

}  // namespace app
