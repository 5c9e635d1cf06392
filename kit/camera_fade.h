#pragma once
// A full-screen colour overlay drawn in the immediate-mode overlay pass, over everything else:
// the fade-in after a scene was added and the short white flash of a screenshot or a reset.
// The component makes its own scene object on first use and destroys it when a fade ends.
#include <functional>
#include <memory>

#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/busy.h"
#include "platform/render/color.h"
#include "platform/render/texture2d.h"

namespace Tavokit {

// What the overlay pass draws a background with.
struct GUIStyle {
    struct State {
        std::shared_ptr<engine::Texture2D> background;
    };
    State normal;
};

class CameraFade : public engine::Component, public engine::BusyReporter {
public:
    // Busy while the overlay shows or still changes; it covers the screen while it shows.
    std::string BusyReason() const override;
    bool CoversScreen() const override { return m_CurrentScreenOverlayColor.a > 0; }

    GUIStyle m_BackgroundStyle;
    std::shared_ptr<engine::Texture2D> m_FadeTexture;  // the overlay colour in its one pixel
    engine::Color m_CurrentScreenOverlayColor{0, 0, 0, 0};
    engine::Color m_TargetScreenOverlayColor{0, 0, 0, 0};
    engine::Color m_DeltaColor{0, 0, 0, 0};  // change per second
    int m_FadeGUIDepth = -1000;              // lower is in front
    float m_FadeDelay = 0;                   // game time before which the fade holds still
    std::function<void()> m_OnFadeFinish;

    // The fade component: the held one, else one found in the loaded scenes, else a new scene
    // object "CameraFade" carrying one.
    static CameraFade* instance();

    static void SetScreenOverlayColor(engine::Color color);
    static void StartAlphaFade(engine::Color color, bool isFadeIn, float fadeDuration);
    static void StartAlphaFade(engine::Color color, bool isFadeIn, float fadeDuration,
                               float fadeDelay);
    static void StartAlphaFade(engine::Color color, bool isFadeIn, float fadeDuration,
                               float fadeDelay, std::function<void()> OnFadeFinish);
    // Start it on any live component: the overlay shows `color` from the end of this frame
    // until more than `lifeTime` seconds of game time have passed, then clears.
    static engine::Routine Flash(engine::Color color, float lifeTime);

protected:
    void Awake() override;
    void OnGUI() override;
    void OnApplicationQuit() override;

private:
    void init();
    // Applies the colour at once, texture included.
    void ApplyOverlayColor(engine::Color color);
    void Die();

    static inline engine::Ref<CameraFade> m_Instance;
};

}  // namespace Tavokit
