/*
 * Fades a full-screen colour by moving a current colour towards a target one in the overlay pass.
 * The static calls find or create the shared component and set the colours and the change per
 * second; OnGUI then steps, draws and finishes. The colour is drawn from a one-pixel texture, so
 * every change has to be written there too. A fade that arrives calls the finish callback and
 * destroys its scene object, so a later call has to find or create a component again.
 */
#include "kit/camera_fade.h"

#include <cmath>

#include "platform/core/app.h"
#include "platform/render/gui_overlay.h"
#include "platform/render/screen.h"

namespace Tavokit {

CameraFade* CameraFade::instance() {
    if (!m_Instance) {
        engine::App* app = engine::App::TryCurrent();
        // Without a running app there is no component, which is why callers test for null.
        if (!app) return nullptr;
        m_Instance = app->FindObjectOfType<CameraFade>();
        if (!m_Instance) {
            engine::SceneObject* o = engine::SceneObject::Create("CameraFade");
            m_Instance = o->AddComponent<CameraFade>();
        }
    }
    return m_Instance.get();
}

std::string CameraFade::BusyReason() const {
    if (m_CurrentScreenOverlayColor.a > 0 ||
        !(m_CurrentScreenOverlayColor == m_TargetScreenOverlayColor))
        return "fading";
    return {};
}

void CameraFade::Awake() {
    if (!m_Instance) {
        m_Instance = this;
        init();
    }
}

void CameraFade::init() {
    m_FadeTexture = std::make_shared<engine::Texture2D>(1, 1);
    m_BackgroundStyle.normal.background = m_FadeTexture;
}

void CameraFade::ApplyOverlayColor(engine::Color color) {
    m_CurrentScreenOverlayColor = color;
    // A duplicate found in a scene never ran the set-up; it still needs a pixel to draw.
    if (!m_FadeTexture) init();
    m_FadeTexture->SetPixel(0, 0, color);
    m_FadeTexture->Apply();
}

void CameraFade::SetScreenOverlayColor(engine::Color color) {
    if (CameraFade* fade = instance()) fade->ApplyOverlayColor(color);
}

void CameraFade::StartAlphaFade(engine::Color color, bool isFadeIn, float fadeDuration) {
    CameraFade* fade = instance();
    if (!fade) return;
    // Returns before the divisions below, with the colour applied at once.
    if (fadeDuration <= 0) {
        SetScreenOverlayColor(color);
        return;
    }
    // A fade in starts at `color` and ends at its transparent form; a fade out runs the other way.
    if (isFadeIn) {
        fade->m_TargetScreenOverlayColor = color.WithAlpha(0);
        SetScreenOverlayColor(color);
    } else {
        fade->m_TargetScreenOverlayColor = color;
        SetScreenOverlayColor(color.WithAlpha(0));
    }
    const engine::Color& target = fade->m_TargetScreenOverlayColor;
    const engine::Color& current = fade->m_CurrentScreenOverlayColor;
    // Going from alpha 1 to 0 over 2 seconds gives an alpha change of -0.5 per second.
    fade->m_DeltaColor = {
        (target.r - current.r) / fadeDuration, (target.g - current.g) / fadeDuration,
        (target.b - current.b) / fadeDuration, (target.a - current.a) / fadeDuration};
}

void CameraFade::StartAlphaFade(engine::Color color, bool isFadeIn, float fadeDuration,
                                float fadeDelay) {
    CameraFade* fade = instance();
    if (!fade) return;
    if (fadeDuration <= 0) {
        SetScreenOverlayColor(color);
        return;
    }
    // Kept as a point in game time: asked for at 10 with a delay of 3, the fade holds its first
    // colour until the time passes 13.
    fade->m_FadeDelay = engine::Time::time() + fadeDelay;
    StartAlphaFade(color, isFadeIn, fadeDuration);
}

void CameraFade::StartAlphaFade(engine::Color color, bool isFadeIn, float fadeDuration,
                                float fadeDelay, std::function<void()> OnFadeFinish) {
    CameraFade* fade = instance();
    if (!fade) return;
    if (fadeDuration <= 0) {
        SetScreenOverlayColor(color);
        return;
    }
    fade->m_OnFadeFinish = std::move(OnFadeFinish);
    StartAlphaFade(color, isFadeIn, fadeDuration, fadeDelay);
}

void CameraFade::OnGUI() {
    if (engine::Time::time() > m_FadeDelay &&
        !(m_CurrentScreenOverlayColor == m_TargetScreenOverlayColor)) {
        const float gap = std::fabs(m_CurrentScreenOverlayColor.a - m_TargetScreenOverlayColor.a);
        // Arrival is judged on alpha alone: when less than one frame's change is left, the exact
        // target is set instead of another step. At -0.5 per second and a 0.02 second frame, that
        // means a gap below 0.01.
        if (gap < std::fabs(m_DeltaColor.a) * engine::Time::deltaTime()) {
            ApplyOverlayColor(m_TargetScreenOverlayColor);
            m_DeltaColor = {0, 0, 0, 0};
            // Copied: the callback may start another fade, which replaces the stored one.
            if (auto finish = m_OnFadeFinish) finish();
            Die();
            return;
        }
        // The fixed step, not the frame time: the fade's speed is a project setting.
        ApplyOverlayColor(m_CurrentScreenOverlayColor +
                          m_DeltaColor * engine::Time::fixedDeltaTime());
    }
    // Outside the stepping branch, so a delayed or resting colour is drawn as well.
    if (m_CurrentScreenOverlayColor.a > 0) {
        engine::GuiOverlay::SetDepth(m_FadeGUIDepth);
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        engine::GuiOverlay::DrawTexture({-10, -10, w + 10, h + 10},
                                        m_BackgroundStyle.normal.background.get());
    }
}

void CameraFade::Die() {
    // A duplicate that finishes must not clear the reference to the shared component.
    if (m_Instance == this) m_Instance.Reset();
    engine::Destroy(sceneObject());
}

void CameraFade::OnApplicationQuit() {
    m_Instance.Reset();
}

engine::Routine CameraFade::Flash(engine::Color color, float lifeTime) {
    co_await engine::EndOfFrame{};
    SetScreenOverlayColor(color);
    const float start = engine::Time::time();
    while (engine::Time::time() - start <= lifeTime) co_await engine::NextFrame{};
    // Looks the component up again, since a fade finishing during the wait destroys the one
    // coloured above.
    SetScreenOverlayColor({0, 0, 0, 0});
}

}  // namespace Tavokit
