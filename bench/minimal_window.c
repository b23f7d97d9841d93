/* The yardstick for the game window's start-up and footprint: the least an
 * SDL2 program can do to show a 480x337 window the way the game does it
 * (window surface, no GPU renderer), fill it, put it on screen once and
 * then sleep in SDL_WaitEvent until the window is closed. */
#include <SDL.h>
#include <stdio.h>
#include <time.h>

static void note_first_frame(void) {
  const char *path = SDL_getenv("KRAVALON_BENCH_FIRST_FRAME");
  if (!path) return;
  struct timespec wall, cpu;
  clock_gettime(CLOCK_REALTIME, &wall);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  FILE *f = fopen(path, "w");
  if (!f) return;
  fprintf(f, "%lld.%09ld %lld.%09ld\n", (long long)wall.tv_sec, wall.tv_nsec,
          (long long)cpu.tv_sec, cpu.tv_nsec);
  fclose(f);
}

int main(int argc, char **argv) {
  (void)argc;
  (void)argv;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window *w = SDL_CreateWindow("minimal window", SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, 480, 337, 0);
  if (!w) {
    fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface *s = SDL_GetWindowSurface(w);
  SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 255, 255, 255));
  SDL_UpdateWindowSurface(w);
  note_first_frame();
  SDL_Event ev;
  while (SDL_WaitEvent(&ev)) {
    if (ev.type == SDL_QUIT) break;
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED)
      SDL_UpdateWindowSurface(w);
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
