// The yardstick for the page's start-up and footprint: the least an SDL2
// program built like the game's page can do to show a 480x337 canvas the
// way the game does (a window surface), fill it, put it on the canvas once
// and leave the rest to the browser's events.
#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Kravalon", 0, 0, 480, 337, 0);
  if (!window) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 192, 192, 192));
  SDL_UpdateWindowSurface(window);
  // Nothing is queued for a loop that never runs.
  SDL_SetEventFilter([](void*, SDL_Event*) { return 0; }, nullptr);
  return 0;
}
