// Speech on Linux: speech-dispatcher, the desktop's speech service that
// screen readers use too, through its client library. The library is loaded
// when speech is first asked for, so the game neither links it nor needs it
// installed; its few calls are declared here as the library's stable ABI
// (libspeechd.so.2) has them, and tests/speech_test.cpp holds these
// declarations against the library's own header where it is installed.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/speech_queue.h"
#include "platform/speechd_abi.h"

namespace kravalon {
namespace {

namespace spd = speechd_abi;

// The library calls back with no word of which connection: there is one.
std::atomic<std::size_t> lastEnded{0};
std::atomic<Voice::Ended> endedHook{nullptr};
void* endedContext = nullptr;

void onEvent(std::size_t msgId, std::size_t /*clientId*/, int /*state*/) {
  // Ids grow, and a line is given only when the one before has ended.
  std::size_t seen = lastEnded.load();
  while (msgId > seen && !lastEnded.compare_exchange_weak(seen, msgId)) {
  }
  if (Voice::Ended ended = endedHook.load()) ended(endedContext);
}

class SpeechdVoice : public Voice {
 public:
  // The library stays loaded to the end: unloading one that ran threads of
  // its own gains nothing, and a leak checker can still name it.
  ~SpeechdVoice() override {
    if (connection_) api_.close(connection_);
    endedHook = nullptr;
  }

  std::optional<std::string> open() override {
    lastEnded = 0;  // a connection's ids start afresh
    void* library = dlopen(spd::kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library)
      return std::string(spd::kLibrary) + " is not installed (speech-dispatcher's client library)";
    if (!api_.load(library)) return std::string(spd::kLibrary) + " lacks a function the game calls";
    char* error = nullptr;
    // SPEECHD_ADDRESS, when set, says where the service listens; otherwise
    // the library finds it, and starts it when nothing runs yet.
    connection_ = api_.open2("kravalon", "main", nullptr, spd::kModeThreaded, nullptr,
                             /*autospawn=*/1, &error);
    if (!connection_) {
      std::string why = "speech-dispatcher cannot be reached";
      if (error) {
        std::string said = error;
        for (char& c : said)
          if (c == '\n' || c == '\r') c = ' ';
        why += " (" + said + ")";
        std::free(error);
      }
      return why;
    }
    auto* head = reinterpret_cast<spd::ConnectionHead*>(connection_);
    head->callbackEnd = onEvent;
    head->callbackCancel = onEvent;
    if (api_.notificationOn(connection_, spd::kEnd) != 0 ||
        api_.notificationOn(connection_, spd::kCancel) != 0)
      return std::string("speech-dispatcher refused to tell when a line ends");
    return std::nullopt;
  }

  bool setLang(Lang lang) override {
    return api_.setLanguage(connection_, std::string(nameOf(lang)).c_str()) == 0;
  }

  bool start(const std::string& utf8) override {
    int id = api_.say(connection_, spd::kText, utf8.c_str());
    if (id < 0) return false;
    current_ = static_cast<std::size_t>(id);
    return true;
  }

  void stop() override { api_.cancel(connection_); }
  std::string lost() const override { return "speech-dispatcher stopped answering"; }

  bool speaking() override { return lastEnded.load() < current_; }

  void onEnded(Ended ended, void* context) override {
    endedContext = context;
    endedHook = ended;
  }
  std::optional<std::chrono::milliseconds> askEvery() const override { return std::nullopt; }

 private:
  spd::Api api_;
  spd::Connection* connection_ = nullptr;
  std::size_t current_ = 0;
};

}  // namespace

std::unique_ptr<Speech> openSpeech(Lang lang, SpeechComplaint complain) {
  return std::make_unique<SpeechThread>(std::make_unique<SpeechdVoice>(), lang, complain);
}

}  // namespace kravalon
