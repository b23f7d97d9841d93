#include "platform/speech_queue.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace kravalon {

bool SpeechQueue::add(std::string text, Said kind) {
  bool stop = false;
  if (kind == Said::Focus) {
    std::erase_if(waiting_, [](const SpeechItem& u) { return u.kind == Said::Focus && !u.lang; });
    stop = current_ == Said::Focus;
  }
  waiting_.push_back({kind, std::move(text), std::nullopt});
  if (waiting_.size() > kMostWaiting) {
    // A change of language is kept: the lines after it are in that language.
    auto oldest = std::find_if(waiting_.begin(), waiting_.end(),
                               [](const SpeechItem& u) { return !u.lang; });
    waiting_.erase(oldest);
  }
  return stop;
}

void SpeechQueue::addLang(Lang lang) { waiting_.push_back({Said::Message, {}, lang}); }

std::optional<SpeechItem> SpeechQueue::next() {
  if (busy() || waiting_.empty()) return std::nullopt;
  SpeechItem u = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  current_ = u.kind;
  return u;
}

void SpeechQueue::clear() {
  waiting_.clear();
  current_.reset();
}

struct SpeechThread::Shared {
  std::mutex lock;
  std::condition_variable wake;  // for the speaking thread
  std::condition_variable gone;  // for the destructor
  SpeechQueue queue;
  bool poked = false;        // something happened since the thread last looked
  bool stopCurrent = false;  // the line being said is superseded
  bool stopping = false;
  bool dead = false;  // the voice failed: every line is dropped
  bool done = false;  // the thread has let go of the voice
};

// The speaking thread's whole life: open the voice, then hand it one line at
// a time until the speaker goes away or the voice fails.
void SpeechThread::serve(const std::shared_ptr<Shared>& s, std::unique_ptr<Voice> voice,
                         SpeechComplaint complain) {
  voice->onEnded(
      [](void* context) {
        auto* shared = static_cast<Shared*>(context);
        std::lock_guard<std::mutex> hold(shared->lock);
        shared->poked = true;
        shared->wake.notify_all();
      },
      s.get());
  std::optional<std::string> failure = voice->open();
  std::unique_lock<std::mutex> hold(s->lock);
  while (!failure && !s->stopping) {
    s->poked = false;
    if (s->stopCurrent) {
      s->stopCurrent = false;
      hold.unlock();
      voice->stop();
      hold.lock();
      s->queue.finished();
      continue;
    }
    if (s->queue.busy()) {
      hold.unlock();
      const bool still = voice->speaking();
      hold.lock();
      if (!still) {
        s->queue.finished();
        continue;
      }
    } else if (std::optional<SpeechItem> u = s->queue.next()) {
      hold.unlock();
      const bool ok = u->lang ? voice->setLang(*u->lang) : voice->start(u->text);
      hold.lock();
      if (u->lang) s->queue.finished();
      if (!ok) failure = voice->lost();
      continue;
    }
    auto due = [&] { return s->poked || s->stopping || s->stopCurrent; };
    std::optional<std::chrono::milliseconds> every;
    if (s->queue.busy()) every = voice->askEvery();
    if (every)
      s->wake.wait_for(hold, *every, due);
    else
      s->wake.wait(hold, due);
  }
  if (failure) {
    s->dead = true;
    s->queue.clear();
  }
  hold.unlock();
  voice.reset();
  if (failure) complain(*failure);
  hold.lock();
  s->done = true;
  s->gone.notify_all();
}

SpeechThread::SpeechThread(std::unique_ptr<Voice> voice, Lang lang, SpeechComplaint complain)
    : shared_(std::make_shared<Shared>()) {
  shared_->queue.addLang(lang);
  thread_ = std::thread([s = shared_, v = std::move(voice), complain]() mutable {
    serve(s, std::move(v), complain);
  });
}

SpeechThread::~SpeechThread() {
  std::unique_lock<std::mutex> hold(shared_->lock);
  shared_->stopping = true;
  shared_->wake.notify_all();
  // A service that hangs (a socket that never answers) must not keep the
  // game from ending: after a while the thread is left to the exit, and
  // the state it shares stays alive with it.
  const bool done =
      shared_->gone.wait_for(hold, std::chrono::seconds(2), [&] { return shared_->done; });
  hold.unlock();
  if (done)
    thread_.join();
  else
    thread_.detach();
}

void SpeechThread::say(std::string_view utf8, Said kind) {
  std::string line(utf8);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  if (line.find_first_not_of(' ') == std::string::npos) return;
  std::lock_guard<std::mutex> hold(shared_->lock);
  if (shared_->dead) return;
  if (shared_->queue.add(std::move(line), kind)) shared_->stopCurrent = true;
  shared_->poked = true;
  shared_->wake.notify_all();
}

void SpeechThread::setLang(Lang lang) {
  std::lock_guard<std::mutex> hold(shared_->lock);
  if (shared_->dead) return;
  shared_->queue.addLang(lang);
  shared_->poked = true;
  shared_->wake.notify_all();
}

}  // namespace kravalon
