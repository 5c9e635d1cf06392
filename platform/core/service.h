#pragma once
// The base of every engine part with a say in the frame. Its own header: most services need
// only this, not the whole App.

namespace engine {

// An engine part with a say in the frame (input, rendering, tweens, audio, resources...).
class Service {
public:
    virtual ~Service() = default;
    virtual void OnPollInput() {}
    virtual void OnAdvanceAsync() {}
    virtual void OnAfterRoutines() {}
    // After every service's OnAfterRoutines (tweens have moved things), before the late
    // updates: where contact passes look at where everything ended up.
    virtual void OnAfterMotion() {}
    virtual void OnRender() {}
    virtual void OnAfterGui() {}
    virtual void OnEndOfFrame() {}
    virtual void OnUnloadUnusedAssets() {}
    virtual void OnQuit() {}
};

}  // namespace engine
