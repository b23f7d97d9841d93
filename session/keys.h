// The keys the window takes, and every one of them in one table: what a key
// does depends only on what stands over the game at the moment. The first
// row that matches takes the key; a key no row takes does nothing.
//
//   what stands       key                 what happens
//   ---------------   -----------------   -------------------------------------
//   the Yes/No box    Tab                 the other button takes the focus
//                     Space, Return       the focused button answers
//                     Escape              answered Ne
//                     anything else       nothing (the box holds every key)
//   anything else     F1                  the help page, or away with it
//                     F2                  the next pace: normal, slow, click (noted)
//                     F3                  the history page, or away with it
//                     F4                  hot-spots outlined, or not (noted)
//                     F5                  the clue; again in the same state, the
//                                         exact action too; a third time, away
//   a page (F1, F3)   Escape              away with the page
//                     Up, Down            the history one line
//                     PageUp, PageDown    the history a page
//                     Home, End           the history's first or last line
//                     anything else       nothing (the page holds every key)
//   the clue box      Escape              away with it
//   the game          Tab                 focus to the next control of the
//                                         notice or the about page, in tab order
//                     Space               the focused control's click (a check
//                                         box toggles)
//                     Return              the focused push button's click
//
// The box is handled in session/ui.cpp; the F keys, the pages and the clue
// box in session/aids/aids.cpp.
#pragma once

namespace kravalon {

enum class Key {
  Tab, Space, Return, Escape,
  // The reading aids: help, pace, history, hot-spots, clue.
  F1, F2, F3, F4, F5,
  // Scrolling the history.
  Up, Down, PageUp, PageDown, Home, End,
};

}  // namespace kravalon
