#pragma once
// The game's three content scenes. The constructor is private: these are the only identifiers.
#include "kit/scene_list_base.h"

class SceneList : public Tavokit::SceneListBase {
public:
    static const SceneList* const world;
    static const SceneList* const select_avatar;
    static const SceneList* const avatar;

private:
    explicit SceneList(const char* name) : SceneListBase(name) {}
    friend struct SceneListInstances;
};
