// A game started as the program starts it, driven by driver commands, with
// the notice already accepted unless a test wants it up.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/world/places.h"
#include "tools/driver.h"

namespace kravalon {

class GameTest : public ::testing::Test {
 protected:
  Driver driver;
  TOkno& game = driver.game();

  // Runs driver commands; each must be accepted.
  void run(std::initializer_list<std::string_view> commands) {
    for (std::string_view c : commands) {
      auto answer = driver.handle(c);
      ASSERT_TRUE(answer.has_value()) << c;
      ASSERT_EQ(*answer, R"({"ok":true})") << c;
    }
  }

  void acceptNotice() {
    run({"check CheckBox1 1", "check CheckBox2 1", "check CheckBox3 1", "check CheckBox4 1",
         "click Button1"});
  }

  // Into the office from a fresh start: new game, then the intro's button.
  void startGame() {
    acceptNotice();
    run({"click NewGame", "click JduDoToho"});
  }

  // From a place or plan to place `code` by the plans, as a player walks.
  void walkTo(int code) {
    if (game.stav.Misto >= 2) {
      std::string leave = "press " + pictureOf(game.stav.Misto) + " right";
      run({leave});
    }
    bool inA = code >= 9;
    if (inA && game.stav.Misto == -1) run({"click NaPlanA"});
    if (!inA && game.stav.Misto == -2) run({"click NaPlanB"});
    std::string enter = "click Place" + std::to_string(code);
    run({enter});
    ASSERT_EQ(game.stav.Misto, code);
  }

  // Lets the running exchange play out on the timer.
  void waitOut() {
    for (int i = 0; i < 40 && game.okno.timerEnabled(); ++i) run({"tick 50"});
    ASSERT_FALSE(game.okno.timerEnabled());
  }

  std::uint32_t message() const { return game.lastMessage().value_or(9999); }
  bool visible(El e) const { return game.okno.visible(e); }

  static std::string pictureOf(int code) { return std::string(nameOf(placeWithCode(code)->picture)); }
};

}  // namespace kravalon
