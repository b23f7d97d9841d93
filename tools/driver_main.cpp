// Reads driver commands from standard input and answers each on standard
// output. An answer that cannot be written (output closed or full) ends the
// driver with a message and a failure status, so a script never mistakes a
// lost answer for silence.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/driver.h"

namespace {

bool say(const std::string& answer) {
  errno = 0;
  if (std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size() &&
      std::fputc('\n', stdout) != EOF && std::fflush(stdout) == 0)
    return true;
  std::fprintf(stderr, "kravalon-driver: cannot write an answer: %s\n",
               errno ? std::strerror(errno) : "write error");
  return false;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  kravalon::Driver driver;
  std::string line;
  while (!driver.quitting() && std::getline(std::cin, line)) {
    if (auto answer = driver.handle(line); answer && !say(*answer)) return 1;
  }
  if (auto owed = driver.finish(); owed && !say(*owed)) return 1;
  return 0;
}
