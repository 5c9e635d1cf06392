/* The floor the game's start-up and idle costs are measured against: a bare SDL program.
 *
 *   bench_bare_sdl start W H   SDL init, a window and renderer of W x H, one clear, present,
 *                              a read-back of the whole frame, quit (the headless run uses
 *                              the offscreen video driver, as the game does)
 *   bench_bare_sdl idle W H S  the same window clearing and presenting once a second for S
 *                              seconds, waiting for events in between
 */
#include <SDL2/SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int Fail(const char* what) {
    fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return 1;
}

static void Clear(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 40, 80, 120, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    if (argc < 4 || (strcmp(argv[1], "start") != 0 && strcmp(argv[1], "idle") != 0)) {
        fprintf(stderr, "usage: %s start W H | idle W H SECONDS\n", argv[0]);
        return 2;
    }
    const int w = atoi(argv[2]), h = atoi(argv[3]);
    const int idle = strcmp(argv[1], "idle") == 0;
    const int seconds = idle && argc > 4 ? atoi(argv[4]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("SDL_Init");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, w, h, SDL_WINDOW_SHOWN);
    if (!window) return Fail("SDL_CreateWindow");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return Fail("SDL_CreateRenderer");
    Clear(renderer);
    if (!idle) {
        void* pixels = malloc((size_t)w * h * 4);
        if (!pixels || SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_RGBA32, pixels,
                                            w * 4) != 0) {
            return Fail("SDL_RenderReadPixels");
        }
        free(pixels);
    } else {
        const Uint32 end = SDL_GetTicks() + (Uint32)seconds * 1000u;
        Uint32 next = SDL_GetTicks() + 1000;
        while (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
            SDL_Event event;
            const Uint32 now = SDL_GetTicks();
            const int wait = SDL_TICKS_PASSED(now, next) ? 0 : (int)(next - now);
            if (SDL_WaitEventTimeout(&event, wait) && event.type == SDL_QUIT) break;
            if (SDL_TICKS_PASSED(SDL_GetTicks(), next)) {
                Clear(renderer);
                next += 1000;
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
