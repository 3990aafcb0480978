// The least that any game costs: a window of the game's default size that is cleared for half a second.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>

#include "readings.h"

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    double firstPicture = 0;
    for (int frame = 0; frame < 30; ++frame) {
        SDL_PumpEvents();
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (frame == 0) {
            firstPicture = launch_cost::MillisecondsSinceLaunch();
        }
        SDL_Delay(16);
    }
    std::printf("bare first_picture_ms %.0f rss_mb %.1f\n", firstPicture, launch_cost::Megabytes("VmRSS:"));
    SDL_Quit();
}
