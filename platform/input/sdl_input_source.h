#pragma once
// The one place that reads SDL's event queue. Touch events are the fingers; mouse events that
// SDL synthesises from touches are dropped so a finger is not counted twice. Window events
// (quit, resize, focus) are passed on as input events for the service to raise.
#include <cstdint>

#include "platform/input/input_source.h"

union SDL_Event;

namespace engine {

class SdlInputSource : public InputSource {
public:
    // The screen size turns SDL's normalised touch positions into pixels; a touch whose window
    // is known uses that window's size instead.
    explicit SdlInputSource(int screenWidth = 1280, int screenHeight = 720);

    void Poll(std::vector<InputEvent>& out) override;
    // Translates one SDL event; exposed so the translation can be tested without a queue.
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);

    void SetScreenSize(int width, int height);

    void StartTextInput(Vec2 topLeft, Vec2 size) override;
    void StopTextInput() override;

private:
    Vec2 TouchToPixels(uint32_t windowId, float nx, float ny) const;

    int width_, height_;
};

KeyCode KeyCodeFromSdl(int32_t sdlKeycode);

}  // namespace engine
