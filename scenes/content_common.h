#pragma once
// What the three content scenes share: the backdrop, the settings button and the wiring of the
// buttons every screen has.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/color.h"
#include "platform/ui/button.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace scenes {

// Wires a scene's shared buttons.
class SceneButtons : public engine::Component {
public:
    engine::Ref<ui::Button> settings;
    engine::Ref<ui::Button> toAvatar;
    engine::Ref<ui::Button> home;

protected:
    void Start() override;
};

// The avatar screens' music: each starts its own loop when it starts.
class ScreenMusic : public engine::Component {
public:
    std::string m_music;

protected:
    void Start() override;
};

struct SceneStyle {
    const char* title;
    engine::Color backdrop;
};

// A screen-overlay canvas with the backdrop, the title and `btn_setting`.
engine::SceneObject* BuildCommon(const SceneStyle& style, SceneButtons*& buttons);

void BuildWorld(engine::Scene& scene);
void BuildSelectAvatar(engine::Scene& scene);
void BuildAvatar(engine::Scene& scene);

}  // namespace scenes
