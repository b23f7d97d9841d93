#include <iostream>
#include <string>

#include "tools/driver.h"

int main() {
  std::ios::sync_with_stdio(false);
  kravalon::Driver driver;
  std::string line;
  while (!driver.quitting() && std::getline(std::cin, line)) {
    if (auto answer = driver.handle(line)) std::cout << *answer << '\n' << std::flush;
  }
  if (auto owed = driver.finish()) std::cout << *owed << '\n' << std::flush;
  return 0;
}
