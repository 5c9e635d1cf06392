/*
 * Builds the three scene identifiers once in a single constant and points the public pointers at
 * them, so each scene keeps one address.
 */
#include "game/scene_list.h"

struct SceneListInstances {
    SceneList world{"scene_world"};
    SceneList select_avatar{"scene_select_avatar"};
    SceneList avatar{"scene_avatar"};
};

namespace {
const SceneListInstances kScenes;
}  // namespace

const SceneList* const SceneList::world = &kScenes.world;
const SceneList* const SceneList::select_avatar = &kScenes.select_avatar;
const SceneList* const SceneList::avatar = &kScenes.avatar;
