// What a player can do in a state of the game, one action at a time: each
// question, item and hot-spot a click can reach, a press on the photograph,
// letting the timer bring the next line or skipping to it, and a new game.
// The explorer walks these; the hint follows them.
//
// Between the player's actions the timer's tick count is taken as 0:
// waiting is one action that lets the timer run out to the next line.
#pragma once

#include <vector>

#include "game/engine/okno.h"

namespace kravalon {

struct Move {
  enum class Kind : std::uint8_t {
    Click,    // a left click at the centre of `element`
    Press,    // a press on the photograph `element` with `buttons`
    Wait,     // the timer runs out: the next line of the exchange
    Skip,     // a click on the message line: the next line at once
    NewGame,  // a new game, the question answered yes
  };
  Kind kind = Kind::Click;
  El element = El::Okno;
  Shift buttons = kLeftPress;

  bool operator==(const Move&) const = default;
};

// Every action a player has in `g`, in one fixed order: clicks in the
// layout's order, the presses left, right and both, waiting, skipping, a
// new game.
void movesFrom(const TOkno& g, std::vector<Move>& out);

// What an action costs the player: one, and two for a press of both
// buttons, which is a left press held while the right one goes down. Ways
// to the ending are measured in it, so that a plain press and a right press
// after it are as short as the two buttons at once.
int effort(const Move& m);

// Carries the action out on the game, as the window would.
void apply(TOkno& g, const Move& m);

}  // namespace kravalon
