/*
 * Supplies the Czech wording of the reading aids as constant tables and a few lookups over them. A
 * place code selects the forms of a place and of the person met there, and an element selects the
 * name of an item. Those forms are already inflected, so they can be dropped into the gaps of the
 * hint sentences without further grammar. Nothing here changes at run time, and the views point at
 * string literals, so results stay valid for the whole run and calls may come in any order.
 */
#include "frontend/comfort_texts.h"

namespace kravalon::comfort_text {

// [SECTION] Help ------------------------------------------------------------

const std::string_view kHelpTitle = "Nápověda";

// clang-format off
const std::array<HelpLine, 16> kHelp = {{
  {"",                 "Hraje se myší:"},
  {"levé tlačítko",    "otázka vpravo, věc dole, místo na plánu, fotografie"},
  {"pravé tlačítko",   "do fotografie: zpátky na plán budovy"},
  {"klik na řádek",    "další věta rozhovoru hned"},
  {"",                 "Pomůcky (na webu tlačítka vedle hry):"},
  {"F1",               "tato nápověda"},
  {"F2",               "tempo čtení: normální (5 s), pomalé (10 s), na kliknutí"},
  {"F3",               "co zaznělo: všechny věty od začátku hry"},
  {"F4",               "ukázat, kam se dá kliknout (navštívená místa jinak)"},
  {"F5",               "rada, kam jít dál; podruhé přesně, co udělat"},
  {"",                 "Klávesy hry:"},
  {"Tab",              "další tlačítko upozornění a stránky o hře"},
  {"mezerník, Enter",  "stiskne tlačítko nebo zaškrtne políčko"},
  {"Esc",              "zavře nápovědu a historii; v otázce znamená Ne"},
  {"F11",              "celá obrazovka (hra v okně)"},
  {"",                 "Zavřeš ji klávesou F1, Esc nebo kliknutím."},
}};
// clang-format on

// [SECTION] Settings and their notes ----------------------------------------

const std::array<std::string_view, 3> kPaceNotes = {
    "Tempo čtení: normální (5 s)", "Tempo čtení: pomalé (10 s)", "Tempo čtení: na kliknutí"};
const std::string_view kRevealOn = "Aktivní místa: ukázat";
const std::string_view kRevealOff = "Aktivní místa: skrýt";

// [SECTION] History ---------------------------------------------------------

const std::string_view kHistoryTitle = "Co zaznělo";
const std::string_view kHistoryEmpty = "Zatím nezaznělo nic.";
// The keys named here, and F5 in kHintAgain below, are also listed in kHelp. A changed key has to
// be reworded in both places, since nothing ties the texts together.
const std::string_view kHistoryKeys = "kolečko, šipky: posun   F3, Esc, klik: zavřít";
const std::string_view kPlayer = "Hrubomil";
const std::string_view kNarrator = "vypravěč";

// [SECTION] Read aloud ------------------------------------------------------

const std::string_view kGameName = "Kravalon";
// pictureName puts these after the game name and a colon, as in "Kravalon: příběh", so they start
// in lower case unless they begin with a proper name, as A2 does.
const std::string_view kNoticeName = "upozornění před hrou";
const std::string_view kIntroName = "příběh";
const std::string_view kAboutName = "o hře a jak na ni";
const std::string_view kEndingName = "A2 v plamenech";

// [SECTION] Hints -----------------------------------------------------------

const std::string_view kHintTitle = "Rada";
const std::string_view kHintAgain = "(F5 ještě jednou: přesně, co udělat)";

namespace {

// clang-format off
// name, in, to, on the plan
constexpr std::array<PlaceWords, 17> kPlaces = {{
  /*  2 */ {"tvůj kabinet", "ve svém kabinetu",            "do svého kabinetu",            "na svůj kabinet"},
  /*  3 */ {"videoučebna", "ve videoučebně",              "do videoučebny",               "na videoučebnu"},
  /*  4 */ {"Brumlavého myslivna", "v Brumlavého myslivně",       "do Brumlavého myslivny",       "na Brumlavého myslivnu"},
  /*  5 */ {"elektrotechnické dílny", "v elektrotechnických dílnách", "do elektrotechnických dílen", "na elektrotechnické dílny"},
  /*  6 */ {"ruční dílny", "v ručních dílnách",           "do ručních dílen",             "na ruční dílny"},
  /*  7 */ {"malá tělocvična", "v malé tělocvičně",           "do malé tělocvičny",           "na malou tělocvičnu"},
  /*  8 */ {"sklep", "ve sklepě",                   "do sklepa",                    "na sklep"},
  /*  9 */ {"kancelář zástupce", "v kanceláři zástupce",        "do kanceláře zástupce",        "na kancelář zástupce"},
  /* 10 */ {"učebna CAD", "v učebně CAD",                "do učebny CAD",                "na učebnu CAD"},
  /* 11 */ {"elektrolaboratoře", "v elektrolaboratořích",       "do elektrolaboratoří",         "na elektrolaboratoře"},
  /* 12 */ {"A2", "v A2",                        "do A2",                        "na A2"},
  /* 13 */ {"učebna 16", "v učebně 16",                 "do učebny 16",                 "na učebnu 16"},
  /* 14 */ {"bufet", "v bufetu",                    "do bufetu",                    "na bufet"},
  /* 15 */ {"posilovna", "v posilovně",                 "do posilovny",                 "na posilovnu"},
  /* 16 */ {"velká tělocvična", "ve velké tělocvičně",         "do velké tělocvičny",          "na velkou tělocvičnu"},
  /* 17 */ {"kutloch školníka", "v kutlochu školníka",         "do kutlochu školníka",         "na kutloch školníka"},
  /* 18 */ {"skříňka na třídnice", "u skříňky na třídnice",       "ke skříňce na třídnice",       "na skříňku na třídnice"},
}};
// The plans stand outside kPlaces because their codes are negative and cannot index it. Their last
// form names the arrow leading to that building instead of a spot on the plan: toOtherPlan becomes
// "Na plánu klikni na šipku do budovy A."
constexpr PlaceWords kPlanA{"plán budovy A", "na plánu budovy A", "na plán budovy A", "na šipku do budovy A"};
constexpr PlaceWords kPlanB{"plán budovy B", "na plánu budovy B", "na plán budovy B", "na šipku do budovy B"};

//                                  genitive      dative         instrumental
constexpr std::array<std::optional<PersonWords>, 17> kPeople = {{
  /*  2 */ std::nullopt,
  /*  3 */ PersonWords{"Šmídlové",    "Šmídlové",    "Šmídlovou"},
  /*  4 */ PersonWords{"Brumlavého",  "Brumlavému",  "Brumlavým"},
  /*  5 */ PersonWords{"Kvapy",       "Kvapovi",     "Kvapou"},
  /*  6 */ PersonWords{"Drabuse",     "Drabusovi",   "Drabusem"},
  /*  7 */ PersonWords{"Kliše",       "Klišovi",     "Klišem"},
  /*  8 */ std::nullopt,
  /*  9 */ PersonWords{"Žblunka",     "Žblunkovi",   "Žblunkem"},
  /* 10 */ PersonWords{"Kulíška",     "Kulíškovi",   "Kulíškem"},
  /* 11 */ PersonWords{"Cvrka",       "Cvrkovi",     "Cvrkem"},
  /* 12 */ PersonWords{"Škvora",      "Škvorovi",    "Škvorem"},
  /* 13 */ PersonWords{"Rambala",     "Rambalovi",   "Rambalem"},
  /* 14 */ PersonWords{"prodavače",   "prodavači",   "prodavačem"},
  /* 15 */ PersonWords{"Ploužka",     "Ploužkovi",   "Ploužkem"},
  /* 16 */ PersonWords{"Chrastové",   "Chrastové",   "Chrastovou"},
  /* 17 */ PersonWords{"školníka",    "školníkovi",  "školníkem"},
  /* 18 */ std::nullopt,
}};
// Takes the place of Cvrk's row for code 11 once he is gone. It is in the plural, which the hint
// sentences bear because their verbs address the player and never agree with the person.
constexpr PersonWords kPupils{"žáků", "žákům", "žáky"};
// clang-format on

}  // namespace

// The two plans are matched first, because the range check after them turns away everything below
// 2. Codes 0, 1 and 19, for example, give nothing, so a caller must test the result before reading
// a form.
std::optional<PlaceWords> placeWords(std::int32_t code) {
  if (code == -2) return kPlanA;
  if (code == -1) return kPlanB;
  if (code < 2 || code > 18) return std::nullopt;
  // The rows start at code 2, so code 2 reads row 0, code 14 reads row 12 (the bufet) and code 18
  // the last, row 16. Indexing is unchecked: a new place needs its row in code order and a wider
  // range above.
  return kPlaces[static_cast<std::size_t>(code - 2)];
}

// Nothing comes back both for a code out of range and for the rows left empty in the table (2, 8
// and 18). The plans have nobody either, as their negative codes fail the range check. The flag
// matters for code 11 alone.
std::optional<PersonWords> personAt(std::int32_t code, bool cvrkGone) {
  if (code < 2 || code > 18) return std::nullopt;
  // Has to come before the table is read, or the hint would go on naming Cvrk: with the flag set
  // the genitive is "žáků", without it "Cvrka" from row 9.
  if (code == 11 && cvrkGone) return kPupils;
  return kPeople[static_cast<std::size_t>(code - 2)];
}

// The accusative fits straight after the verb: with the dative of code 5, giveExact reads "Dej
// Kvapovi bulku (je to dole mezi věcmi)." An element that is not listed gives an empty string,
// which would leave a hole in the sentence, so a new item needs a case here.
std::string_view itemWords(El item) {
  switch (item) {
    case El::Penize: return "peníze";
    case El::Naboje: return "náboje";
    case El::Bulka: return "bulku";
    case El::Zapalovac: return "zapalovač";
    case El::Mic: return "chlupatý míč";
    case El::Tridnice: return "třídnici TL2";
    case El::Puska: return "pušku";
    case El::Bysta: return "bustu Komenského";
    case El::Olej: return "olej";
    default: return "";
  }
}

// The initialisers must keep the order in which HintPhrases declares its fields, and one left out
// would compile as an empty sentence. The forms for {in}, {to} and {plan} bring their own
// preposition, while {ins} has "za" written before it: goToPerson for code 14 gives "Zajdi do
// bufetu za prodavačem." Sentences with {gen}, {dat} or {ins} need a person, so they suit only
// places where personAt finds one. In whereOnPlan the index is row times 3 plus column: middle
// row, right column is 1 * 3 + 2 = 5, "uprostřed vpravo".
const HintPhrases kHintPhrases = {
    .notice = "Přečti si upozornění a zaškrtni všechna čtyři políčka.",
    .continueNotice = "Políčka jsou zaškrtnutá: klikni na „{button}“.",
    .aboutPage = "Zavři stránku o hře tlačítkem „{button}“.",
    .noGame = "Začni hrát: klikni nahoře na „{button}“.",
    .intro = "Přečti si, o co ve hře jde, a pusť se do toho.",
    .introExact = "Klikni pod příběhem na „{button}“.",
    .ending = "Hotovo, A2 hoří! Novou hru začneš tlačítkem „{button}“.",
    .lost = "Tuhle situaci hra nezná a cestu z ní nevidím. Zkus novou hru.",
    .box = "Nejdřív odpověz na otázku: „Ne“ tě vrátí do rozehrané hry.",
    .goTo = "Zajdi {to}.",
    .goToPerson = "Zajdi {to} za {ins}.",
    .askHere = "Tady {in} se na něco zeptej.",
    .askPersonHere = "Tady {in} se zeptej {gen}.",
    .giveHere = "Tady {in} dej něco {dat}.",
    .useHere = "Tady {in} použij něco z toho, co neseš.",
    .lookHere = "Tady {in} se porozhlédni.",
    .askExact = "Klikni vpravo na otázku „{question}“.",
    .askPersonExact = "Zeptej se {gen}: klikni vpravo na „{question}“.",
    .giveExact = "Dej {dat} {item} (je to dole mezi věcmi).",
    .useExact = "Použij {item} (je to dole mezi věcmi).",
    .pressExact = "Klikni levým tlačítkem do fotografie.",
    .pressBothExact = "Stiskni ve fotografii levé i pravé tlačítko naráz.",
    .listen = "Poslouchej, co se říká. Kliknutím na řádek zprávy rozhovor popoženeš.",
    .leaveToPlan = "Klikni pravým tlačítkem do fotografie: vrátíš se na plán.",
    .clickOnPlan = "Na plánu klikni {plan} ({where}).",
    .toOtherPlan = "Na plánu klikni {plan}.",
    .whereOnPlan = {"nahoře vlevo", "nahoře uprostřed", "nahoře vpravo",
                    "uprostřed vlevo", "uprostřed", "uprostřed vpravo",
                    "dole vlevo", "dole uprostřed", "dole vpravo"},
};

}  // namespace kravalon::comfort_text
