// The desktop's speaker alone, for tests/speech_test.py: says what it reads,
// one command a line, until its input ends.
//
//   m TEXT       a message          f TEXT    a focus announcement
//   lang cs|en   the language of the lines after it
//
// Usage: speech_say [cs|en]   (the language to start in; Czech by default)
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/speech.h"

int main(int argc, char** argv) {
  using namespace kravalon;
  Lang lang = Lang::Cs;
  if (argc > 1) {
    auto l = langNamed(argv[1]);
    if (!l) {
      std::fprintf(stderr, "usage: speech_say [cs|en]\n");
      return 2;
    }
    lang = *l;
  }
  std::unique_ptr<Speech> speech = openSpeech(lang, [](std::string_view why) {
    std::fprintf(stderr, "kravalon: no speech: %.*s\n", static_cast<int>(why.size()), why.data());
  });
  if (!speech) return 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string_view l = line;
    if (l.starts_with("m ")) speech->say(l.substr(2), Said::Message);
    else if (l.starts_with("f ")) speech->say(l.substr(2), Said::Focus);
    else if (auto to = langNamed(l.substr(l.find(' ') + 1)); l.starts_with("lang ") && to) speech->setLang(*to);
    else std::fprintf(stderr, "speech_say: what is \"%s\"?\n", line.c_str());
  }
  return 0;
}
