// A pad for the real window on a machine that has none: loaded into the
// game with LD_PRELOAD, it attaches SDL's virtual game controller once the
// game has started its own, and moves its buttons and axes as the lines read
// from the pipe named by KRAVALON_PAD_PIPE say: "button N 0|1", "axis N V"
// (SDL's numbers and values).
#include <SDL.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static void *serve(void *pipe) {
  while (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) usleep(20000);
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick *pad = index < 0 ? NULL : SDL_JoystickOpen(index);
  if (!pad) {
    fprintf(stderr, "pad shim: no virtual pad: %s\n", SDL_GetError());
    return NULL;
  }
  FILE *in = fopen((const char *)pipe, "r");
  char line[64];
  int n, v;
  while (in && fgets(line, sizeof line, in)) {
    if (sscanf(line, "button %d %d", &n, &v) == 2)
      SDL_JoystickSetVirtualButton(pad, n, (Uint8)v);
    else if (sscanf(line, "axis %d %d", &n, &v) == 2)
      SDL_JoystickSetVirtualAxis(pad, n, (Sint16)v);
  }
  return NULL;
}

__attribute__((constructor)) static void start(void) {
  const char *pipe = getenv("KRAVALON_PAD_PIPE");
  pthread_t t;
  if (pipe && pthread_create(&t, NULL, serve, (void *)pipe) == 0) pthread_detach(t);
}
