// The reference of the game's cold start: the least any program on SDL pays to put a screen up
// here. SDL's video starts on the dummy driver, a hidden window of a phone's screen gets a
// software renderer (as the game's headless runs have), one frame is cleared and presented, the
// events are pumped once, and everything is torn down again. Its last line on the standard output
// is its peak resident memory, as the kernel counts it ("VmHWM: N kB").
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <string>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer) {
        SDL_SetRenderDrawColor(renderer, 0x16, 0x21, 0x3E, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_PumpEvents();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) std::cout << line << std::endl;
    return renderer ? 0 : 1;
}
