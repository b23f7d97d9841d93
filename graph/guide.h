// The way from where the game stands to its ending: the next action on a
// shortest way, and where that way leads first. Read off the distance table
// one step at a time; a state the table does not know (set up by hand) is
// searched from, a few actions deep, for one it does. Nothing here changes
// the game it is given.
#pragma once

#include <cstdint>
#include <optional>

#include "game/engine/okno.h"
#include "graph/distances.h"
#include "graph/moves.h"

namespace kravalon {

struct Way {
  enum class Situation : std::uint8_t {
    Notice,     // the start-up notice is up
    AboutPage,  // the about page is up
    NoGame,     // no game started yet
    Playing,
    Ending,     // the ending is reached
    Lost,       // a state no play reaches, with no way from it in sight
  };
  Situation situation = Situation::Lost;
  std::optional<Move> next;  // the next action on a shortest way
  int remaining = 0;         // effort from here to the ending, `next` included
  // The first action on the way that is more than walking (the plans, a
  // right press leaving a place), and the place code
  // where it is done; the same as `next` when that is no walk.
  std::optional<Move> goal;
  std::int32_t goalPlace = 0;
};

// A walk takes the player somewhere without doing anything there.
bool isWalk(const Move& m);

Way wayFrom(const TOkno& g, const DistanceTable& distances);

}  // namespace kravalon
