// The part of speech-dispatcher's client library (libspeechd.so.2) the game
// calls, declared as the library's ABI has it, so that building the game
// needs no header of it and running it needs no library until speech is on.
#pragma once

#include <dlfcn.h>

#include <cstddef>
#include <type_traits>

namespace kravalon::speechd_abi {

inline constexpr const char* kLibrary = "libspeechd.so.2";

struct Connection;  // SPDConnection
using Callback = void (*)(std::size_t msgId, std::size_t clientId, int state);

// The public head of SPDConnection: its callbacks, the library's fields after them.
struct ConnectionHead {
  Callback callbackBegin;
  Callback callbackEnd;
  Callback callbackCancel;
  Callback callbackPause;
  Callback callbackResume;
};

inline constexpr int kModeThreaded = 1;  // SPD_MODE_THREADED: events come on the library's thread
inline constexpr int kText = 3;          // SPD_TEXT, the priority of ordinary text
inline constexpr int kEnd = 2;           // SPD_END
inline constexpr int kCancel = 8;        // SPD_CANCEL

using Open2 = Connection* (*)(const char* clientName, const char* connectionName,
                              const char* userName, int mode, const void* address, int autospawn,
                              char** errorResult);
using Close = void (*)(Connection*);
using Say = int (*)(Connection*, int priority, const char* text);
using Cancel = int (*)(Connection*);
using SetLanguage = int (*)(Connection*, const char* language);
using NotificationOn = int (*)(Connection*, int notification);

struct Api {
  Open2 open2 = nullptr;
  Close close = nullptr;
  Say say = nullptr;
  Cancel cancel = nullptr;
  SetLanguage setLanguage = nullptr;
  NotificationOn notificationOn = nullptr;

  // Every function from the loaded library; false if one is missing.
  bool load(void* library) {
    auto find = [&](auto& f, const char* name) {
      f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(library, name));
      return f != nullptr;
    };
    return find(open2, "spd_open2") && find(close, "spd_close") && find(say, "spd_say") &&
           find(cancel, "spd_cancel") && find(setLanguage, "spd_set_language") &&
           find(notificationOn, "spd_set_notification_on");
  }
};

}  // namespace kravalon::speechd_abi
