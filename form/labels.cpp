/*
 * Defines the fixed story, how-to and credits texts that the layout table uses as label captions,
 * one constant per label. Including the header is needed here: a const array at namespace scope is
 * otherwise private to its file, and the extern declarations give these the linkage the layout
 * needs. Sentences run on from one label to the next, so changing one line can mean moving words
 * between its neighbours.
 */
#include "form/labels.h"

namespace kravalon {

// The intro story, in screen order.
const char kLabel1Text[] = "Byla jednou jedna střední průmyslová škola a v ní nenáviděná";
const char kLabel2Text[] = "třída A2, postrach všech učitelů. Nejvíc trpěla Fialínová,";
const char kLabel3Text[] = "až se jednoho dne v A2 zbláznila.";
const char kLabel4Text[] = "Pan ředitel proto přijal nového učitele jménem Hrubomil";
const char kLabel5Text[] = "Krutovski a byl si jistý, že ten tu bandu zkrotí. Jenže";
const char kLabel6Text[] = "po první hodině v A2 byl nováček úplně vyřízený a přísahal,";
const char kLabel7Text[] = "že s tím něco udělá. Ze stovek plánů, které za noc vymyslel,";
// The picture Hrubomil fills the lower left of the panel from y 120, so the lines from Label9 down
// are short, at most 200 pixels wide against 287 for Label5.
const char kLabel9Text[] = "vypadal nejnadějněji ten, že";
const char kLabel8Text[] = "celou třídu prostě podpálí. K tomu";
const char kLabel10Text[] = "potřebuje jen zapalovač a olej.";
const char kLabel11Text[] = "Tak se, Hrubomile, vyptávej po škole,";
const char kLabel12Text[] = "kdo by ti co dal, a hoď sebou,";
const char kLabel13Text[] = "než tě sežerou!";

// The epilogue on the ending screen.
const char kLabel15Text[] = "Zasloužil by sis za to řád a metál, jenže žádný";
const char kLabel16Text[] = "nedostaneš. Tvůj plán měl totiž jeden malý háček:";
const char kLabel17Text[] = "v A2 zrovna učil Škvor. Ke dveřím se už nedostal, ale";
const char kLabel18Text[] = "jako nejchytřejší ze třídy jediný vyskočil oknem.";
const char kLabel19Text[] = "Přežil to a teď leží v nemocnici, celý v sádře.";
const char kLabel20Text[] = "Hrubomil Krutovski letěl ze školy ze dvou";
const char kLabel21Text[] = "důvodů: zranil kolegu v pracovní době bez příčiny";
const char kLabel22Text[] = "a Fialínová se uzdravila, jakmile uslyšela,";
const char kLabel23Text[] = "že A2 už není, takže nováčka nikdo nepotřebuje.";
const char kLabel24Text[] = "Tady hra končí.";

// How to play.
const char kLabel26Text[] = "Celá hra se ovládá jen myší. Levým kliknutím na obrázek místa, kde právě jsi, do něj";
const char kLabel27Text[] = "vlezeš, pravým místo opustíš a ocitneš se na plánku školy, kde si vybereš, kam dál.";
const char kLabel28Text[] = "Tlačítkem v černém panelu vpravo zvolíš, co v daném místě řekneš. Bílý pruh dole se";
const char kLabel29Text[] = "brzy zaplní obrázky věcí, které neseš; kliknutím na některou s ní něco uděláš tam, kde";
const char kLabel30Text[] = "zrovna stojíš.";
const char kLabel31Text[] = "Ve žlutém poli se ukazuje, co kdo říká, barvou podle mluvčího: každý řádek je";
// Black is the colour Text() sets before every message, so a change there must be matched in this
// sentence.
const char kLabel32Text[] = "jméno mluvčího, dvojtečka a text. Tvoje řeči jsou černé, velmi tmavě šedé řádky jsou";
const char kLabel33Text[] = "vyprávění, které se objeví jen na začátku a na konci. A to je celý návod, víc toho není.";

// Credits, in screen order.
const char kLabel35Text[] = "Námět, scénář, grafika, programování, fotky, texty, testování, hudba (žádná), vaření kafe";
const char kLabel36Text[] = "a vůbec všechno ostatní, co se dalo pokazit: Kočkodan";
// Stands here because Label40 is at y 232, between Label36 at 216 and Label37 at 248.
const char kLabel40Text[] = "Testovali: Kočkodan, Šnek, Ropucha, Sysel, Hroch a Pavouk (díky, že jste to přežili)";
const char kLabel37Text[] = "Úvodní a závěrečná fotka jsou převzaté z jednoho celovečerního filmu.";
// The addresses here and below are plain caption text, as pageLabel() gives its labels no click
// handler.
const char kLabel38Text[] = "Hru vyrobil Kočkodan pro web http://hratky.example.cz v březnu 2004.";
const char kLabel39Text[] = "Další Kočkodanovy hry najdeš na http://hratky.example.cz/hry";
const char kLabel45Text[] = "Chyby a problémy hlas na adresu chyby@example.cz";

}  // namespace kravalon
