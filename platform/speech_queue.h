// What every speech service shares: the order lines are said in, and the
// thread that hands them to the service one at a time.
//
// The services queue lines themselves, but they only know how to stop all
// of a program's lines at once, which would cut a message short for the
// sake of a focus move. So the service is given one line and the next only
// when it has ended; a focus announcement that is being said is stopped for
// a newer one, and one still waiting is simply dropped.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/speech.h"

namespace kravalon {

// A line to say, or the language of the lines after it.
struct SpeechItem {
  Said kind = Said::Message;
  std::string text;
  std::optional<Lang> lang;  // set: not a line, the language from here on
};

// The lines waiting, and what the service is saying now. Not thread-safe:
// SpeechThread holds it under its lock.
class SpeechQueue {
 public:
  // So many lines waiting means the service stopped taking them: the oldest
  // go rather than memory.
  static constexpr std::size_t kMostWaiting = 64;

  // Queues a line; true when the line being said must be stopped for it
  // (a focus announcement superseded by a newer one).
  bool add(std::string text, Said kind);
  void addLang(Lang lang);
  // The next thing for the service, taken as being said; nothing while the
  // service is busy or nothing waits.
  std::optional<SpeechItem> next();
  // What was being said ended, or was stopped.
  void finished() { current_.reset(); }
  bool busy() const { return current_.has_value(); }
  bool waiting() const { return !waiting_.empty(); }
  void clear();

 private:
  std::vector<SpeechItem> waiting_;  // short: a vector beats a deque in code size
  std::optional<Said> current_;
};

// One speech service, used from SpeechThread's thread alone: it is opened,
// driven and destroyed there, as COM requires.
class Voice {
 public:
  virtual ~Voice() = default;
  // Connects to the service; why not, in a few words, when it cannot.
  virtual std::optional<std::string> open() = 0;
  // Each false when the service failed; lost() then says why.
  virtual bool setLang(Lang lang) = 0;
  // Starts saying a line and returns at once.
  virtual bool start(const std::string& utf8) = 0;
  virtual std::string lost() const = 0;
  virtual void stop() = 0;  // what start() began
  // Whether what start() began is still being said.
  virtual bool speaking() = 0;
  // A voice that calls `ended(context)` when a line ends, from any thread,
  // is waited for without a clock; one that cannot is asked again this
  // often while it speaks.
  using Ended = void (*)(void* context);
  virtual void onEnded(Ended ended, void* context) = 0;
  virtual std::optional<std::chrono::milliseconds> askEvery() const = 0;
};

// The speaker: lines go into the queue at once, a thread of its own hands
// them to the voice. The thread sleeps on a condition while nothing is due.
class SpeechThread : public Speech {
 public:
  // `complain` is called at most once, when the voice cannot be opened or
  // is lost; the speaker is silent from then on.
  SpeechThread(std::unique_ptr<Voice> voice, Lang lang, SpeechComplaint complain);
  ~SpeechThread() override;
  SpeechThread(const SpeechThread&) = delete;
  SpeechThread& operator=(const SpeechThread&) = delete;

  void say(std::string_view utf8, Said kind) override;
  void setLang(Lang lang) override;

 private:
  struct Shared;
  static void serve(const std::shared_ptr<Shared>& s, std::unique_ptr<Voice> voice,
                    SpeechComplaint complain);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace kravalon
