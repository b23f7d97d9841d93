// A pad for the real window on a machine that has none: loaded into the
// game with LD_PRELOAD, it attaches SDL's virtual game controller as the
// game starts its own, and moves its buttons and axes as the lines read
// from the pipe named by KRAVALON_PAD_PIPE say: "button N 0|1", "axis N V"
// (SDL's numbers and values).
//
// With KRAVALON_PAD_WATCH set as well, it serves a host that reaches SDL
// through dlsym instead, as Wine's bus of game controllers does: that host
// never calls the SDL_InitSubSystem below, so a thread of the stand-in's
// own waits for its controllers to start. Wine then shows the pad to a
// Windows program as an XInput controller.
#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static SDL_Joystick *pad;

static void serve(const char *pipe) {
  FILE *in = fopen(pipe, "r");
  char line[64];
  int n, v;
  while (in && fgets(line, sizeof line, in)) {
    if (sscanf(line, "button %d %d", &n, &v) == 2)
      SDL_JoystickSetVirtualButton(pad, n, (Uint8)v);
    else if (sscanf(line, "axis %d %d", &n, &v) == 2)
      SDL_JoystickSetVirtualAxis(pad, n, (Sint16)v);
  }
}

static bool attach() {
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  pad = index < 0 ? NULL : SDL_JoystickOpen(index);
  if (!pad) fprintf(stderr, "pad shim: no virtual pad: %s\n", SDL_GetError());
  return pad != NULL;
}

static void *serve_thread(void *pipe) {
  serve((const char *)pipe);
  return NULL;
}

/* The game's own call, passed on; the pad is attached right after, on the
   game's thread, so that it never races SDL's start of its controllers. */
extern "C" int SDL_InitSubSystem(Uint32 flags) {
  int (*real)(Uint32) = (int (*)(Uint32))dlsym(RTLD_NEXT, "SDL_InitSubSystem");
  int status = real(flags);
  const char *pipe = getenv("KRAVALON_PAD_PIPE");
  if (status != 0 || !(flags & SDL_INIT_GAMECONTROLLER) || pad || !pipe || getenv("KRAVALON_PAD_WATCH"))
    return status;
  pthread_t t;
  if (attach() && pthread_create(&t, NULL, serve_thread, (void *)pipe) == 0) pthread_detach(t);
  return status;
}

/* Every process of the host has the stand-in; only the one that starts
   SDL's controllers within a minute gets the pad. */
static void *watch(void *pipe) {
  for (int i = 0; i < 600 && !SDL_WasInit(SDL_INIT_GAMECONTROLLER); ++i) usleep(100000);
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return NULL;
  // The host turns its joystick events on just after starting SDL: a pad
  // that came before would never be announced.
  usleep(500000);
  if (attach()) serve((const char *)pipe);
  return NULL;
}

__attribute__((constructor)) static void start_watching() {
  const char *pipe = getenv("KRAVALON_PAD_PIPE");
  pthread_t t;
  if (pipe && getenv("KRAVALON_PAD_WATCH") && pthread_create(&t, NULL, watch, (void *)pipe) == 0)
    pthread_detach(t);
}
