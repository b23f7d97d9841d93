// The texts of the labels that tell a story or explain the game: the intro,
// the epilogue over the fire, the how-to and the credits of the about page.
// One line per label; each must fit its label's width in its font.
#pragma once

namespace kravalon {

// The intro story on the black intro panel, read in screen order
// (Label9 stands above Label8).
extern const char kLabel1Text[], kLabel2Text[], kLabel3Text[], kLabel4Text[],
    kLabel5Text[], kLabel6Text[], kLabel7Text[], kLabel8Text[], kLabel9Text[],
    kLabel10Text[], kLabel11Text[], kLabel12Text[], kLabel13Text[];

// The epilogue under the headline of the ending screen.
extern const char kLabel15Text[], kLabel16Text[], kLabel17Text[],
    kLabel18Text[], kLabel19Text[], kLabel20Text[], kLabel21Text[],
    kLabel22Text[], kLabel23Text[], kLabel24Text[];

// The how-to lines and the credits of the about page.
extern const char kLabel26Text[], kLabel27Text[], kLabel28Text[],
    kLabel29Text[], kLabel30Text[], kLabel31Text[], kLabel32Text[],
    kLabel33Text[], kLabel35Text[], kLabel36Text[], kLabel37Text[],
    kLabel38Text[], kLabel39Text[], kLabel40Text[], kLabel45Text[];

}  // namespace kravalon
