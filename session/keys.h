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
//                     F7                  high contrast, or not (noted)
//                     F8                  read aloud, or not (noted)
//   a page (F1, F3)   Escape              away with the page
//   the help          PageDown, Down,     its next page
//                     Right, Tab
//                     PageUp, Up, Left,   its page before
//                     Shift+Tab
//                     Home, End           its first or last page
//   the history       Up, Down            the history one line
//                     PageUp, PageDown    the history a page
//                     Home, End           the history's first or last line
//                     anything else       nothing (the page holds every key)
//   the clue box      Escape              away with it
//   the notice or     Tab                 focus to the next control, in tab order
//   the about page    Space               the focused control's click (a check
//                                         box toggles)
//                     Return              the focused push button's click
//   the game          Tab, Shift+Tab      focus to the next, or the previous, of
//                                         what a click could act on now
//                                         (session/aids/focus.h gives the order)
//                     arrows              focus to the nearest that way
//                     Return, Space       a left click on the focused element;
//                                         on the photograph, a left press
//                     BackSpace           a right press on the photograph: back
//                                         to the plan
//                     Shift+Return        a press with both buttons on it
//                     F6                  the last line again, and where the
//                                         focus stands
//
// The box and the game's focus are handled in session/ui.cpp; the F keys,
// the pages and the clue box in session/aids/aids.cpp. Until a key moves the
// focus in the game, nothing of it shows: a pointer press hides its frame
// again, and the focus stays for the next key.
#pragma once

namespace kravalon {

enum class Key {
  Tab, Space, Return, Escape,
  // The reading aids: help, pace, history, hot-spots, clue.
  F1, F2, F3, F4, F5,
  // Scrolling the history; the arrows also move the focus in play.
  Up, Down, PageUp, PageDown, Home, End,
  // Play by keys: back through the order, sideways, a right press, a press
  // with both buttons, and what was said last said again.
  ShiftTab, Left, Right, BackSpace, ShiftReturn, F6,
  // High contrast on the message line and in the history; speech.
  F7, F8,
};

}  // namespace kravalon
