// A pad for the real window on a machine that has none: loaded into the
// game with LD_PRELOAD, it attaches SDL's virtual game controller as the
// game starts its own, and moves its buttons and axes as the lines read
// from the pipe named by KRAVALON_PAD_PIPE say: "button N 0|1", "axis N V"
// (SDL's numbers and values).
#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>

static SDL_Joystick *pad;

static void *serve(void *pipe) {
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

/* The game's own call, passed on; the pad is attached right after, on the
   game's thread, so that it never races SDL's start of its controllers. */
int SDL_InitSubSystem(Uint32 flags) {
  int (*real)(Uint32) = (int (*)(Uint32))dlsym(RTLD_NEXT, "SDL_InitSubSystem");
  int status = real(flags);
  const char *pipe = getenv("KRAVALON_PAD_PIPE");
  if (status != 0 || !(flags & SDL_INIT_GAMECONTROLLER) || pad || !pipe) return status;
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  pad = index < 0 ? NULL : SDL_JoystickOpen(index);
  pthread_t t;
  if (!pad)
    fprintf(stderr, "pad shim: no virtual pad: %s\n", SDL_GetError());
  else if (pthread_create(&t, NULL, serve, (void *)pipe) == 0)
    pthread_detach(t);
  return status;
}
