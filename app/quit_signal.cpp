#include "app/quit_signal.h"

#include <SDL.h>

#include <csignal>

#include "platform/core/app.h"

namespace app {

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void NoteQuitSignal(int) {
    quitSignalled = 1;
}

}  // namespace

void InstallQuitSignalHandlers() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action = {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep a save that is being written from failing half way; the handler
    // resets itself, so a second signal is the default one and ends a quit that hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalReceived() {
    return quitSignalled != 0;
}

void QuitSignalWatch::OnPollInput() {
    if (QuitSignalReceived()) app_.Quit();
}

}  // namespace app
