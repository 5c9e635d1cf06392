/*
 * None points to a real object, not null, so Value() works on it.
 */
#include "kit/scene_list_base.h"

namespace Tavokit {

namespace {
struct NoScene : SceneListBase {
    NoScene() : SceneListBase("None") {}
};
const NoScene kNone;
}  // namespace

const SceneListBase* const SceneListBase::None = &kNone;

}  // namespace Tavokit
