/*
 * Holds two tables of on-screen wording, Czech and English, and the functions that find words in
 * them. aidTexts picks the table for a language, and the lookups for places, people, items and
 * plan labels turn a code or an element into a row of it. Wording with gaps, such as {to} or {a},
 * is stored raw; fillGaps fills it, and the help functions reach it through withPad. Rows are
 * found by position alone, so both tables must keep the same order, the one that place codes, item
 * indexes and pad kinds count in.
 */
#include "session/aids/texts.h"

namespace kravalon::aid_text {
namespace {

// clang-format off
const AidTexts kCzech = {
  .helpTitle = "Nápověda",
  .help = {{
   {{
    {"",                 "Hraje se myší:"},
    {"levé tlačítko",    "otázka vpravo, věc dole, místo na plánku, fotografie"},
    {"pravé tlačítko",   "do fotografie: zpátky na plánek (v rozhovoru další věta)"},
    {"klik na řádek",    "hned další věta rozhovoru"},
    {"",                 "Pomůcky (na webu F1 až F5 i tlačítka vedle hry):"},
    {"F1",               "tato nápověda"},
    {"F2",               "tempo čtení: normální (5 s), pomalé (10 s), na kliknutí"},
    {"F3",               "co zaznělo: všechny věty od začátku hry"},
    {"F4",               "ukázat, kam se dá kliknout (navštívená místa jinak)"},
    {"F5",               "rada, kam jít dál; podruhé přesně, co udělat"},
    {"F6",               "zopakuje poslední větu a řekne, kde jsi"},
    {"F7",               "vysoký kontrast řádku zpráv a toho, co zaznělo"},
    {"F8",               "čtení nahlas hlasem systému, nebo ticho"},
    {"F11",              "celá obrazovka a zpět (v programu, ne na webu)"},
    {"",                 ""},
    {"",                 "Hra klávesami: PageDown. Zavřeš ji F1, Esc nebo kliknutím."},
   }},
   {{
    {"",                 "Hraje se klávesami:"},
    {"Tab, Shift+Tab",   "na další, předchozí místo, otázku, věc či tlačítko"},
    {"šipky",            "na nejbližší v tom směru"},
    {"Enter, mezerník",  "klikne na vybrané; do fotografie levým tlačítkem"},
    {"Backspace",        "do fotografie pravým tlačítkem: zpátky na plánek"},
    {"Shift+Enter",      "do fotografie oběma tlačítky najednou"},
    {"",                 "Upozornění a stránka o hře:"},
    {"Tab",              "další tlačítko či políčko"},
    {"mezerník, Enter",  "stiskne tlačítko; mezerník i zaškrtne políčko"},
    {"",                 "Otázka Ano, nebo Ne:"},
    {"Tab",              "přepíná Ano a Ne"},
    {"Enter, Esc",       "odpoví tím vybraným; Esc odpoví Ne"},
    {"",                 "Co zaznělo:"},
    {"šipky, PageUp",    "o řádek, o stránku; Home a End na začátek a konec"},
    {"",                 ""},
    {"",                 "Myš a pomůcky: PageUp. Zavřeš ji F1, Esc nebo kliknutím."},
   }},
  }},
  .padHelp = {{
    {"",                 "Hraje se ovladačem:"},
    {"{a}",              "klikne na vybrané; do fotografie levým tlačítkem"},
    {"{b}",              "do fotografie pravým tlačítkem; zavře stránku i radu"},
    {"{a} + {b}",        "do fotografie oběma tlačítky najednou"},
    {"{lb}, {rb}",       "na předchozí, další místo, otázku, věc či tlačítko"},
    {"kříž",             "na nejbližší v tom směru"},
    {"levá páčka",       "ukazatel; puštěný skočí na nejbližší"},
    {"pravý spínač",     "zpomalí ukazatel"},
    {"{x}",              "rada (F5)"},
    {"{y}",              "co zaznělo (F3)"},
    {"{start}",          "tato nápověda (F1)"},
    {"{back}",           "ukázat, kam se dá kliknout (F4)"},
    {"",                 "V otázce Ano, nebo Ne: kříž vybírá, {a} odpoví, {b} je Ne."},
    {"",                 ""},
    {"",                 ""},
    {"",                 "Klávesy: PageUp, {lb}. Zavřeš ji {start}, {b} nebo Esc."},
  }},
  .pads = {{
    {"A", "B", "X", "Y", "LB", "RB", "Start", "Back"},
    {"A", "B", "X", "Y", "LB", "RB", "Menu", "View"},
    {"křížek", "kolečko", "čtverec", "trojúhelník", "L1", "R1", "Options", "Share"},
    {"B", "A", "Y", "X", "L", "R", "+", "-"},
  }},
  .paceNotes = {"Tempo čtení: normální (5 s)", "Tempo čtení: pomalé (10 s)", "Tempo čtení: na kliknutí"},
  .revealOn = "Aktivní místa: ukázaná",
  .revealOff = "Aktivní místa: skrytá",
  .contrastOn = "Vysoký kontrast: zapnutý",
  .contrastOff = "Vysoký kontrast: vypnutý",
  .speakOn = "Čtení nahlas: zapnuté",
  .speakOff = "Čtení nahlas: vypnuté",
  .historyTitle = "Co zaznělo",
  .historyEmpty = "Zatím nezaznělo nic.",
  .historyKeys = "kolečko, šipky: posun   F3, Esc, klik: zavřít",
  .historyOf = " z ",
  .player = "Hrubomil",
  .narrator = "Vypravěč",
  .gameName = "Kravalon",
  .noticeName = "upozornění před hrou",
  .introName = "příběh",
  .aboutName = "o hře a jak na ni",
  .endingName = "A2 v plamenech",
  .clueTitle = "Rada",
  .clueAgain = "(F5 ještě jednou: přesně, co udělat)",
  //  name, in, to, on the plan
  .places = {{
    /*  2 */ {"tvůj kabinet",           "ve svém kabinetu",             "do svého kabinetu",            "na svůj kabinet"},
    /*  3 */ {"videoučebna",            "ve videoučebně",               "do videoučebny",               "na videoučebnu"},
    /*  4 */ {"Brumlavého myslivna",    "v Brumlavého myslivně",        "do Brumlavého myslivny",       "na Brumlavého myslivnu"},
    /*  5 */ {"elektrotechnické dílny", "v elektrotechnických dílnách", "do elektrotechnických dílen",  "na elektrotechnické dílny"},
    /*  6 */ {"ruční dílny",            "v ručních dílnách",            "do ručních dílen",             "na ruční dílny"},
    /*  7 */ {"malá tělocvična",        "v malé tělocvičně",            "do malé tělocvičny",           "na malou tělocvičnu"},
    /*  8 */ {"sklep",                  "ve sklepě",                    "do sklepa",                    "na sklep"},
    /*  9 */ {"kancelář zástupce",      "v kanceláři zástupce",         "do kanceláře zástupce",        "na kancelář zástupce"},
    /* 10 */ {"učebna CAD",             "v učebně CAD",                 "do učebny CAD",                "na učebnu CAD"},
    /* 11 */ {"elektrolaboratoře",      "v elektrolaboratořích",        "do elektrolaboratoří",         "na elektrolaboratoře"},
    /* 12 */ {"A2",                     "v A2",                         "do A2",                        "na A2"},
    /* 13 */ {"učebna 16",              "v učebně 16",                  "do učebny 16",                 "na učebnu 16"},
    /* 14 */ {"bufet",                  "v bufetu",                     "do bufetu",                    "na bufet"},
    /* 15 */ {"posilovna",              "v posilovně",                  "do posilovny",                 "na posilovnu"},
    /* 16 */ {"velká tělocvična",       "ve velké tělocvičně",          "do velké tělocvičny",          "na velkou tělocvičnu"},
    /* 17 */ {"kutloch školníka",       "v kutlochu školníka",          "do kutlochu školníka",         "na kutloch školníka"},
    /* 18 */ {"skříňka na třídnice",    "u skříňky na třídnice",        "ke skříňce na třídnice",       "na skříňku na třídnice"},
  }},
  .planA = {"plánek budovy A", "na plánku budovy A", "na plánek budovy A", "na šipku do budovy A"},
  .planB = {"plánek budovy B", "na plánku budovy B", "na plánek budovy B", "na šipku do budovy B"},
  //                      genitive       dative         instrumental
  .people = {{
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
  }},
  .pupils = {"žáků", "žákům", "žáky"},
  .items = {"peníze", "náboje", "bulku", "zapalovač", "chlupatý míč", "třídnici TL2", "pušku",
            "bustu Komenského", "olej"},
  .phrases = {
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
    .askPersonHere = "Tady {in} to zkus u {gen}.",
    .giveHere = "Tady {in} dej něco {dat}.",
    .useHere = "Tady {in} použij něco z toho, co neseš.",
    .lookHere = "Tady {in} se porozhlédni.",
    .askExact = "Klikni vpravo na „{question}“.",
    .askPersonExact = "U {gen} klikni vpravo na „{question}“.",
    .giveExact = "Dej {dat} {item} (je to dole mezi věcmi).",
    .useExact = "Použij {item} (je to dole mezi věcmi).",
    .pressExact = "Klikni levým tlačítkem do fotografie.",
    .pressBothExact = "Stiskni ve fotografii levé i pravé tlačítko naráz.",
    .listen = "Poslouchej, co se říká. Kliknutím na řádek zprávy rozhovor popoženeš.",
    .leaveToPlan = "Klikni pravým tlačítkem do fotografie: vrátíš se na plánek.",
    .clickOnPlan = "Na plánku klikni {plan} ({where}).",
    .toOtherPlan = "Na plánku klikni {plan}.",
    .whereOnPlan = {"nahoře vlevo", "nahoře uprostřed", "nahoře vpravo",
                    "uprostřed vlevo", "uprostřed", "uprostřed vpravo",
                    "dole vlevo", "dole uprostřed", "dole vpravo"},
    .clickLabelAt = "Na plánu klikni na „{label}“ ({where}).",
    .clickLabel = "Na plánu klikni na „{label}“ (F4 ukáže názvy míst).",
  },
  .placeLabels = {
    /*  2 */ "Tvůj kabinet",        /*  3 */ "Videoučebna",      /*  4 */ "Brumlavého myslivna",
    /*  5 */ "Elektrotechnické dílny",                        /*  6 */ "Ruční dílny",
    /*  7 */ "Malá tělocvična",     /*  8 */ "Sklep",            /*  9 */ "Kancelář zástupce",
    /* 10 */ "Učebna CAD",          /* 11 */ "Elektrolaboratoře", /* 12 */ "A2",
    /* 13 */ "Učebna 16",           /* 14 */ "Bufet",            /* 15 */ "Posilovna",
    /* 16 */ "Velká tělocvična",    /* 17 */ "Kutloch školníka", /* 18 */ "Skříňka na třídnice",
  },
  .arrowToA = "Do budovy A",
  .arrowToB = "Do budovy B",
  .focus = {
    .roles = {"fotografie", "dveře", "cesta do druhé budovy", "řádek se zprávou", "otázka", "věc",
              "tlačítko", "zaškrtávací políčko"},
    .of = "z", .visited = "navštíveno", .nextLine = "další věta",
    .ticked = "zaškrtnuto", .unticked = "nezaškrtnuto",
    .items = {"peníze", "náboje", "bulka", "zapalovač", "chlupatý míč", "třídnice TL2", "puška",
              "busta Komenského", "olej"},
    .itemIn = "Nová věc: {item}", .itemOut = "Věc pryč: {item}",
  },
};

// The places and people as the English lines call them; names keep their
// Czech spelling, and English needs no cases, so each person is one word.
const AidTexts kEnglish = {
  .helpTitle = "Help",
  .help = {{
   {{
    {"",                 "Played with the mouse:"},
    {"left button",      "a question on the right, an item below, a place, the photograph"},
    {"right button",     "on the photograph: back to the plan (in a conversation, the next line)"},
    {"click the line",   "the next line of the conversation at once"},
    {"",                 "Reading aids (on the web page, F1 to F5 also as buttons):"},
    {"F1",               "this help"},
    {"F2",               "reading pace: normal (5 s), slow (10 s), on click"},
    {"F3",               "what was said: every line since the game began"},
    {"F4",               "show where to click (places visited look different)"},
    {"F5",               "a hint where to go next; twice, exactly what to do"},
    {"F6",               "the last line again, and where you are"},
    {"F7",               "high contrast on the message line and in What was said"},
    {"F8",               "read aloud by the system's voice, or silence"},
    {"F11",              "full screen and back (the program, not the web page)"},
    {"",                 ""},
    {"",                 "Playing by keys: PageDown. Close this with F1, Esc or a click."},
   }},
   {{
    {"",                 "Played with the keys:"},
    {"Tab, Shift+Tab",   "to the next, the previous place, question, item or button"},
    {"arrows",           "to the nearest one that way"},
    {"Enter, space",     "clicks what is chosen; on the photograph, the left button"},
    {"Backspace",        "on the photograph, the right button: back to the plan"},
    {"Shift+Enter",      "on the photograph, both buttons at once"},
    {"",                 "The notice and the page about the game:"},
    {"Tab",              "the next button or box"},
    {"space, Enter",     "presses the button; space also ticks the box"},
    {"",                 "The Yes/No question:"},
    {"Tab",              "Yes or No"},
    {"Enter, Esc",       "answers with the one chosen; Esc answers No"},
    {"",                 "What was said:"},
    {"arrows, PageUp",   "a line, a page; Home and End to the start and the end"},
    {"",                 ""},
    {"",                 "The mouse and the aids: PageUp. Close this with F1, Esc or a click."},
   }},
  }},
  .padHelp = {{
    {"",                 "Played with a pad:"},
    {"{a}",              "clicks what is chosen; on the photograph, the left button"},
    {"{b}",              "on the photograph, the right button; closes a page or the hint"},
    {"{a} + {b}",        "on the photograph, both buttons at once"},
    {"{lb}, {rb}",       "to the previous, the next place, question, item or button"},
    {"D-pad",            "to the nearest one that way"},
    {"left stick",       "the pointer; let go, it jumps to the nearest"},
    {"right trigger",    "slows the pointer"},
    {"{x}",              "a hint (F5)"},
    {"{y}",              "what was said (F3)"},
    {"{start}",          "this help (F1)"},
    {"{back}",           "show where to click (F4)"},
    {"",                 "In the Yes/No question: the D-pad chooses, {a} answers, {b} is No."},
    {"",                 ""},
    {"",                 ""},
    {"",                 "The keys: PageUp, {lb}. Close this with {start}, {b} or Esc."},
  }},
  .pads = {{
    {"A", "B", "X", "Y", "LB", "RB", "Start", "Back"},
    {"A", "B", "X", "Y", "LB", "RB", "Menu", "View"},
    {"cross", "circle", "square", "triangle", "L1", "R1", "Options", "Share"},
    {"B", "A", "Y", "X", "L", "R", "+", "-"},
  }},
  .paceNotes = {"Reading pace: normal (5 s)", "Reading pace: slow (10 s)", "Reading pace: on click"},
  .revealOn = "Hot-spots: shown",
  .revealOff = "Hot-spots: hidden",
  .contrastOn = "High contrast: on",
  .contrastOff = "High contrast: off",
  .speakOn = "Read aloud: on",
  .speakOff = "Read aloud: off",
  .historyTitle = "What was said",
  .historyEmpty = "Nothing has been said yet.",
  .historyKeys = "wheel, arrows: scroll   F3, Esc, click: close",
  .historyOf = " of ",
  .player = "Hrubomil",
  .narrator = "narrator",
  .gameName = "Kravalon",
  .noticeName = "the notice before the game",
  .introName = "the story",
  .aboutName = "about the game and how to play it",
  .endingName = "A2 in flames",
  .clueTitle = "Hint",
  .clueAgain = "(F5 once more: exactly what to do)",
  .places = {{
    /*  2 */ {"your office",              "in your office",                "to your office",                "your office"},
    /*  3 */ {"the video room",           "in the video room",             "to the video room",             "the video room"},
    /*  4 */ {"Brumlavý's hunting lodge", "in Brumlavý's hunting lodge",   "to Brumlavý's hunting lodge",   "Brumlavý's hunting lodge"},
    /*  5 */ {"the electro workshops",    "in the electro workshops",      "to the electro workshops",      "the electro workshops"},
    /*  6 */ {"the metalwork shop",       "in the metalwork shop",         "to the metalwork shop",         "the metalwork shop"},
    /*  7 */ {"the small gym",            "in the small gym",              "to the small gym",              "the small gym"},
    /*  8 */ {"the cellar",               "in the cellar",                 "to the cellar",                 "the cellar"},
    /*  9 */ {"the deputy head's office", "in the deputy head's office",   "to the deputy head's office",   "the deputy head's office"},
    /* 10 */ {"the CAD room",             "in the CAD room",               "to the CAD room",               "the CAD room"},
    /* 11 */ {"the electro labs",         "in the electro labs",           "to the electro labs",           "the electro labs"},
    /* 12 */ {"A2",                       "in A2",                         "to A2",                         "A2"},
    /* 13 */ {"Room 16",                  "in Room 16",                    "to Room 16",                    "Room 16"},
    /* 14 */ {"the tuck shop",            "in the tuck shop",              "to the tuck shop",              "the tuck shop"},
    /* 15 */ {"the weights room",         "in the weights room",           "to the weights room",           "the weights room"},
    /* 16 */ {"the big gym",              "in the big gym",                "to the big gym",                "the big gym"},
    /* 17 */ {"the caretaker's den",      "in the caretaker's den",        "to the caretaker's den",        "the caretaker's den"},
    /* 18 */ {"the register cabinet",     "at the register cabinet",       "to the register cabinet",       "the register cabinet"},
  }},
  .planA = {"the plan of building A", "on the plan of building A", "to the plan of building A", "the arrow to building A"},
  .planB = {"the plan of building B", "on the plan of building B", "to the plan of building B", "the arrow to building B"},
  .people = {{
    /*  2 */ std::nullopt,
    /*  3 */ PersonWords{"Šmídlová",      "Šmídlová",      "Šmídlová"},
    /*  4 */ PersonWords{"Brumlavý",      "Brumlavý",      "Brumlavý"},
    /*  5 */ PersonWords{"Kvapa",         "Kvapa",         "Kvapa"},
    /*  6 */ PersonWords{"Drabus",        "Drabus",        "Drabus"},
    /*  7 */ PersonWords{"Kliš",          "Kliš",          "Kliš"},
    /*  8 */ std::nullopt,
    /*  9 */ PersonWords{"Žblunk",        "Žblunk",        "Žblunk"},
    /* 10 */ PersonWords{"Kulíšek",       "Kulíšek",       "Kulíšek"},
    /* 11 */ PersonWords{"Cvrk",          "Cvrk",          "Cvrk"},
    /* 12 */ PersonWords{"Škvor",         "Škvor",         "Škvor"},
    /* 13 */ PersonWords{"Rambal",        "Rambal",        "Rambal"},
    /* 14 */ PersonWords{"the vendor",    "the vendor",    "the vendor"},
    /* 15 */ PersonWords{"Ploužek",       "Ploužek",       "Ploužek"},
    /* 16 */ PersonWords{"Chrastová",     "Chrastová",     "Chrastová"},
    /* 17 */ PersonWords{"the caretaker", "the caretaker", "the caretaker"},
    /* 18 */ std::nullopt,
  }},
  .pupils = {"the pupils", "the pupils", "the pupils"},
  .items = {"the money", "the bullets", "the roll", "the lighter", "the hairy ball",
            "the TL2 register", "the rifle", "the bust of Comenius", "the oil"},
  .phrases = {
    .notice = "Read the notice and tick all four boxes.",
    .continueNotice = "All four boxes are ticked: click \"{button}\".",
    .aboutPage = "Close the about page with the \"{button}\" button.",
    .noGame = "Start playing: click \"{button}\" at the top.",
    .intro = "Read what the game is about, then get stuck in.",
    .introExact = "Click \"{button}\" under the story.",
    .ending = "Done, A2 is ablaze! The \"{button}\" button starts a new game.",
    .lost = "The game doesn't know this situation and I can't see a way out. Try a new game.",
    .box = "Answer the question first: \"No\" takes you back to your game.",
    .goTo = "Go {to}.",
    .goToPerson = "Go {to} and see {ins}.",
    .askHere = "Ask something here {in}.",
    .askPersonHere = "Here {in}, try {gen}.",
    .giveHere = "Here {in}, give {dat} something.",
    .useHere = "Here {in}, use something you're carrying.",
    .lookHere = "Have a look around here {in}.",
    .askExact = "Click \"{question}\" on the right.",
    .askPersonExact = "Talk to {gen}: click \"{question}\" on the right.",
    .giveExact = "Give {dat} {item} (down among your things).",
    .useExact = "Use {item} (down among your things).",
    .pressExact = "Left-click on the photograph.",
    .pressBothExact = "Press the left and right buttons on the photograph at once.",
    .listen = "Listen to what's being said. A click on the message line hurries the conversation along.",
    .leaveToPlan = "Right-click on the photograph: you'll go back to the plan.",
    .clickOnPlan = "On the plan, click {plan} ({where}).",
    .toOtherPlan = "On the plan, click {plan}.",
    .whereOnPlan = {"top left", "top centre", "top right",
                    "middle left", "middle", "middle right",
                    "bottom left", "bottom centre", "bottom right"},
    .clickLabelAt = "On the plan, click \"{label}\" ({where}).",
    .clickLabel = "On the plan, click \"{label}\" (F4 shows the places' names).",
  },
  .placeLabels = {
    /*  2 */ "Your office",         /*  3 */ "Video room",       /*  4 */ "Brumlavý's hunting lodge",
    /*  5 */ "Electro workshops",   /*  6 */ "Metalwork shop",   /*  7 */ "Small gym",
    /*  8 */ "Cellar",              /*  9 */ "Deputy head's office",
    /* 10 */ "CAD room",            /* 11 */ "Electro labs",     /* 12 */ "A2",
    /* 13 */ "Room 16",             /* 14 */ "Tuck shop",        /* 15 */ "Weights room",
    /* 16 */ "Big gym",             /* 17 */ "Caretaker's den",  /* 18 */ "Register cabinet",
  },
  .arrowToA = "To building A",
  .arrowToB = "To building B",
  .focus = {
    .roles = {"photograph", "door", "way across", "message line", "question", "item", "button",
              "check box"},
    .of = "of", .visited = "visited", .nextLine = "next line",
    .ticked = "ticked", .unticked = "not ticked",
    .items = {"money", "bullets", "roll", "lighter", "hairy ball", "TL2 register", "rifle",
              "bust of Comenius", "oil"},
    .itemIn = "New item: {item}", .itemOut = "Item gone: {item}",
  },
};
// clang-format on

}  // namespace

// Lang::En gets the English table and any other value the Czech one. The result refers to a
// constant that lives as long as the program, so a caller may hold on to the reference; after a
// change of language it has to ask again, since the old reference still leads to the old table.
const AidTexts& aidTexts(Lang lang) { return lang == Lang::En ? kEnglish : kCzech; }

// Copies the phrase from left to right and swaps a closed {name} for its value: with to as "to the
// cellar", "Go {to}." becomes "Go to the cellar." The pass runs over the phrase alone and never
// over what was put in, so a value that has braces itself comes out as it is. A name missing from
// the list leaves nothing behind, neither the braces nor the name, and nobody is told.
std::string fillGaps(std::string_view phrase, std::span<const Gap> named) {
  std::string out;
  // The loop header has no step because both branches move i themselves, by one byte for plain
  // text and past the closing brace for a gap.
  for (std::size_t i = 0; i < phrase.size();) {
    // The closing brace is looked for only from an opening one; at any other byte npos marks plain
    // text. Going byte by byte does no harm to the Czech letters, since no byte of a multi-byte
    // UTF-8 character equals a brace.
    std::size_t close = phrase[i] == '{' ? phrase.find('}', i) : std::string_view::npos;
    // Plain text comes here, and so does an opening brace that nothing closes: "a {b" is copied
    // whole, brace included.
    if (close == std::string_view::npos) {
      out += phrase[i++];
      continue;
    }
    // The name without its braces: for "{lb}" at i = 0 the closing brace is at 3, so substr takes
    // 2 bytes from position 1, which is "lb".
    std::string_view name = phrase.substr(i + 1, close - i - 1);
    // The whole list is compared, with no stop at the first match. A name listed twice would put
    // in both values one after the other, so a list should hold a name once. The match is exact:
    // case and spaces inside the braces count.
    for (const auto& [n, v] : named)
      if (n == name) out += v;
    // Moves on even when no name matched, which is what makes an unknown gap vanish instead of
    // being copied or looked at again.
    i = close + 1;
  }
  return out;
}

// How many pages the help has for this player; valid page numbers run from 0 to one less. The test
// asks whether look.pad holds a kind, not which one: PadKind::Letters is 0 and still adds the
// pad's page. That page comes last, so the numbers of the others stay the same when a pad turns
// up.
int helpPages(const AidsLook& look) { return static_cast<int>(kHelpPages) + (look.pad ? 1 : 0); }

// Any number from kHelpPages up gives the pad's page, whether or not a pad was used, so keeping
// below helpPages is up to the caller. A negative page must not come in: it passes the comparison,
// and the cast would turn it into a huge index. The result refers into t and is good for as long
// as t is.
const HelpPage& helpPage(const AidTexts& t, int page) {
  return page < static_cast<int>(kHelpPages) ? t.help[static_cast<std::size_t>(page)] : t.padHelp;
}

namespace {

// Puts the button names of the player's pad into a help text. Both columns of a help line go
// through here, since the gaps turn up among the keys and in the words alike, as in "{a} answers,
// {b} is No".
std::string withPad(const AidTexts& t, const AidsLook& look, std::string_view text) {
  // The kind's number is the row in t.pads, so the rows must follow PadKind: Letters, Xbox,
  // PlayStation, Nintendo. Before a pad was used the row for Letters stands in, which lets the
  // callers pass a help line without asking about the pad first.
  const PadGlyphs& g = t.pads[static_cast<std::size_t>(look.pad.value_or(PadKind::Letters))];
  // The names on the left are the ones the pad page has in braces; they stay the same for all
  // kinds and only the values differ. "{a} + {b}" comes out in English as "A + B" for Xbox, "cross
  // + circle" for PlayStation and "B + A" for Nintendo. A new gap in those texts needs an entry
  // here, or it drops out of the line.
  const Gap names[] = {{"a", g.a},   {"b", g.b},   {"x", g.x},         {"y", g.y},
                       {"lb", g.lb}, {"rb", g.rb}, {"start", g.start}, {"back", g.back}};
  // The array ends with this call, and that is enough: fillGaps hands back a string of its own.
  return fillGaps(text, names);
}

}  // namespace

// The left column of a help line, ready to show. It is empty for headings and spacer lines. The
// mouse and keyboard pages have no gaps, so their keys come back unchanged whatever pad is in use.
std::string helpKeys(const AidTexts& t, const AidsLook& look, const HelpLine& h) {
  return withPad(t, look, h.keys);
}

// A help line as a single piece of text, both columns joined by a colon: in English with a
// PlayStation pad, the line for {start} becomes "Options: this help (F1)".
std::string helpWords(const AidTexts& t, const AidsLook& look, const HelpLine& h) {
  const std::string what = withPad(t, look, h.what);
  // A heading has no keys and goes without the colon. A spacer line, empty in both columns, gives
  // an empty string, so a caller must be ready for one.
  return h.keys.empty() ? what : helpKeys(t, look, h) + ": " + what;
}

// Hands f the texts of one table, one after another and as they are stored. The fields are listed
// by hand, so a text added to AidTexts reaches f only when it is added here too; nothing in this
// function would notice that it was left out. f runs during the call and must hold a function,
// since calling an empty std::function throws. It gets empty strings and repeated texts as well.
void forEachText(const AidTexts& t, const std::function<void(std::string_view)>& f) {
  f(t.helpTitle);
  for (const HelpPage& page : t.help)
    for (const HelpLine& h : page) {
      // Nothing is skipped for being empty: a heading gives an empty string for its keys, and a
      // spacer line gives two in a row.
      f(h.keys);
      f(h.what);
    }
  // These lines come with their gaps open, as "{lb}, {rb}", because no pad kind is chosen here. f
  // therefore sees braces that withPad takes out before a line is shown.
  for (const HelpLine& h : t.padHelp) {
    f(h.keys);
    f(h.what);
  }
  // The names that fill those gaps follow as texts of their own, for all kinds in the table and
  // not just the pad in use. Some kinds share names, so f gets "A" or "Start" without knowing
  // which kind it belongs to.
  for (const PadGlyphs& g : t.pads)
    for (auto s : {g.a, g.b, g.x, g.y, g.lb, g.rb, g.start, g.back}) f(s);
  for (auto s : t.paceNotes) f(s);
  // A braced list in a range-for needs one type throughout. A field of another type, such as an
  // array or an optional, cannot join this list and needs a loop or a test of its own, like those
  // around it.
  for (auto s : {t.revealOn, t.revealOff, t.contrastOn, t.contrastOff, t.speakOn, t.speakOff, t.historyTitle, t.historyEmpty, t.historyKeys, t.historyOf,
                 t.player, t.narrator, t.gameName, t.noticeName, t.introName, t.aboutName,
                 t.endingName, t.clueTitle, t.clueAgain})
    f(s);
  // One helper serves the rows of places and the two plans, as a plan has the same four forms.
  auto place = [&](const PlaceWords& p) {
    // In the English rows of places, name and onPlan read the same, so f gets that text twice. For
    // the plans they differ: "the plan of building A" names the plan itself, while "the arrow to
    // building A" is what to click to reach it.
    for (auto s : {p.name, p.in, p.to, p.onPlan}) f(s);
  };
  // The three forms are the Czech cases the phrases ask for, such as "za {ins}" or "u {gen}".
  // English repeats one name in all three, so f gets it three times.
  auto person = [&](const PersonWords& p) {
    for (auto s : {p.genitive, p.dative, p.instrumental}) f(s);
  };
  for (const PlaceWords& p : t.places) place(p);
  place(t.planA);
  place(t.planB);
  // A place with nobody to talk to holds nullopt, as the rows marked 2, 8 and 18 do. The test has
  // to come first, because reading through an empty optional is undefined.
  for (const auto& p : t.people)
    if (p) person(*p);
  // The pupils have no row among the people. They are a PersonWords of their own, which personAt
  // gives out in place of a row, so the loop above does not reach them.
  person(t.pupils);
  // These forms fit after a verb: "Použij bulku", "Use the roll". The bare names, "bulka" and
  // "roll", are separate texts and come from t.focus further down.
  for (auto s : t.items) f(s);
  const CluePhrases& p = t.phrases;
  // The phrases are passed with their gaps open too: f gets "Go {to} and see {ins}." and not a
  // finished sentence. What goes into a gap such as {question} or {button} is not looked up here.
  for (auto s : {p.notice, p.continueNotice, p.aboutPage, p.noGame, p.intro, p.introExact, p.ending,
                 p.lost, p.box, p.goTo, p.goToPerson, p.askHere, p.askPersonHere, p.giveHere,
                 p.useHere, p.lookHere, p.askExact, p.askPersonExact, p.giveExact, p.useExact,
                 p.pressExact, p.pressBothExact, p.listen, p.leaveToPlan, p.clickOnPlan,
                 p.toOtherPlan})
    f(s);
  // Nine words, row by row from top left to bottom right, three to a row. The middle of the plan
  // is therefore at index 4, and "bottom left" at 6.
  for (auto s : p.whereOnPlan) f(s);
  for (auto s : {p.clickLabelAt, p.clickLabel}) f(s);
  // The labels stand apart from places because their form differs: "Small gym" here, with a
  // capital and no article, beside "the small gym" there. A place that is renamed needs both
  // changed, in both languages.
  for (auto s : t.placeLabels) f(s);
  for (auto s : {t.arrowToA, t.arrowToB}) f(s);
  // The words for the element in focus are a group of their own inside the table, with their own
  // list of items. Changing an item's name in t.items leaves the one here as it was.
  const FocusWords& w = t.focus;
  for (auto s : w.roles) f(s);
  for (auto s : {w.of, w.visited, w.nextLine, w.ticked, w.unticked}) f(s);
  for (auto s : w.items) f(s);
  // These two hold an {item} gap and are passed with it open. The bare names just above fit it:
  // "New item: lighter".
  for (auto s : {w.itemIn, w.itemOut}) f(s);
}

// The four forms of a place or a plan, or nothing for a code that is neither. The caller gets a
// copy of the row, so changing the result does not touch the table.
std::optional<PlaceWords> placeWords(Lang lang, std::int32_t code) {
  const AidTexts& t = aidTexts(lang);
  // The plans have fields of their own and no row in places, so they are answered before a row
  // number is worked out.
  if (code == kPlanA) return t.planA;
  if (code == kPlanB) return t.planB;
  // This test guards the subtraction below. A code under kFirstPlace would go negative there, and
  // the cast would make a huge index of it.
  if (!placeWithCode(code)) return std::nullopt;
  // The first row belongs to kFirstPlace. Counted from 2, as the rows are marked, code 14 is index
  // 12, the tuck shop. A row put in or taken out in the middle would shift the names of all places
  // after it.
  return t.places[static_cast<std::size_t>(code - kFirstPlace)];
}

// Whom a clue can name at a place, in the three cases. Nothing comes back in two situations, a
// code with no place and a place with nobody in it, and the caller cannot tell them apart from the
// result.
std::optional<PersonWords> personAt(Lang lang, std::int32_t code, bool cvrkGone) {
  const AidTexts& t = aidTexts(lang);
  if (!placeWithCode(code)) return std::nullopt;
  // Has to come before the table, whose row is fixed and knows nothing of the game's course. At
  // any other place cvrkGone changes nothing.
  if (code == kLaboratories && cvrkGone) return t.pupils;
  // The row is an optional already, so an empty place needs no test here: its nullopt is simply
  // passed on. The index is counted as in placeWords, and the two tables must keep the same order
  // of places.
  return t.people[static_cast<std::size_t>(code - kFirstPlace)];
}

// The short name for something clickable on a plan: an arrow to the other building or a place's
// hot-spot. Other elements have none. The view leads into a table that lives as long as the
// program, so it may be kept.
std::optional<std::string_view> planLabel(Lang lang, El spot) {
  const AidTexts& t = aidTexts(lang);
  // The arrows lead to a plan and not to a place, so they have labels of their own outside
  // placeLabels and are answered first.
  if (spot == El::NaPlanA) return t.arrowToA;
  if (spot == El::NaPlanB) return t.arrowToB;
  // The element is turned into a place code first and then into a row, counted from kFirstPlace as
  // in the other lookups. The code is not tested again, so this relies on codeOfHotSpot giving
  // only codes that have a row.
  if (auto code = codeOfHotSpot(spot)) return t.placeLabels[static_cast<std::size_t>(*code - kFirstPlace)];
  return std::nullopt;
}

// An item's name in the form that goes after a verb, "the lighter" or "zapalovač", ready for the
// {item} gap in phrases such as "Use {item}". An element that is no item gives an empty view and
// not an error, so a caller that puts it into a phrase unchecked gets a sentence with a hole in
// it.
std::string_view itemWords(Lang lang, El item) {
  // Asked before itemIndex, so that only an item's number is ever used as an index into the table.
  if (!isItem(item)) return {};
  // The names must stand in the order itemIndex counts in, here and in both languages alike: the
  // first row is the money and the last the oil. Swapping two of them would give the player the
  // wrong item's name with no other sign of trouble.
  return aidTexts(lang).items[itemIndex(item)];
}

}  // namespace kravalon::aid_text
