/*
 * Describes the window as one constant table, a row per element with its parent, rectangle, look,
 * text and handler, and answers questions about the element tree from it. The constexpr builders
 * fill in what a family of rows shares, so a row states only what differs. Compile-time checks tie
 * the rows to the order of El, and on that order rests the rule that a container's descendants
 * form one unbroken run. windowRect() and childrenOf() each work out the answers for the whole
 * table on their first call, and later calls only look them up.
 */
#include "form/layout.h"

#include <array>
#include <string_view>

#include "form/labels.h"

namespace kravalon {
namespace {

// Row builders for the element kinds that come in families, so each row of
// the table below reads like a line of the designer's form file.

#define ID(e) El::e, #e

// The seventeen place panels, the intro and the plans: each fills the scene
// area inside its lowered bevel and is stored hidden.
constexpr ElementDef scenePanel(El id, const char* name, Rgb colour = kBlack,
                                Bevel bevel = Bevel::None, bool visible = false) {
  // Plocha is 320 by 240 with a one-pixel bevel, so the area inside starts at (1, 1) and measures
  // 318 by 238. Ending is the one row that passes visible as true; FormCreate() still hides it,
  // because resetGame() without a scene turns off every direct child of Plocha.
  return {.id = id, .name = name, .kind = Kind::Panel, .parent = El::Plocha,
          .rect = {1, 1, 318, 238}, .visible = visible, .align = Align::Client,
          .bevel = bevel, .colour = colour};
}

// A picture filling its panel; scene photographs carry the cross cursor and
// their place's press handler, the plans and the fire neither.
constexpr ElementDef picture(El id, const char* name, El parent, Handler press = Handler::None,
                             bool visible = true) {
  // The panel already stands inside the bevel, so the picture starts at (0, 0) of its panel with
  // the same size. The cursor follows from press: passing a handler is enough to get the cross.
  // KastlikB is stored hidden; it lies above KastlikA in Panel18 and has the same press handler,
  // so a press acts alike whichever of the two is on top.
  return {.id = id, .name = name, .kind = Kind::Picture, .parent = parent,
          .rect = {0, 0, 318, 238}, .visible = visible, .align = Align::Client,
          .cursor = press == Handler::None ? Cursor::Arrow : Cursor::Cross, .press = press};
}

// A place to click on a school plan. Its row must come after the plan's picture: later siblings
// lie above earlier ones, and the picture fills the whole plan, so a picture placed later would
// take every click meant for the hot-spots.
constexpr ElementDef hotSpot(El id, const char* name, El plan, Rect r, Handler click) {
  return {.id = id, .name = name, .kind = Kind::FlatButton, .parent = plan, .rect = r,
          .cursor = Cursor::Hand, .click = click};
}

// A button of the question panel, placed relative to Nabidka. The short caption goes on the button
// and the hint gives the question as a whole sentence. SpeedButton6 has its row after
// SpeedButton14, since El lists it last and kLastQuestion ends the range with it.
constexpr ElementDef question(El id, const char* name, Rect r, const char* caption,
                              const char* hint, Rgb colour, Handler click) {
  return {.id = id, .name = name, .kind = Kind::FlatButton, .parent = El::Nabidka, .rect = r,
          .font = FontId::Sans11, .fontColour = colour, .caption = caption, .hint = hint,
          .showHint = true, .cursor = Cursor::Hand, .click = click};
}

// A button of the item strip. Top 1 and height 50 fill the 52 pixels of Veci inside its bevel, so
// a row gives only left and width. Rows follow El rather than the screen: Penize at left 51 comes
// before Naboje at left 1. Order still matters where buttons overlap: Bysta covers 416 to 445 and
// Olej starts at 444, so with both shown the later row, Olej, takes a click on 444 or 445.
constexpr ElementDef item(El id, const char* name, int left, int width, Handler click) {
  return {.id = id, .name = name, .kind = Kind::FlatButton, .parent = El::Veci,
          .rect = {left, 1, width, 50}, .cursor = Cursor::Hand, .click = click};
}

// Intro labels: opaque on the black panel, in the serif face.
constexpr ElementDef introLabel(El id, const char* name, int x, int y, int w, const char* text) {
  // The lines stand 16 pixels apart and are 14 high, which leaves a gap of 2. Position comes from
  // x and y alone, so Label9 at y 120 reads before Label8 at y 136.
  return {.id = id, .name = name, .kind = Kind::Label, .parent = El::Panel1, .rect = {x, y, w, 14},
          .font = FontId::Serif11, .fontColour = kCream, .caption = text};
}

// Epilogue labels: drawn straight onto the fire picture.
constexpr ElementDef endingLabel(El id, const char* name, int x, int y, int w, const char* text,
                                 FontId font = FontId::Sans11) {
  // The row has to follow Ohen, which fills the panel and would otherwise lie over the text.
  return {.id = id, .name = name, .kind = Kind::Label, .parent = El::Ending, .rect = {x, y, w, 13},
          .font = font, .fontColour = kBlack, .caption = text, .transparent = true};
}

// Labels of the two white overlay pages: opaque, in the window's font unless
// they are headings.
constexpr ElementDef pageLabel(El id, const char* name, El page, Rect r, const char* text,
                               FontId font = FontId::Sans11) {
  // Both pages, OHre and VAROVANI, are 480 by 337 at (0, 0), so these rectangles are window
  // coordinates as well. The whole rectangle is passed because headings differ in height (24 for
  // Label25, 37 for UPO); ordinary lines build theirs with line().
  return {.id = id, .name = name, .kind = Kind::Label, .parent = page, .rect = r, .font = font,
          .caption = text};
}

// All four boxes fire the same CheckBox1Click, which takes no argument, so the call itself does
// not tell which box was clicked. The handler finds the new state, because Input::mouseUp()
// toggles the box before firing. Tab positions 1 to 4 follow Button1, which has 0.
constexpr ElementDef checkBox(El id, const char* name, Rect r, const char* caption, int tab) {
  return {.id = id, .name = name, .kind = Kind::CheckBox, .parent = El::VAROVANI, .rect = r,
          .caption = caption, .click = Handler::CheckBox1Click, .tabOrder = tab};
}

constexpr Rect line(int x, int y, int w) { return {x, y, w, 13}; }

}  // namespace

// clang-format off
constexpr std::array<ElementDef, kElementCount> kLayout = {{
  {.id = El::Okno, .name = "Okno", .kind = Kind::Window, .parent = El::Okno,
   .rect = kWindowRect, .colour = {212, 208, 200}},

  {.id = El::Texty, .name = "Texty", .kind = Kind::Panel, .parent = El::Okno,
   .rect = {0, 265, 480, 20}, .align = Align::Bottom, .colour = kYellow,
   .font = FontId::MonoBold11, .fontColour = kWindowText,
   .caption = "59 znaků = krajní mez!",
   .hint = "Tento text mění barvu podle osoby, která mluví (ty máš černou barvu "
           "a u ostatních je Jméno: text)",
   .showHint = true, .cursor = Cursor::IBeam, .click = Handler::TextyClick},

  {.id = El::Veci, .name = "Veci", .kind = Kind::Panel, .parent = El::Okno,
   .rect = {0, 285, 480, 52}, .align = Align::Bottom, .bevel = Bevel::Lowered,
   .colour = kWhite},
  //   button                left  width  click
  item(ID(Penize),            51,   50,   Handler::PenizeClick),
  item(ID(Naboje),             1,   50,   Handler::NabojeClick),
  item(ID(Bulka),            101,   75,   Handler::BulkaClick),
  item(ID(Zapalovac),        176,   23,   Handler::ZapalovacClick),
  item(ID(Mic),              199,   50,   Handler::MicClick),
  item(ID(Tridnice),         249,   45,   Handler::TridniceClick),
  item(ID(Puska),            294,  122,   Handler::PuskaClick),
  item(ID(Bysta),            416,   30,   Handler::BystaClick),
  item(ID(Olej),             444,   35,   Handler::OlejClick),

  {.id = El::Plocha, .name = "Plocha", .kind = Kind::Panel, .parent = El::Okno,
   .rect = {0, 25, 320, 240}, .align = Align::Client, .bevel = Bevel::Lowered,
   .colour = kBlack, .fontColour = kCream},

  scenePanel(ID(Panel1), kBlack, Bevel::Raised),
  introLabel(ID(Label1),    8,   8, 284, kLabel1Text),
  introLabel(ID(Label2),    8,  24, 279, kLabel2Text),
  introLabel(ID(Label3),    8,  40, 179, kLabel3Text),
  introLabel(ID(Label4),   16,  56, 271, kLabel4Text),
  introLabel(ID(Label5),    8,  72, 287, kLabel5Text),
  introLabel(ID(Label6),    8,  88, 283, kLabel6Text),
  introLabel(ID(Label7),    8, 104, 282, kLabel7Text),
  introLabel(ID(Label8),  112, 136, 188, kLabel8Text),
  introLabel(ID(Label9),  120, 120, 178, kLabel9Text),
  introLabel(ID(Label10), 112, 152, 194, kLabel10Text),
  introLabel(ID(Label11), 112, 168, 200, kLabel11Text),
  introLabel(ID(Label12), 111, 184, 186, kLabel12Text),
  introLabel(ID(Label13), 111, 200,  86, kLabel13Text),
  {.id = El::Hrubomil, .name = "Hrubomil", .kind = Kind::Picture, .parent = El::Panel1,
   .rect = {8, 120, 105, 113},
   .hint = "Jo, jo, takhle to potom dopadá... Tak to nedopusť!", .showHint = true},
  {.id = El::JduDoToho, .name = "JduDoToho", .kind = Kind::FlatButton, .parent = El::Panel1,
   .rect = {232, 216, 81, 17}, .font = FontId::Sans11, .fontColour = kLime,
   .caption = "JDU DO TOHO!", .cursor = Cursor::Hand, .click = Handler::JduDoTohoClick},

  scenePanel(ID(Panel2)),  picture(ID(Kabinet),     El::Panel2,  Handler::KabinetMouseDown),
  scenePanel(ID(Panel3)),  picture(ID(Videoucebna), El::Panel3,  Handler::VideoucebnaMouseDown),
  scenePanel(ID(Panel4)),  picture(ID(Myslivna),    El::Panel4,  Handler::MyslivnaMouseDown),
  scenePanel(ID(Panel5)),  picture(ID(Elektro),     El::Panel5,  Handler::ElektroMouseDown),
  scenePanel(ID(Panel6)),  picture(ID(Rucni),       El::Panel6,  Handler::RucniMouseDown),
  scenePanel(ID(Panel7)),  picture(ID(MalaTEV),     El::Panel7,  Handler::MalaTEVMouseDown),
  scenePanel(ID(Panel9)),  picture(ID(Reditelna),   El::Panel9,  Handler::ReditelnaMouseDown),
  scenePanel(ID(Panel10)), picture(ID(Cad),         El::Panel10, Handler::CadMouseDown),
  scenePanel(ID(Panel11)), picture(ID(Laborky),     El::Panel11, Handler::LaborkyMouseDown),
  scenePanel(ID(Panel12)), picture(ID(A2),          El::Panel12, Handler::A2MouseDown),
  scenePanel(ID(Panel13)), picture(ID(VYT16),       El::Panel13, Handler::VYT16MouseDown),
  scenePanel(ID(Panel14)), picture(ID(Bufet),       El::Panel14, Handler::BufetMouseDown),
  scenePanel(ID(Panel15)), picture(ID(Posilovna),   El::Panel15, Handler::PosilovnaMouseDown),
  scenePanel(ID(Panel16)), picture(ID(VelkaTEV),    El::Panel16, Handler::VelkaTEVMouseDown),
  scenePanel(ID(Panel17)), picture(ID(Skolnik),     El::Panel17, Handler::SkolnikMouseDown),
  scenePanel(ID(Panel18)), picture(ID(KastlikA),    El::Panel18, Handler::KastlikAMouseDown),
                           picture(ID(KastlikB),    El::Panel18, Handler::KastlikAMouseDown, false),
  scenePanel(ID(Panel8)),  picture(ID(Sklep),       El::Panel8,  Handler::SklepMouseDown),

  scenePanel(ID(Ending), kYellow, Bevel::None, true),
  picture(ID(Ohen), El::Ending),
  endingLabel(ID(Label14), 48,  24, 254, "BRAVO! VYHRÁL JSI. ZNEŠKODNIL JSI A2!",
              FontId::SansBold11),
  endingLabel(ID(Label15),  8,  48, 263, kLabel15Text),
  endingLabel(ID(Label16),  8,  64, 286, kLabel16Text),
  endingLabel(ID(Label17), 24,  80, 291, kLabel17Text),
  endingLabel(ID(Label18), 11,  96, 288, kLabel18Text),
  endingLabel(ID(Label19), 11, 112, 295, kLabel19Text),
  endingLabel(ID(Label20), 11, 128, 233, kLabel20Text),
  endingLabel(ID(Label21), 27, 144, 281, kLabel21Text),
  endingLabel(ID(Label22), 11, 160, 253, kLabel22Text),
  endingLabel(ID(Label23), 39, 176, 257, kLabel23Text),
  endingLabel(ID(Label24), 11, 192,  81, kLabel24Text),

  scenePanel(ID(PlanA), kWhite),
  picture(ID(Image1), El::PlanA),
  //      hot-spot        plan       left  top  width height  click
  hotSpot(ID(Place9),  El::PlanA, { 10,  45, 20, 35}, Handler::Place9Click),
  hotSpot(ID(NaPlanB), El::PlanA, {256,  48, 57, 28}, Handler::NaPlanBClick),
  hotSpot(ID(Place10), El::PlanA, { 58,  56, 18, 22}, Handler::Place10Click),
  hotSpot(ID(Place11), El::PlanA, { 10,  96, 20, 35}, Handler::Place11Click),
  hotSpot(ID(Place12), El::PlanA, {192,  45, 20, 35}, Handler::Place12Click),
  hotSpot(ID(Place13), El::PlanA, { 89,  96, 20, 35}, Handler::Place13Click),
  hotSpot(ID(Place14), El::PlanA, {288, 126, 20, 35}, Handler::Place14Click),
  hotSpot(ID(Place15), El::PlanA, { 80, 132, 38, 50}, Handler::Place15Click),
  hotSpot(ID(Place16), El::PlanA, { 58, 160, 18, 22}, Handler::Place16Click),
  hotSpot(ID(Place17), El::PlanA, {  6, 132, 48, 50}, Handler::Place17Click),
  hotSpot(ID(Place18), El::PlanA, { 37,  60, 17, 20}, Handler::Place18Click),

  scenePanel(ID(PlanB), kWhite),
  picture(ID(Image2), El::PlanB),
  hotSpot(ID(Place2),  El::PlanB, { 86,  96, 20, 35}, Handler::Place2Click),
  hotSpot(ID(Place4),  El::PlanB, {289,  45, 20, 35}, Handler::Place4Click),
  hotSpot(ID(Place3),  El::PlanB, {203,  45, 32, 35}, Handler::Place3Click),
  hotSpot(ID(Place6),  El::PlanB, { 16, 176, 23, 41}, Handler::Place6Click),
  hotSpot(ID(Place5),  El::PlanB, { 90, 145, 23, 38}, Handler::Place5Click),
  hotSpot(ID(Place7),  El::PlanB, {180, 172, 45, 37}, Handler::Place7Click),
  hotSpot(ID(Place8),  El::PlanB, {142, 210, 60, 25}, Handler::Place8Click),
  hotSpot(ID(NaPlanA), El::PlanB, {  8,  90, 65, 33}, Handler::NaPlanAClick),

  {.id = El::Menu, .name = "Menu", .kind = Kind::Panel, .parent = El::Okno,
   .rect = {0, 0, 480, 25}, .align = Align::Top, .colour = kWhite},
  {.id = El::NewGame, .name = "NewGame", .kind = Kind::FlatButton, .parent = El::Menu,
   .rect = {0, 0, 100, 25}, .font = FontId::SansBold11, .caption = "Začít novou hru",
   .hint = "Kliknutím na toto tlačítko zrušíte dosavadní postup ve hře a začnete ji od začátku",
   .showHint = true, .cursor = Cursor::Hand, .click = Handler::NewGameClick},
  {.id = El::HowTo, .name = "HowTo", .kind = Kind::FlatButton, .parent = El::Menu,
   .rect = {368, 0, 112, 25}, .font = FontId::SansBold11, .caption = "O hře a jak na ní",
   .hint = "Návod, jak postupovat v hraní", .showHint = true, .cursor = Cursor::Hand,
   .click = Handler::HowToClick},

  {.id = El::Nabidka, .name = "Nabidka", .kind = Kind::Panel, .parent = El::Okno,
   .rect = {320, 25, 160, 240}, .align = Align::Right, .colour = kBlack,
   .fontColour = kYellow,
   .hint = "Na tomto panelu máš seznam otázek, které můžeš pokládat", .showHint = true},
  //       button                 left  top width       caption                   hint                                              text colour      click
  question(ID(SpeedButton1),  {  6,   8,  45, 22}, "Oheň?",                     "Nemáš zapalovač?",                               {255, 128,   0}, Handler::SpeedButton1Click),
  question(ID(SpeedButton2),  {  6,  38,  45, 22}, "Olej?",                     "Nemáš olej?",                                    {192, 192, 192}, Handler::SpeedButton2Click),
  question(ID(SpeedButton3),  {  6,  67,  60, 22}, "Náboje?",                   "Nemáš náboje do pistole?",                       {228, 230, 170}, Handler::SpeedButton3Click),
  question(ID(SpeedButton4),  { 55,   8,  97, 22}, "Cosi pro Drabuse?",         "Drabus něco chtěl. Nedal bys mu to?",            {128, 255, 255}, Handler::SpeedButton4Click),
  question(ID(SpeedButton5),  { 55,  38,  97, 22}, "Peníze pro mne?",           "Nedal bys mi nějaké peníze?",                    {  0, 255,   0}, Handler::SpeedButton5Click),
  question(ID(SpeedButton7),  { 70,  67,  82, 22}, "Chlupatý míč?",             "Nemáš chlupatý míč?",                            {255, 255,   0}, Handler::SpeedButton7Click),
  question(ID(SpeedButton8),  {  6,  96,  74, 22}, "Třídnice TL2?",             "Nemáš třídnici TL2?",                            {255, 255, 255}, Handler::SpeedButton8Click),
  question(ID(SpeedButton9),  {  6, 125,  43, 22}, "Puška?",                    "Neviděl(a) jsi někde pušku?",                    {128, 255, 255}, Handler::SpeedButton9Click),
  question(ID(SpeedButton10), {  6, 154,  91, 22}, "Kde je třída ST1?",         "Nevíš, kde je třída ST1?",                       {190, 205, 193}, Handler::SpeedButton10Click),
  question(ID(SpeedButton11), {104, 154,  48, 22}, "Brzdělý?",                  "Je tu student Brzdělý?",                         {255,   0,   0}, Handler::SpeedButton11Click),
  question(ID(SpeedButton12), {  6, 183, 146, 22}, "Může Brzdělý do Cadu?",     "Mohl by student Brzdělý odpoledne do Cadu?",     { 11, 181, 244}, Handler::SpeedButton12Click),
  question(ID(SpeedButton13), {  6, 212, 146, 22}, "Může škoník do posilovny?", "Mohl by školník chodit do posilovny?",           {203, 141, 254}, Handler::SpeedButton13Click),
  question(ID(SpeedButton14), { 85,  96,  67, 22}, "Zastupování!",              "Zruš, prosimtě, zastupování Kulíška.",           {254, 199, 250}, Handler::SpeedButton14Click),
  question(ID(SpeedButton6),  { 54, 125,  99, 22}, "Vím, kde je škříňka",       "Tak už vím, kde má Brzdělý skříňku!",            {241, 234, 209}, Handler::SpeedButton6Click),

  {.id = El::OHre, .name = "OHre", .kind = Kind::Panel, .parent = El::Okno,
   .rect = {0, 0, 480, 337}, .visible = false, .colour = kWhite},
  pageLabel(ID(Label25), El::OHre, {136,   8, 200, 24}, "JAK HRU OVLÁDAT?", FontId::SansBold19),
  pageLabel(ID(Label26), El::OHre, line( 32,  32, 418), kLabel26Text),
  pageLabel(ID(Label27), El::OHre, line( 16,  48, 433), kLabel27Text),
  pageLabel(ID(Label28), El::OHre, line( 16,  64, 428), kLabel28Text),
  pageLabel(ID(Label29), El::OHre, line( 16,  80, 435), kLabel29Text),
  pageLabel(ID(Label30), El::OHre, line( 16,  96, 309), kLabel30Text),
  pageLabel(ID(Label31), El::OHre, line( 32, 112, 415), kLabel31Text),
  pageLabel(ID(Label32), El::OHre, line( 16, 128, 440), kLabel32Text),
  pageLabel(ID(Label33), El::OHre, line( 16, 144, 440), kLabel33Text),
  pageLabel(ID(Label34), El::OHre, { 80, 176, 332, 24}, "KDO ZA TOUHLE HRŮZOU STOJÍ?",
            FontId::SansBold19),
  pageLabel(ID(Label35), El::OHre, line( 16, 200, 441), kLabel35Text),
  pageLabel(ID(Label36), El::OHre, line( 16, 216, 439), kLabel36Text),
  pageLabel(ID(Label37), El::OHre, line( 32, 248, 369), kLabel37Text),
  pageLabel(ID(Label38), El::OHre, line( 40, 264, 349), kLabel38Text),
  pageLabel(ID(Label39), El::OHre, line( 56, 280, 317), kLabel39Text),
  pageLabel(ID(Label40), El::OHre, line( 16, 232, 433), kLabel40Text),
  pageLabel(ID(Label45), El::OHre, line( 72, 296, 291), kLabel45Text),
  {.id = El::OKi, .name = "OKi", .kind = Kind::PushButton, .parent = El::OHre,
   .rect = {397, 304, 75, 25}, .caption = "No dobře, no!", .click = Handler::OKiClick,
   .tabOrder = 0},

  {.id = El::VAROVANI, .name = "VAROVANI", .kind = Kind::Panel, .parent = El::Okno,
   .rect = {0, 0, 480, 337}, .colour = kWhite},
  pageLabel(ID(UPO),     El::VAROVANI, {120,  12, 222, 37}, "UPOZORNĚNÍ:", FontId::Sans32),
  pageLabel(ID(Label41), El::VAROVANI, line(16,  64, 302),
            "TATO HRA NEMÁ NIKOHO URÁŽET, ANI SE MU VYSMÍVAT."),
  pageLabel(ID(Label42), El::VAROVANI, line(16,  88, 345),
            "JE VYROBENA HLAVNĚ PRO POBAVENÍ ZDEPTANÝCH STUDENTŮ."),
  pageLabel(ID(Label43), El::VAROVANI, line(16, 112, 431),
            "POKUD TENTO TEXT POTVRDÍM, SOUHLASÍM S TÍM, ŽE Z NÍ NEBUDU VYVOZOVAT"),
  pageLabel(ID(Label44), El::VAROVANI, line(16, 136, 293),
            "ŽÁDNÉ DŮSLEDKY A UŽ VŮBEC NE TRESTAT AUTORA!!!"),
  {.id = El::Button1, .name = "Button1", .kind = Kind::PushButton, .parent = El::VAROVANI,
   .rect = {344, 304, 128, 25}, .visible = false, .caption = "Nyní můžeš pokračovat",
   .click = Handler::Button1Click, .tabOrder = 0},
  checkBox(ID(CheckBox1), {24, 160, 273, 17},
           "Nebudu trestat autora (zvláště když není důvod)", 1),
  checkBox(ID(CheckBox2), {24, 184, 193, 17}, "Chci hrát hru pouze pro pobavení", 2),
  checkBox(ID(CheckBox3), {24, 208, 329, 17},
           "Nebudu hru ukazovat nikomu, kdo by nesouhlasil s podmínkami", 3),
  checkBox(ID(CheckBox4), {24, 232, 177, 17}, "Souhlasím se všemi podmínkami", 4),

  {.id = El::Desetiny, .name = "Desetiny", .kind = Kind::Timer, .parent = El::Okno,
   .visible = false, .click = Handler::None},
}};
// clang-format on

#undef ID

namespace {
// Row i must describe element i. Okno is 0, Texty 1, Veci 2 and Penize 3, so with the rows of
// Penize and Naboje swapped the loop finds id 4 at i = 3 and returns false.
constexpr bool rowsInEnumOrder() {
  for (int i = 0; i < kElementCount; ++i)
    if (index(kLayout[i].id) != i) return false;
  return true;
}
// Each != compares two yes-or-no answers, so the check works in both directions: a button put
// under Veci but outside kFirstItem to kLastItem fails, and so does an element inside that range
// with another parent. Nabidka and the question range are held to the same rule.
constexpr bool itemsAreTheStrip() {
  for (const ElementDef& d : kLayout)
    if ((d.parent == El::Veci) != isItem(d.id) || (d.parent == El::Nabidka) != isQuestion(d.id))
      return false;
  return true;
}
}  // namespace
// Both checks run while compiling, which is why the table and its builders are constexpr. They
// take the depth-first order of El for granted; childrenOf() depends on it, so a new element must
// be listed among its container's descendants.
static_assert(rowsInEnumOrder(), "kLayout rows must follow the order of El");
static_assert(itemsAreTheStrip(), "the item and question ranges are exactly the strip's and the panel's buttons");

std::string_view nameOf(El e) { return def(e).name; }

// A linear search for the exact spelling, upper and lower case included. Unlike handlerNamed() it
// starts at row 0, so "Okno" is found too; an unknown name gives nullopt.
std::optional<El> elementNamed(std::string_view name) {
  for (const auto& d : kLayout)
    if (name == d.name) return d.id;
  return std::nullopt;
}

// Asked for every element of every frame drawn: worked out once.
Rect windowRect(El e) {
  // The lambda runs once, on the first call, since a local static is initialised a single time
  // even if threads arrive together.
  static const auto rects = [] {
    std::array<Rect, kElementCount> out{};
    for (int i = 0; i < kElementCount; ++i) {
      const El at = static_cast<El>(i);
      Rect r = def(at).rect;
      // Each rectangle counts from its parent's corner, so the offsets of the containers on the
      // way up are added. Place9 at (10, 45) in PlanA at (1, 1) in Plocha at (0, 25) comes to (11,
      // 71), still 20 by 35. The loop must stop at Okno, which is its own parent and would repeat
      // forever; leaving its offset out keeps the result in window coordinates.
      for (El p = def(at).parent; p != El::Okno; p = def(p).parent) {
        r.x += def(p).rect.x;
        r.y += def(p).rect.y;
      }
      out[static_cast<std::size_t>(i)] = r;
    }
    return out;
  }();
  return rects[static_cast<std::size_t>(index(e))];
}

// True for a container at any depth above e, but not for e itself.
bool isAncestor(El ancestor, El e) {
  while (e != El::Okno) {
    // Stepping up before comparing lets Okno count as an ancestor: Texty goes up to Okno and
    // matches before the loop condition ends the walk. Starting from Okno the loop never runs, so
    // nothing is an ancestor of the window.
    e = def(e).parent;
    if (e == ancestor) return true;
  }
  return false;
}

// The range is half-open and holds every descendant, not just the direct children, so callers that
// want only those compare the parent as well, as resetGame() and childAt() do. An element without
// children gets an empty range: Penize, number 3, gives {4, 4}.
ChildRange childrenOf(El e) {
  static const auto ranges = [] {
    std::array<ChildRange, kElementCount> out{};
    for (int i = 0; i < kElementCount; ++i) {
      // The run starts right behind the container and grows while the next element still has it
      // above. For Veci, number 2, it passes Penize to Olej, 3 to 11, and stops at Plocha, giving
      // {3, 12}. The first outsider ends the run, so a descendant listed after it would be left
      // out.
      int last = i + 1;
      while (last < kElementCount && isAncestor(static_cast<El>(i), static_cast<El>(last))) ++last;
      out[static_cast<std::size_t>(i)] = {i + 1, last};
    }
    return out;
  }();
  return ranges[static_cast<std::size_t>(index(e))];
}

}  // namespace kravalon
