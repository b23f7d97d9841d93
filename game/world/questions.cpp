// The question panel: which line each question gives in each place.
#include <array>

#include "game/engine/okno.h"
#include "game/world/answer.h"

namespace kravalon {
namespace {

// Rows by place code, columns by the number in the button's name.
// clang-format off
constexpr PlaceTable<14> kQuestions = {
  .rows = std::to_array<PlaceTable<14>::Row>({
  //           1          2          3          4          5          6          7          8          9         10         11         12         13         14
  /*  -2 */ {       31,        31,        31,       119,        31,        31,        31,        31,        31,        31,        31,        31,        31,        31},
  /*  -1 */ {       31,        31,        31,       119,        31,        31,        31,        31,        31,        31,        31,        31,        31,        31},
  /*   0 */ {    kNone,     kNone,     kNone,       119,     kNone,        31,     kNone,     kNone,     kNone,        31,        31,        31,        31,        31},
  /*   1 */ {    kNone,     kNone,     kNone,       119,     kNone,       287,     kNone,     kNone,     kNone,       252,       255,       263,       294,       268},
  /*   2 */ {       32,        32,        32,       119,       152,       287,        72,        32,       222,       252,       255,       263,       294,       268},
  /*   3 */ {       33,       103,       123,       119,       153,       287,        72,        73,       223,       252,       256,       263,       294,       268},
  /*   4 */ {       34,       104,       124,       119,       154,       287,        72,        74,       224,       252,       255,       263,       294,       268},
  /*   5 */ {       35,       105,        86,       120,       155,       287,        72,        75,       225,       252,       255,       263,       294,       268},
  /*   6 */ {       36,       106,       126,       119,       156,       287,        72,        76,       226,       252,       255,       263,       294,       268},
  /*   7 */ {       37,       107,       127,       119,       157,       287,        86,        77,       227,       252,       255,       263,       295,       268},
  /*   8 */ {       38,       108,       128,       119,       158,       287,        72,        78,       228,       252,       255,       263,       294,       268},
  /*   9 */ {       39,        39,        39,       119,       159,       287,        72,        39,       229,       251,       255,       263,        39,       269},
  /*  10 */ {       40,       110,       130,       119,       160,       287,        72,        80,       230,       252,       255,       264,       294,       268},
  /*  11 */ { away(41), away(111), away(131),       119, away(161),       287,        72,  away(81),       231,       252,       255,       263,       294,       268},
  /*  12 */ {       42,       112,       132,       119,       162,       287,        72,        82,       232,       252,       255,       263,       294,       268},
  /*  13 */ {       43,       113,       133,       119,       163,       287,        72,        83,       233,       252,       255,       263,       294,       268},
  /*  14 */ {       44,       114,       134,       119,       164,       287,        72,        84,       234,       252,       255,       263,       294,       268},
  /*  15 */ {       45,       115,       135,       119,       165,       287,        72,        85,       235,       252,       255,       263,       296,       268},
  /*  16 */ {       46,       107,       136,       119,       166,       287,        87,        86,       236,       252,       255,       263,       295,       268},
  /*  17 */ {       47,        47,        47,       119,       167,       288,        72,        47,       237,       252,       255,       263,       294,       268},
  /*  18 */ {       48,       118,       138,       119,       168,       287,        91,        88,       238,       252,       255,       263,       294,       268},
}),
  // Codes no play reaches: the buttons with a full table say nothing, the
  // others follow their rule for any other code.
  .belowPlans = {kNone, kNone, kNone, 119, kNone, 31, kNone, kNone, kNone,  31,  31,  31,  31,  31},
  .pastPlaces = {kNone, kNone, kNone, 119, kNone, 287, kNone, kNone, kNone, 252, 255, 263, 294, 268}};
// clang-format on

}  // namespace

// The button number runs from 1 to 14 and becomes a column by taking one off, so button 1 reads
// column 0. Nothing checks it: 0 would wrap round to a huge index and 15 would read past the row.
// The place code needs no such care, because the table's own operator[] shifts codes -2 to 18 onto
// rows 0 to 20 and sends any other code to one of the two spare rows. For example, with Misto 5
// and button 3 the row is 5 + 2 = 7 and the column is 2, which gives message 86.
void TOkno::askQuestion(int button) {
  // The if tests whether the cell holds an answer, not whether its number is nonzero; a kNone
  // cell, such as button 1 at place 1, leaves the current line and any running exchange alone.
  // BulkaSnedena matters only to away() cells: at place 11 button 1 gives 41 before the flag is
  // set and 231 after, while button 4 gives 119 either way. The number is picked before say runs,
  // so a flag set by the exchange that say cuts short counts from the next click on. Going through
  // say instead of Text is what keeps that exchange's effects when the new message arms the timer.
  if (auto n = kQuestions[stav.Misto][static_cast<std::size_t>(button - 1)].pick(stav[Flag::BulkaSnedena])) say(*n);
}

}  // namespace kravalon
