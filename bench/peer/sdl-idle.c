/* The peer of the still window: the least an SDL2 program does to keep a window open on a
 * still picture at the game's 24 frames a second. It draws once, then sleeps in
 * SDL_WaitEventTimeout until an event or the next frame time, and quits after the seconds
 * given (argv[1], default 5). */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    const Uint32 seconds = argc > 1 ? (Uint32)atoi(argv[1]) : 5;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
    SDL_Window* window = SDL_CreateWindow("idle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    if (!renderer) return 2;
    SDL_SetRenderDrawColor(renderer, 20, 20, 30, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const Uint32 start = SDL_GetTicks();
    Uint32 nextFrame = start;
    for (;;) {
        const Uint32 now = SDL_GetTicks();
        if (now - start >= seconds * 1000) break;
        while (nextFrame <= now) nextFrame += 1000 / 24;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, (int)(nextFrame - now)) && e.type == SDL_QUIT) break;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
