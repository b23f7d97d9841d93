/*
 * Defines the window's texts as constant character arrays, grouped by the screen that shows them.
 * A namespace-scope const is private to its source file unless declared extern beforehand, so
 * other files can link to these arrays only if the header included here declares them.
 */
#include "script/labels.h"

namespace kravalon {

// The intro story, in screen order.
const char kLabel1Text[] = "";
const char kLabel2Text[] = "";
const char kLabel3Text[] = "";
const char kLabel4Text[] = "";
const char kLabel5Text[] = "";
const char kLabel6Text[] = "";
const char kLabel7Text[] = "";
// Label 9 precedes label 8 because the list follows the screen, so a number is no guide to
// position.
const char kLabel9Text[] = "";
const char kLabel8Text[] = "";
const char kLabel10Text[] = "";
const char kLabel11Text[] = "";
const char kLabel12Text[] = "";
const char kLabel13Text[] = "";

// The epilogue on the ending screen.
const char kLabel15Text[] = "";
const char kLabel16Text[] = "";
const char kLabel17Text[] = "";
const char kLabel18Text[] = "";
const char kLabel19Text[] = "";
const char kLabel20Text[] = "";
const char kLabel21Text[] = "";
const char kLabel22Text[] = "";
const char kLabel23Text[] = "";
const char kLabel24Text[] = "";

// How to play.
const char kLabel26Text[] = "";
const char kLabel27Text[] = "";
const char kLabel28Text[] = "";
const char kLabel29Text[] = "";
const char kLabel30Text[] = "";
const char kLabel31Text[] = "";
const char kLabel32Text[] = "";
const char kLabel33Text[] = "";

// Credits, in screen order.
const char kLabel35Text[] = "";
const char kLabel36Text[] = "";
// Label 40 likewise comes between 36 and 37.
const char kLabel40Text[] = "";
const char kLabel37Text[] = "";
const char kLabel38Text[] = "";
const char kLabel39Text[] = "";
const char kLabel45Text[] = "";

}  // namespace kravalon
