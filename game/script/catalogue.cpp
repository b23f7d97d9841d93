#include "game/script/catalogue.h"

namespace kravalon {

// One row per message number. Rows without a colour are the player's own
// lines, shown in the black Text() sets first; every other speaker's line
// starts with the speaker's name in capitals and a colon.
// clang-format off
constexpr auto kRows = std::to_array<Message>({
  /*   0 */ {.colour = kNarrator, .line = "Vítej ve hře the Kravalon at Secondary Technical School..."},  // Welcome line at start-up, naming the game.
  /*   1 */ {.colour = kNarrator, .line = "Přečti si příběh a potvrď ho tlačítkem JDU DO TOHO!"},  // Asks the player to read the story and confirm with the intro button.
  /*   2 */ {.line = "Můj kabinet. A co teď? Kafe, svačinu, nebo rovnou trochu žhářství?"},  // Arrival at the player's own office: what now? Plus an in-joke.
  /*   3 */ {.line = "Pár cetek a blbostí, hlavně busta Komenského. Učitel národů civí."},  // Looking about the office: a few trifles, above all the bust of a famous educator.
  /*   4 */ {.line = "Zde jsou místa budovy B, kam mohu jít..."},  // Plan of building B is shown: the places one can go.
  /*   5 */ {.line = "Bez busty Komenského je tu nějak smutno. Ten sádrový dědek mi chybí."},  // Looking about the office once the bust is gone: he misses it.
  /*   6 */ {.line = "Učebna CAD. Kulíšek tu učí kreslit čáry myší místo tužkou."},  // Arrival at the CAD classroom, where Kulíšek is teaching.
  /*   7 */ {.line = "Elektrolaboratoře. Cvrka je slyšet už z chodby, zase na někoho řve."},  // Arrival at the electro laboratories; Cvrk can already be heard.
  /*   8 */ {.line = "Fuj, A2! Tady je to horší než v zoo. Chudák Škvor, že je musí učit."},  // Arrival at A2: disgust, wants out; pity poor Škvor who teaches them.
  /*   9 */ {.line = "Učebna 16, samý počítač. Kraluje tu Rambal, pán všech myší."},  // Arrival at classroom 16, full of computers; Rambal teaches here.
  /*  10 */ {.line = "Bufet. Voní to tu božsky, jenže já nemám v kapse ani korunu."},  // Arrival at the refreshment stand; no money to buy anything.
  /*  11 */ {.line = "Posilovna. Kdo tady asi tak posiluje? Studenti to určitě nejsou."},  // Arrival at the fitness room; wonders who trains in there.
  /*  12 */ {.line = "Tomuhle říkají velká tělocvična? Chrastová tu takříkajíc učí."},  // Arrival at the big gym, mocking its name; Chrastová teaches there, so to speak.
  /*  13 */ {.line = "Kutloch školníka. Opraví všechno, co se mu zapíše do sešitu. Prý."},  // Arrival at the janitor's room: he repairs whatever is written in his book.
  /*  14 */ {.line = "Skříňka na třídnice. Jenže ne každá třída tu svou třídnici má."},  // Arrival at the class-book cabinet; not every class has its book there.
  /*  15 */ {.line = "Kancelář zástupce. Žblunk je prý nesmírně ochotný. To chci vidět."},  // Arrival at the deputy head's office; Žblunk is said to be helpful.
  /*  16 */ {.line = "Videoučebna. Projektor, plátno a tma. Ideální místo na šlofíka."},  // Arrival at the video classroom, with projector and screen.
  /*  17 */ {.line = "Brumlavého myslivna. Má volnou hodinu, takže je pro změnu doma."},  // Arrival at Brumlavý's office; he has a free period and is in.
  /*  18 */ {.line = "Elektrotechnické dílny. Kvapa otevře vždycky, i když nikdo neklepe."},  // Arrival at the electro workshops; Kvapa always opens the door.
  /*  19 */ {.line = "Ruční dílny. Drabus zrovna u soustruhu učí, jak přijít o prsty."},  // Arrival at the manual workshops; Drabus is teaching at the lathe.
  /*  20 */ {.line = "Malá tělocvična, o chlup menší než ta velká. Učí tu Kliš."},  // Arrival at the small gym, barely smaller than the big one; Kliš teaches.
  /*  21 */ {.line = "Sklep. Klíče nemám a je tam bordel jak v A2. Zůstanu radši venku."},  // Arrival at the cellar: no keys and a mess, so he stays out.
  /*  22 */ {.line = "Bezdůvodně tam NEPOLEZU! (!vpravo zvol, na co se zeptat!)"},  // Pressing a scene picture: no entering without a reason; pick a question on the right.
  /*  23 */ {.line = "Cizí třídnici krást nebudu. Ještě by mi do ní někdo napsal poznámku."},  // Pressing the cabinet picture: he will not steal another class's book.
  /*  24 */ {.line = "Třídnice TL2 tu pořád leží! Šup s ní pod paži, než si to rozmyslím."},  // Pressing the cabinet picture when allowed: TL2's class book is still there.
  /*  25 */ {.line = "Zde jsou místa budovy A, kam mohu jít..."},  // Plan of building A is shown: the places one can go.
  /*  26 */ {.line = "Do toho sklepa nepolezu, ty pitomče! Jestli tam chceš, běž si sám!"},  // Pressing the cellar picture: angry refusal to go in, with an insult.
  /*  27 */ {.line = "Vlézt do A2? To by byla sebevražda, a ještě k tomu bezdůvodná!"},  // Pressing the A2 picture: going in would be suicide, and without reason too.
  /*  28 */ {.line = "Bez peněz nemám v bufetu co dělat. Leda tak slintat nad chlebíčky."},  // Pressing the refreshment-stand picture: no money, so no visit.
  /*  29 */ {.line = "Ploužek tam místo práce zase posiluje. Ať si cvičí, nechám ho být."},  // Pressing the fitness-room picture: Ploužek trains instead of working; left in peace.
  /*  30 */ {.line = "Zavirovat jim celou síť by bodlo, ale nejdřív mám jinou práci."},  // Pressing the classroom-16 picture: tempted to infect the network, but another task first.
  /*  31 */ {.line = "Ty se vyptáváš plánku školy? Tak to už ti vážně přeskočilo."},  // A question asked on a plan: mocks the player for talking to a map.
  /*  32 */ {.line = "Sám se sebou mluvím celý den, ale teď na to fakt nemám náladu."},  // A question in his own office: he won't talk to himself now.
  /*  33 */ {.line = "Kvůli zapalovači jim promítání kazit nebudu. Ještě by se probudili."},  // Lighter question in the video classroom: not worth interrupting the video.
  /*  34 */ {.line = "Brumlavý, nemáš náhodou zapalovač? Potřeboval bych něco zapálit.", .timer = TimerStep::Arm, .followUp = 49},  // Asks Brumlavý for a lighter.
  /*  35 */ {.line = "Kvapo, nepůjčil bys mi na chvilku zapalovač?", .timer = TimerStep::Arm, .followUp = 51},  // Asks Kvapa for a lighter.
  /*  36 */ {.line = "DRABUSI!!! SLYŠÍŠ MĚ?! NEMÁŠ ZAPALOVAČ?!", .timer = TimerStep::Arm, .followUp = 52},  // Shouts over the workshop noise and asks Drabus for a lighter.
  /*  37 */ {.line = "Promiň, Kliši, že ti ruším volejbal. Nemáš zapalovač?", .timer = TimerStep::Arm, .followUp = 55},  // Interrupts Kliš's volleyball lesson to ask for a lighter.
  /*  38 */ {.line = "Ve sklepě nikdo není, jen tma a pavouci. Koho bych se asi tak ptal?"},  // Lighter question in the cellar: nobody there, of course.
  /*  39 */ {.line = "Žblunka s tím otravovat nebudu. Jeho ochotu si šetřím na horší časy."},  // A question for the deputy head: not worth it; his help is saved for later.
  /*  40 */ {.line = "Hele, Kulišáku, nemáš zapalovač?", .timer = TimerStep::Arm, .followUp = 59},  // Asks Kulíšek, by a familiar nickname, for a lighter.
  /*  41 */ {.line = "Hej, Cvrčku, ty prcku, nemáš zapalovač?", .timer = TimerStep::Arm, .followUp = 60},  // Asks Cvrk for a lighter: by a rude nickname, or politely once rebuked.
  /*  42 */ {.line = "Do A2 nevlezu ani za nic. A Škvor stejně zapalovač nemá, nekouří."},  // Lighter question at A2: no wish to go in; Škvor has none anyway.
  /*  43 */ {.line = "Rambale, nemáš u sebe zapalovač? Jen na chvilku.", .timer = TimerStep::Arm, .followUp = 63},  // Asks Rambal for a lighter.
  /*  44 */ {.line = "V bufetu zapalovače neprodávají. Jen rohlíky z minulého týdne."},  // Lighter question at the stand: lighters are not sold there.
  /*  45 */ {.line = "Do posilovny nikdo zapalovač nenosí. Jen ručník a deodorant."},  // Lighter question at the fitness room: nobody brings lighters there.
  /*  46 */ {.line = "Chrastová, nepůjčila bys mi na chvilku zapalovač?", .timer = TimerStep::Arm, .followUp = 64},  // Asks Chrastová for a lighter.
  /*  47 */ {.line = "Na takové věci se školníka ptát nebudu. Ten je tu na opravy."},  // A question at the janitor's: he won't ask the janitor such things.
  /*  48 */ {.line = "Skříňko moje zlatá, nemáš náhodou zapalovač?", .timer = TimerStep::Arm, .followUp = 65},  // Sarcastically asks the class-book cabinet for a lighter.
  /*  49 */ {.colour = kBrumlavy, .line = "BRUMLAVÝ: Nemám a nedám. A zavři za sebou!", .timer = TimerStep::Arm, .followUp = 50},  // Brumlavý refuses curtly.
  /*  50 */ {.line = "Hmm, tak nic...", .timer = TimerStep::Stop},  // Shared closing line after a refusal: never mind.
  /*  51 */ {.colour = kKvapa, .line = "KVAPA: Můj zapalovač? Ten nedám z ruky ani na vteřinu, to si piš!", .timer = TimerStep::Arm, .followUp = 50},  // Kvapa will not let his lighter out of his hand.
  /*  52 */ {.colour = kDrabus, .line = "DRABUS: Chceš kouřit? Kouření zabíjí, mladý muži! V dílně dvojnásob!", .timer = TimerStep::Arm, .followUp = 53},  // Drabus assumes the player wants to smoke and lectures him.
  /*  53 */ {.line = "Ale já přece nekouřím! Potřebuju ho na něco úplně jiného.", .timer = TimerStep::Arm, .followUp = 54},  // The player denies wanting to smoke.
  /*  54 */ {.colour = kDrabus, .line = "DRABUS: Tak si ho vyžebrej jinde. Já mám ruce od oleje až po lokty.", .timer = TimerStep::Arm, .followUp = 50},  // Drabus sends him to someone else; his hands are dirty.
  /*  55 */ {.colour = kKlis, .line = "KLIŠ: Zapalovač mám, jasně. A k čemu ho potřebuješ, ty kuřáku?", .timer = TimerStep::Arm, .followUp = 56},  // Kliš admits having a lighter and asks why.
  /*  56 */ {.line = "To je tajemství. Půjčil bys mi ho? Jen na chvilku, slibuju.", .timer = TimerStep::Arm, .followUp = 57},  // The player asks to borrow it.
  /*  57 */ {.colour = kKlis, .line = "KLIŠ: Klidně ti ho dám, když mi přineseš chlupatý míč. Něco za něco.", .timer = TimerStep::Arm, .followUp = 58},  // Kliš will trade the lighter for a hairy ball.
  /*  58 */ {.line = "Platí. Chlupatý míč ti seženu, i kdybych mu měl chlupy přišít sám.", .effects = {hide(El::SpeedButton1), show(El::SpeedButton7)}, .timer = TimerStep::Stop},  // The player agrees to fetch the ball.
  /*  59 */ {.colour = kKulisek, .line = "KULÍŠEK: Zapalovač? Co je to za otázku? Proč zrovna já? Nemám.", .timer = TimerStep::Arm, .followUp = 50},  // Kulíšek, puzzled by the question, has no lighter.
  /*  60 */ {.colour = kCvrk, .line = "CVRK: Ještě jednou mi řekneš Cvrčku a dostaneš přes hubu, jasný?!", .effects = {set(Flag::CvrkUrazen)}, .timer = TimerStep::Arm, .followUp = 62},  // Cvrk threatens violence if called by that nickname again.
  /*  61 */ {.colour = kCvrk, .line = "CVRK: No vidíš, že to jde i slušně. Jenže zapalovač stejně nemám.", .timer = TimerStep::Arm, .followUp = 50},  // Cvrk approves the polite address but has no lighter.
  /*  62 */ {.line = "Promiň, promiň, už to víckrát neudělám... Já radši půjdu.", .timer = TimerStep::Stop},  // The player apologises and withdraws.
  /*  63 */ {.colour = kRambal, .line = "RAMBAL: Nemám. K čemu taky? Počítače se nezapalují, jen přehřívají.", .timer = TimerStep::Arm, .followUp = 50},  // Rambal has no lighter and no use for one.
  /*  64 */ {.colour = kChrastova, .line = "CHRASTOVÁ: Zapalovač? Nepůjčím. Běž si pro oheň někam jinam.", .timer = TimerStep::Arm, .followUp = 50},  // Chrastová refuses.
  /*  65 */ {.line = ".......      Ticho. Proč se mnou ta skříňka sakra nemluví?", .timer = TimerStep::Arm, .followUp = 50},  // Silence from the cabinet; the player wonders why it won't talk.
  /*  66 */ {.colour = kSmidlova, .line = "ŠMÍDLOVÁ: Ne, tu nemám. Tady máme jen filmy a tmu.", .timer = TimerStep::Arm, .followUp = 50},  // Šmídlová says they do not have it.
  /*  67 */ {.colour = kKvapa, .line = "KVAPA: Třídnici? K čemu? Známky si pamatuju, stejně dávám jen pětky.", .timer = TimerStep::Arm, .followUp = 50},  // Kvapa has no class book and no use for one.
  /*  68 */ {.colour = kDrabus, .line = "DRABUS: Já že něco schovávám? U mě v dílně je pořádek jak v lékárně!", .timer = TimerStep::Arm, .followUp = 50},  // Drabus denies hoarding the class book; his workshop is tidy.
  /*  69 */ {.colour = kCvrk, .line = "CVRK: Ne. Žádnou třídnici TL2 nemám. A neotravuj, mám hodinu.", .timer = TimerStep::Arm, .followUp = 50},  // Cvrk says no.
  /*  70 */ {.colour = kRambal, .line = "RAMBAL: Nemám. Já mám všechno v počítači, papíry nesnáším.", .timer = TimerStep::Arm, .followUp = 50},  // Rambal says he does not have it.
  /*  71 */ {.colour = kKlis, .line = "KLIŠ: Já ne. Když není ve skříňce, tak ji někdo někde nechal ležet.", .timer = TimerStep::Arm, .followUp = 50},  // Kliš does not have it either; if not in the cabinet, it was left somewhere.
  /*  72 */ {.line = "Chlupatý míč? Tady ho nenajdu, ani chlupatý, ani holý."},  // Hairy-ball question in the wrong place: no such ball here.
  /*  73 */ {.line = "Prosím tě pěkně, neměla bys tu náhodou třídnici TL2?", .timer = TimerStep::Arm, .followUp = 66},  // Politely asks Šmídlová for the TL2 class book.
  /*  74 */ {.line = "Brumlavého se ptát na třídnici TL2? Ten ji v životě neviděl."},  // Class-book question at Brumlavý's office: pointless.
  /*  75 */ {.line = "Kvapo, nemáš náhodou třídnici TL2?", .timer = TimerStep::Arm, .followUp = 67},  // Asks Kvapa for the TL2 class book.
  /*  76 */ {.line = "DRABUSI!!! NESCHOVAL JSI NĚKDE TŘÍDNICI TL2?!", .timer = TimerStep::Arm, .followUp = 68},  // Shouts for Drabus and asks whether he hid the TL2 class book.
  /*  77 */ {.line = "Kliši, Chrastová shání třídnici TL2. Nemáš ji u sebe?", .timer = TimerStep::Arm, .followUp = 71},  // Tells Kliš that Chrastová wants the class book.
  /*  78 */ {.line = "Ve sklepě nikdo třídnice neskladuje. Leda tak mrtvoly."},  // Class-book question in the cellar: nobody keeps class books there.
  /*  79 */ {.colour = kKulisek, .line = "KULÍŠEK: Mám jen třídnici své třídy. A tu si nechám, děkuju pěkně.", .timer = TimerStep::Arm, .followUp = 50},  // Kulíšek has only his own class's book and keeps it.
  /*  80 */ {.line = "Kulíšku, neviděl jsi někde třídnici TL2?", .timer = TimerStep::Arm, .followUp = 79},  // Asks at the CAD classroom for the TL2 class book.
  /*  81 */ {.line = "Čau, nemáš tu náhodou třídnici TL2?", .timer = TimerStep::Arm, .followUp = 69},  // Asks Cvrk for the TL2 class book.
  /*  82 */ {.line = "Jít do A2 kvůli třídnici? Leda tak den po konci světa."},  // Class-book question at A2: not before the end of the world.
  /*  83 */ {.line = "Rambale, neválí se ti tu někde třídnice TL2?", .timer = TimerStep::Arm, .followUp = 70},  // Asks Rambal for the TL2 class book.
  /*  84 */ {.line = "Třídnice v bufetu? Jistě, hned vedle chlebíčků. To určitě..."},  // Class-book question at the stand: sarcastic refusal.
  /*  85 */ {.line = "Když není třídnice ani ve velké tělocvičně, tady bude těžko."},  // Class-book question at the fitness room: not here if not in the big gym.
  /*  86 */ {.line = "Pěkný pokus, ale kdo něco shání, ten to asi sám nemá, ne?"},  // Asking the one who wants the thing: obviously he does not have it.
  /*  87 */ {.line = "Chrastová, Kliš shání chlupatý míč. Neměla bys nějaký?", .timer = TimerStep::Arm, .followUp = 89},  // Tells Chrastová that Kliš wants a hairy ball.
  /*  88 */ {.line = "Že by mi skříňka podala třídnici sama? To si ji radši vezmu."},  // Class-book question to the cabinet: it will not hand one over itself.
  /*  89 */ {.colour = kChrastova, .line = "CHRASTOVÁ: Mám. Dám ho za třídnici TL2, nemůžu ji nikde najít.", .timer = TimerStep::Arm, .followUp = 90},  // Chrastová will give up the ball for the TL2 class book.
  /*  90 */ {.line = "Platí. Třídnici TL2 ti obstarám, na to vezmi jed.", .effects = {hide(El::SpeedButton7), show(El::SpeedButton8), set(Flag::SmiTridnici)}, .timer = TimerStep::Stop},  // The player agrees to fetch the class book.
  /*  91 */ {.line = "Skříňko milá, neschováváš v sobě někde chlupatý míč?", .timer = TimerStep::Arm, .followUp = 65},  // Sarcastically asks the cabinet for the hairy ball.
  /*  92 */ {.line = "Copak už nevím, kdo to po mně chtěl? Tady to nikdo nechce."},  // An item used in the wrong place: reminds who wanted it.
  /*  93 */ {.line = "Kliši, tady máš chlupatý míč. A co můj zapalovač?", .effects = {hide(El::Mic)}, .timer = TimerStep::Arm, .followUp = 94},  // Hands the hairy ball to Kliš.
  /*  94 */ {.colour = kKlis, .line = "KLIŠ: Dohoda je dohoda. Tady máš zapalovač, ať ti dobře slouží.", .timer = TimerStep::Arm, .followUp = 95},  // Kliš hands over the lighter.
  /*  95 */ {.line = "Díky, Kliši! Zapalovač je můj. Poslouží mi, o to se neboj.", .effects = {show(El::Zapalovac)}, .timer = TimerStep::Stop},  // The player thanks him; the lighter is his.
  /*  96 */ {.line = "Kliš by asi bral i třídnici, ale chtěl přece chlupatý míč."},  // Class book offered to Kliš: he wanted the ball instead.
  /*  97 */ {.line = "Tady je třídnice TL2. A teď sem s tím chlupatým míčem!", .effects = {hide(El::Tridnice)}, .timer = TimerStep::Arm, .followUp = 98},  // Hands the class book to Chrastová and asks for the ball.
  /*  98 */ {.colour = kChrastova, .line = "CHRASTOVÁ: Slíbila jsem, tak slovo držím. Tady ho máš.", .timer = TimerStep::Arm, .followUp = 99},  // Chrastová keeps her word.
  /*  99 */ {.line = "Díky moc. Chlupatý míč je můj, teď hurá za Klišem.", .effects = {show(El::Mic)}, .timer = TimerStep::Stop},  // The player thanks her; the ball is his.
  /* 100 */ {.line = "Bez oleje A2 nechytne. Ti grázlové jsou nehořlaví jak azbest."},  // Lighter used in A2 before the oil: it will not burn without oil.
  /* 101 */ {.colour = kBrumlavy, .line = "BRUMLAVÝ: Olej nemám. Zkus ruční dílny, tam ho mají plné kanystry.", .timer = TimerStep::Arm, .followUp = 50},  // Brumlavý has no oil; points to the manual workshops.
  /* 102 */ {.colour = kKvapa, .line = "KVAPA: Olej? Možná ve sklepě, ale nemám čas tam s tebou lézt.", .timer = TimerStep::Arm, .followUp = 50},  // Kvapa has no oil; maybe in the cellar, but he has no time.
  /* 103 */ {.line = "Olej ve videoučebně? Leda tak na promítačku. Ptát se nebudu."},  // Oil question in the video classroom: sarcastic refusal.
  /* 104 */ {.line = "Brumlo, kamaráde, neměl bys pro mě trochu oleje?", .timer = TimerStep::Arm, .followUp = 101},  // Asks Brumlavý, by a familiar nickname, for oil.
  /* 105 */ {.line = "Kvapo, nemáš náhodou trochu oleje? Stačí pár litrů.", .timer = TimerStep::Arm, .followUp = 102},  // Asks Kvapa for oil.
  /* 106 */ {.line = "Drabusi, když je teď chvilku ticho: nemáš trochu oleje?", .timer = TimerStep::Arm, .followUp = 117},  // Catches Drabus in a quiet moment and asks for oil.
  /* 107 */ {.line = "Olej v tělocvičně? Na co, na mazání žíněnek?"},  // Oil question in a gym: mock disbelief.
  /* 108 */ {.line = "Ptát se sklepa na olej? Ještě by mi odpověděl."},  // Oil question in the cellar: he won't ask the cellar.
  /* 109 */ {.colour = kCvrk, .line = "CVRK: Olej? Co chceš podpálit, školu? Nemám, bohužel.", .timer = TimerStep::Arm, .followUp = 50},  // Cvrk jokes about arson; he has no oil.
  /* 110 */ {.line = "V CADu mají jen počítače. Kapku oleje bych tu hledal marně."},  // Oil question in the CAD classroom: computers only, no oil.
  /* 111 */ {.line = "Cvrku, nemáš trochu oleje? Jen tak, do zásoby.", .timer = TimerStep::Arm, .followUp = 109},  // Asks Cvrk for oil.
  /* 112 */ {.line = "A2 mi olej na vlastní upálení nedá. Tak hloupí zase nejsou."},  // Oil question at A2: absurd, A2 won't supply its own fuel.
  /* 113 */ {.line = "Počítače olej nepotřebují, ty se zadřou i bez něj."},  // Oil question in classroom 16: computers need no oil.
  /* 114 */ {.line = "Olej z bufetu? To by hygiena nedovolila. Ani ta naše."},  // Oil question at the stand: hygiene rules forbid it.
  /* 115 */ {.line = "V posilovně jsou jen stroje a lidi. Olej leda na svalech."},  // Oil question at the fitness room: only machines and people there.
  /* 116 */ {.line = "Tak to zkusím u Kvapy. Snad ho nějak ukecám.", .effects = {hide(El::SpeedButton2), show(El::SpeedButton4)}, .timer = TimerStep::Stop},  // The player leaves, hoping to persuade Kvapa.
  /* 117 */ {.colour = kDrabus, .line = "DRABUS: Olej mám. Dám ti ho, až mi Kvapa dá, co po něm léta chci.", .timer = TimerStep::Arm, .followUp = 116},  // Drabus will trade the oil for a thing he has long wanted from Kvapa.
  /* 118 */ {.line = "Olej ve skříňce na třídnice? Nesmysl."},  // Oil question at the cabinet: absurd.
  /* 119 */ {.line = "Drabus to chtěl po Kvapovi. Tady to nikoho nezajímá."},  // Drabus's request in the wrong place: it concerns Kvapa.
  /* 120 */ {.line = "Kvapo, dej už Drabusovi tu věc, co po tobě tak dlouho chce!", .timer = TimerStep::Arm, .followUp = 121},  // Asks Kvapa to give Drabus what he has long wanted.
  /* 121 */ {.colour = kKvapa, .line = "KVAPA: Dám, ale nejdřív mi přineseš náboje do pistole. Jinak nic.", .timer = TimerStep::Arm, .followUp = 122},  // Kvapa wants pistol cartridges in exchange.
  /* 122 */ {.line = "To je vydírání! A kde mám jako sehnat náboje do pistole?", .effects = {hide(El::SpeedButton4), show(El::SpeedButton3)}, .timer = TimerStep::Stop},  // The player grumbles about blackmail and wonders where to get cartridges.
  /* 123 */ {.line = "Šmídlová, nemáš náhodou pár nábojů do pistole?", .timer = TimerStep::Arm, .followUp = 129},  // Asks Šmídlová for pistol cartridges.
  /* 124 */ {.line = "Brumlavý, ty jsi myslivec. Nemáš pár nábojů do pistole?", .timer = TimerStep::Arm, .followUp = 49},  // Asks Brumlavý for pistol cartridges.
  /* 125 */ {.colour = kDrabus, .line = "DRABUS: Nemám. Pistoli má Kvapa, tak ať si náboje shání sám!", .timer = TimerStep::Arm, .followUp = 137},  // Drabus has none; sends him to Kvapa, who owns the pistol.
  /* 126 */ {.line = "DRABUSI!!! NEMÁŠ NÁBOJE DO PISTOLE?!", .timer = TimerStep::Arm, .followUp = 125},  // Shouts for Drabus and asks for cartridges.
  /* 127 */ {.line = "Kliši, nemáš náhodou náboje do pistole?", .timer = TimerStep::Arm, .followUp = 139},  // Asks Kliš for cartridges.
  /* 128 */ {.line = "Do sklepa nemám klíče. A ptát se sklepa by bylo šílené."},  // Cartridge question in the cellar: no keys, and asking the cellar would be crazy.
  /* 129 */ {.colour = kSmidlova, .line = "ŠMÍDLOVÁ: Náboje? Já nestřílím, já pouštím filmy.", .timer = TimerStep::Arm, .followUp = 50},  // Šmídlová has no cartridges; she does not shoot.
  /* 130 */ {.line = "Kulíšku, nemáš náboje do pistole?", .timer = TimerStep::Arm, .followUp = 140},  // Asks Kulíšek for cartridges.
  /* 131 */ {.line = "Promiň, že ruším hodinu. Nemáš náboje do pistole?", .timer = TimerStep::Arm, .followUp = 141},  // Interrupts Cvrk's lesson to ask for cartridges.
  /* 132 */ {.line = "A2 by náboje možná měla, ale tam nevlezu ani omylem."},  // Cartridge question at A2: they might have some, but he won't go in.
  /* 133 */ {.line = "Rambale, neprodal bys mi pár nábojů do pistole?", .timer = TimerStep::Arm, .followUp = 142},  // Asks Rambal for cartridges.
  /* 134 */ {.line = "Náboje v bufetu neprodávají. Zatím. Jen tatranky a limonády."},  // Cartridge question at the stand: not sold there.
  /* 135 */ {.line = "Promiň, že ruším při cvičení. Nemáš náboje do pistole?", .timer = TimerStep::Arm, .followUp = 143},  // Interrupts Ploužek's training to ask for cartridges.
  /* 136 */ {.line = "Chrastová, nemáš náboje do pistole?", .timer = TimerStep::Arm, .followUp = 144},  // Asks Chrastová for cartridges.
  /* 137 */ {.line = "Díky moc, to mi tedy fakt pomohlo. Od Kvapy zrovna jdu.", .timer = TimerStep::Stop},  // Sarcastic thanks for being sent elsewhere.
  /* 138 */ {.line = "Ve skříňce jsou třídnice, ne náboje. Aspoň doufám."},  // Cartridge question at the cabinet: none there.
  /* 139 */ {.colour = kKlis, .line = "KLIŠ: Náboje? V tělocviku? Tady se střílí leda na koš, a to míčem.", .timer = TimerStep::Arm, .followUp = 50},  // Kliš scoffs: cartridges have no place in PE.
  /* 140 */ {.colour = kKulisek, .line = "KULÍŠEK: Ne, ne a ne. A teď mě nech učit, ať taky něco stihneme.", .timer = TimerStep::Arm, .followUp = 50},  // Kulíšek says no.
  /* 141 */ {.colour = kCvrk, .line = "CVRK: Koho chceš zastřelit? Doufám, že ne mě. Nemám. Zkus Rambala.", .timer = TimerStep::Arm, .followUp = 50},  // Cvrk jokes about shooting, has none, suggests Rambal.
  /* 142 */ {.colour = kRambal, .line = "RAMBAL: Prodal, jasně. Ale nejdřív ukaž prachy, na dluh neprodávám.", .effects = {hide(El::SpeedButton3), show(El::SpeedButton5)}, .timer = TimerStep::Arm, .followUp = 50},  // Rambal will part with cartridges only for proper payment.
  /* 143 */ {.colour = kPlouzek, .line = "PLOUŽEK: Konečně pauza, díky! Ale náboje nemám, jen činky.", .timer = TimerStep::Arm, .followUp = 50},  // Ploužek welcomes the break but has no cartridges.
  /* 144 */ {.colour = kChrastova, .line = "CHRASTOVÁ: Cha, cha! Náboje? Já? Leda do startovací pistole. Nemám.", .timer = TimerStep::Arm, .followUp = 50},  // Chrastová laughs; she has no cartridges.
  /* 145 */ {.colour = kSmidlova, .line = "ŠMÍDLOVÁ: Nepůjčím. Sama nemám ani na nový film.", .timer = TimerStep::Arm, .followUp = 50},  // Šmídlová refuses.
  /* 146 */ {.colour = kBrumlavy, .line = "BRUMLAVÝ: Půjčit? Tobě? Tak to ti zavřu dveře před nosem. Prásk!", .timer = TimerStep::Arm, .followUp = 50},  // Brumlavý bars the door.
  /* 147 */ {.colour = kKvapa, .line = "KVAPA: Řekl jsem jasně: náboje za tu věc pro Drabuse. Nic víc.", .timer = TimerStep::Arm, .followUp = 50},  // Kvapa repeats his terms: cartridges for Drabus's thing, nothing more.
  /* 148 */ {.colour = kDrabus, .line = "DRABUS: Táhni! Prachy ti nedám, ani kdybys brečel!", .timer = TimerStep::Arm, .followUp = 50},  // Drabus rudely refuses.
  /* 149 */ {.colour = kKlis, .line = "KLIŠ: Nesázím se. Hazard do tělocvičny nepatří, leda vybíjená.", .timer = TimerStep::Arm, .followUp = 50},  // Kliš refuses the bet.
  /* 150 */ {.colour = kZblunk, .line = "ŽBLUNK: Zálohu? To bohužel nejde, výplata je až patnáctého.", .timer = TimerStep::Arm, .followUp = 151},  // Žblunk refuses an advance on pay.
  /* 151 */ {.line = "Tak i ochota pana zástupce má své meze. Kdo by to byl řekl.", .timer = TimerStep::Stop},  // The player notes that Žblunk's helpfulness has limits.
  /* 152 */ {.line = "Půjčím si sám od sebe pár korun? Ne, nepůjčím. Sobě nevěřím."},  // Money question in his own office: asks himself and answers no.
  /* 153 */ {.line = "Šmídlová, nepůjčila bys mi pár korun? Vrátím, čestné slovo.", .timer = TimerStep::Arm, .followUp = 145},  // Asks Šmídlová for a few crowns.
  /* 154 */ {.line = "Brumlavý, nepůjčil bys mi pár korun do výplaty?", .timer = TimerStep::Arm, .followUp = 146},  // Asks Brumlavý for a few crowns.
  /* 155 */ {.line = "Kvapo, nepůjčil bys mi pár korun? Vrátím, až zbohatnu.", .timer = TimerStep::Arm, .followUp = 147},  // Asks Kvapa for a few crowns.
  /* 156 */ {.line = "DRABUSI!!! NEPŮJČÍŠ MI PÁR KORUN?!", .timer = TimerStep::Arm, .followUp = 148},  // Shouts to Drabus for a few crowns.
  /* 157 */ {.line = "Kliši, vsadíme se o stovku, kdo ten zápas vyhraje?", .timer = TimerStep::Arm, .followUp = 149},  // Proposes a money bet to Kliš on the match.
  /* 158 */ {.line = "SKLEPE, NEMÁŠ PRACHY?!     Ne? Tak si trhni!"},  // Money question in the cellar: shouted refusal.
  /* 159 */ {.line = "Žblunku, nedal bys mi zálohu na výplatu?", .timer = TimerStep::Arm, .followUp = 150},  // Asks Žblunk for money.
  /* 160 */ {.line = "Kulíšku, nezapomněl jsi mi náhodou vrátit nějaké peníze?", .timer = TimerStep::Arm, .followUp = 169},  // Hints to Kulíšek that he owes the player money.
  /* 161 */ {.line = "Cvrku, nepůjčil bys mi pár korun?", .timer = TimerStep::Arm, .followUp = 170},  // Asks Cvrk for a few crowns.
  /* 162 */ {.line = "Škvore... ehm... nemáš... no... pár korun?", .timer = TimerStep::Arm, .followUp = 171},  // Stammers a money request to Škvor in A2.
  /* 163 */ {.line = "Rambale, nepůjčíš mi pár korun? Mám pro ně dobré využití.", .timer = TimerStep::Arm, .followUp = 173},  // Asks Rambal for a few crowns.
  /* 164 */ {.line = "Nedal bys mi pár korun z kasy? Nikdo na to nepřijde.", .timer = TimerStep::Arm, .followUp = 174},  // Asks the seller for money from the till.
  /* 165 */ {.line = "Ploužku, nepůjčíš mi pár korun? Ty máš svalů dost, já peněz málo.", .timer = TimerStep::Arm, .followUp = 176},  // Asks Ploužek for money.
  /* 166 */ {.line = "Chrastová, nepůjčila bys mi pár korun? Jen do zítřka.", .timer = TimerStep::Arm, .followUp = 177},  // Asks Chrastová for money.
  /* 167 */ {.line = "Školník pomáhá s opravami, ne s penězi. Toho se ptát nebudu."},  // Money question at the janitor's: he helps with repairs, never money.
  /* 168 */ {.line = "Skříňko, drahá skříňko, nemáš pro mě pár korun?", .timer = TimerStep::Arm, .followUp = 65},  // Asks the cabinet for money.
  /* 169 */ {.colour = kKulisek, .line = "KULÍŠEK: Já? Tobě? Nevzpomínám si, že bych ti něco dlužil.", .timer = TimerStep::Arm, .followUp = 50},  // Kulíšek does not remember owing anything.
  /* 170 */ {.colour = kCvrk, .line = "CVRK: Nepůjčil bys mi pár korun? Nepůjčil! Další otázka?", .timer = TimerStep::Arm, .followUp = 50},  // Cvrk refuses, echoing the question.
  /* 171 */ {.colour = kSkvor, .line = "ŠKVOR: Co tu koktáš? Rušíš mi fyziku! Ven!", .timer = TimerStep::Arm, .followUp = 172},  // Škvor rebukes the stammering interruption of his physics lesson.
  /* 172 */ {.line = "To ta A2! Z ní by začal koktat i hlasatel zpráv.", .timer = TimerStep::Stop},  // The player blames A2 for his stammer.
  /* 173 */ {.colour = kRambal, .line = "RAMBAL: Abys mi za ně zaplatil moje vlastní náboje? To zrovna!", .timer = TimerStep::Arm, .followUp = 50},  // Rambal mocks: give money to buy his own cartridges with it?
  /* 174 */ {.colour = kProdavac, .line = "PRODAVAČ: Z kasy nic. Ale tuhle bulku nikdo nechce, tak ji prodej.", .timer = TimerStep::Arm, .followUp = 175},  // The seller offers a bread roll nobody wants, to sell on.
  /* 175 */ {.line = "Beru. Třeba ji někomu střelím, a za slušný peníz.", .effects = {hide(El::SpeedButton5), show(El::Bulka)}, .timer = TimerStep::Stop},  // The player takes the roll, hoping to sell it.
  /* 176 */ {.colour = kPlouzek, .line = "PLOUŽEK: Svoji výplatu si nechám. Sotva mi stačí na proteiny.", .timer = TimerStep::Arm, .followUp = 50},  // Ploužek keeps his salary.
  /* 177 */ {.colour = kChrastova, .line = "CHRASTOVÁ: Teď ne, mám hodinu. Přijď po zvonění.", .timer = TimerStep::Arm, .followUp = 50},  // Chrastová puts the money question off until after the lesson.
  /* 178 */ {.colour = kSmidlova, .line = "ŠMÍDLOVÁ: Fuj! Tu si strč někam. Je tvrdá jak kámen.", .timer = TimerStep::Arm, .followUp = 50},  // Šmídlová is disgusted by the roll.
  /* 179 */ {.colour = kBrumlavy, .line = "BRUMLAVÝ: Nemám hlad. Mám tu kus srnčího, to je jiná strava.", .timer = TimerStep::Arm, .followUp = 50},  // Brumlavý is not hungry.
  /* 180 */ {.colour = kKvapa, .line = "KVAPA: Tu bych si nevzal, ani kdybys mi ji dal zadarmo.", .timer = TimerStep::Arm, .followUp = 50},  // Kvapa would not take the roll even for free.
  /* 181 */ {.line = "Nabízet bulku plánku? Ten má hlad leda tak po gumě."},  // Roll offered on a plan: mocks the player.
  /* 182 */ {.line = "Kdybych tu bulku snědl sám, peníze z toho mít nebudu."},  // Roll in his own office: eating it earns no money.
  /* 183 */ {.line = "Nechceš koupit tuhle bulku? Je skoro čerstvá a skoro levná.", .timer = TimerStep::Arm, .followUp = 178},  // Offers Šmídlová the roll.
  /* 184 */ {.line = "Brumlavý, nedáš si bulku? Je ještě skoro měkká.", .timer = TimerStep::Arm, .followUp = 179},  // Offers Brumlavý the roll.
  /* 185 */ {.line = "Kvapo, nekoupíš si bulku? Jen za pár korun.", .timer = TimerStep::Arm, .followUp = 180},  // Offers to sell Kvapa the roll.
  /* 186 */ {.line = "Drabus stojí u soustruhu. Kvůli bulce ho rušit nebudu."},  // Roll at the manual workshops: Drabus is busy at the lathe; not worth it.
  /* 187 */ {.line = "Nechceš koupit tuhle bulku? Je skoro čerstvá a skoro levná.", .timer = TimerStep::Arm, .followUp = 199},  // Offers Kliš the roll.
  /* 188 */ {.line = "Se sklepem se bavit nebudu, ani o bulce, do háje!"},  // Roll in the cellar: rude refusal to talk to the cellar.
  /* 189 */ {.line = "Žblunku, koupíš bulku? Ušetříš si cestu do bufetu.", .timer = TimerStep::Arm, .followUp = 200},  // Offers to sell Žblunk the roll, saving him a trip to the stand.
  /* 190 */ {.line = "Kulíšku, nekoupíš si ode mě bulku? Dám ti ji levně.", .timer = TimerStep::Arm, .followUp = 201},  // Offers to sell Kulíšek the roll.
  /* 191 */ {.line = "Cvrku, nekoupíš si bulku? Dám ti ji levně, jen pro tebe.", .timer = TimerStep::Arm, .followUp = 202},  // Offers to sell Cvrk the roll.
  /* 192 */ {.line = "Škvor v hodině nejí. A do A2 kvůli bulce nevlezu."},  // Roll at A2: Škvor eats nothing in class, and A2 is off limits.
  /* 193 */ {.line = "Rambale, koupíš bulku? Nebo ji vyměním za náboje.", .timer = TimerStep::Arm, .followUp = 205},  // Offers to sell Rambal the roll.
  /* 194 */ {.line = "Bulku zpátky nevrátím. Co je dáno, to je dáno."},  // Roll at the stand: he will not give it back.
  /* 195 */ {.line = "Do posilovny s jídlem nelezu. Tam se jen potí."},  // Roll at the fitness room: no food in there.
  /* 196 */ {.line = "Chrastová, nedáš si bulku? Je křupavá... skoro.", .timer = TimerStep::Arm, .followUp = 206},  // Offers Chrastová the roll.
  /* 197 */ {.line = "Pane školníku, nedáte si bulku? Jen tak, pro radost.", .timer = TimerStep::Arm, .followUp = 207},  // Offers the janitor the roll.
  /* 198 */ {.line = "Skříňky bulky nejedí, to ví každé malé dítě."},  // Roll at the cabinet: cabinets do not eat rolls.
  /* 199 */ {.colour = kKlis, .line = "KLIŠ: V tělocvičně se nejí! Znáš školní řád, ne? Ven s tou bulkou!", .timer = TimerStep::Arm, .followUp = 50},  // Kliš forbids eating in the gym.
  /* 200 */ {.colour = kZblunk, .line = "ŽBLUNK: Díky, ale svačinu už mám. Chleba se sádlem.", .timer = TimerStep::Arm, .followUp = 50},  // Žblunk already has a snack.
  /* 201 */ {.colour = kKulisek, .line = "KULÍŠEK: Ne, ne a ne. A teď mě nech učit, ať taky něco stihneme.", .timer = TimerStep::Arm, .followUp = 50},  // Kulíšek says no.
  /* 202 */ {.colour = kCvrk, .line = "CVRK: V laboratořích se nejí! To je první bod laboratorního řádu!", .timer = TimerStep::Arm, .followUp = 203},  // Cvrk cites the no-food rule of the laboratories.
  /* 203 */ {.colour = kCvrk, .line = "CVRK: Ale co, mám hlad jak vlk. Sem s ní, jednou se nic nestane.", .timer = TimerStep::Arm, .followUp = 204},  // Cvrk makes an exception and takes the roll.
  /* 204 */ {.line = "Prodáno! Bulka je pryč a peníze moje. Obchod je obchod.", .effects = {hide(El::Bulka), set(Flag::BulkaSnedena), show(El::Penize)}, .timer = TimerStep::Stop},  // The player sells Cvrk the roll and gets money.
  /* 205 */ {.colour = kRambal, .line = "RAMBAL: Náboje za bulku? Zbláznil ses? Chci prachy, ne pečivo.", .timer = TimerStep::Arm, .followUp = 50},  // Rambal refuses to swap cartridges for the roll.
  /* 206 */ {.colour = kChrastova, .line = "CHRASTOVÁ: Fuj, ta je hnusná! Kdo ví, kdo všechno na ni sahal.", .timer = TimerStep::Arm, .followUp = 50},  // Chrastová finds the roll disgusting.
  /* 207 */ {.colour = kSilver, .line = "ŠKOLNÍK: Díky, nechci. Zadarmo to určitě nebude, to já znám.", .timer = TimerStep::Arm, .followUp = 50},  // The janitor declines, suspecting it is not free.
  /* 208 */ {.line = "Zapalovač je na A2, ne na podpalování vlastních vlasů."},  // Lighter used outside A2: it is saved for A2.
  /* 209 */ {.line = "Rambale, tady máš prachy. A teď sem s těmi náboji!", .effects = {hide(El::Penize)}, .timer = TimerStep::Arm, .followUp = 210},  // Pays Rambal for the cartridges.
  /* 210 */ {.colour = kRambal, .line = "RAMBAL: S tebou je radost obchodovat. Tady jsou. Nestřílej do oken.", .effects = {show(El::Naboje)}, .timer = TimerStep::Stop},  // Rambal hands over the cartridges.
  /* 211 */ {.line = "Kvapo, tady máš náboje. Dáš už konečně Drabusovi tu věc?", .effects = {hide(El::Naboje)}, .timer = TimerStep::Arm, .followUp = 212},  // Brings Kvapa the cartridges.
  /* 212 */ {.colour = kKvapa, .line = "KVAPA: Dobře, dohoda platí. Pojď se mnou do sklepa, mám to tam.", .timer = TimerStep::Arm, .followUp = 213},  // Kvapa leads the player to the cellar.
  /* 213 */ {.colour = kKvapa, .line = "KVAPA: Fuj, tady je ale bordel! Kdo sem zase nanosil ty krámy?", .effects = {move(El::Panel5, El::Panel8, 8)}, .timer = TimerStep::Arm, .followUp = 214},  // In the cellar Kvapa complains about the mess.
  /* 214 */ {.colour = kKvapa, .line = "KVAPA: Sakra! Je to pryč! Někdo mi to ukradl!", .timer = TimerStep::Arm, .followUp = 215},  // Kvapa finds the thing for Drabus stolen.
  /* 215 */ {.line = "Hmm, snad je ten zloděj ještě někde ve škole.", .timer = TimerStep::Arm, .followUp = 216},  // The player hopes the thief is still in school.
  /* 216 */ {.colour = kKvapa, .line = "KVAPA: Tak hodně štěstí. Až to najdeš, dej to rovnou Drabusovi.", .timer = TimerStep::Arm, .followUp = 217},  // Kvapa wishes him luck finding it for Drabus.
  /* 217 */ {.line = "Počkej, a co vlastně hledám? Vždyť ani nevím, co to je.", .timer = TimerStep::Arm, .followUp = 218},  // The player does not even know what he is looking for.
  /* 218 */ {.colour = kKvapa, .line = "KVAPA: Přece loveckou pušku! Drabus po ní touží už léta.", .effects = {show(El::SpeedButton9)}, .timer = TimerStep::Stop},  // Kvapa reveals the missing thing is a hunting rifle.
  /* 219 */ {.colour = kBrumlavy, .line = "BRUMLAVÝ: Pušku? Jednu mi kdysi dala třída A2 jako dárek.", .timer = TimerStep::Arm, .followUp = 220},  // Brumlavý once got a rifle from class A2 as a gift.
  /* 220 */ {.line = "Tak mi ji dej, Brumlavý. Hodila by se mi.", .timer = TimerStep::Arm, .followUp = 221},  // The player asks for the rifle.
  /* 221 */ {.colour = kBrumlavy, .line = "BRUMLAVÝ: Už ji nemám. Dal jsem ji školníkovi, ať si s ní hraje.", .timer = TimerStep::Arm, .followUp = 50},  // Brumlavý already gave the rifle to the janitor.
  /* 222 */ {.line = "Pušku jsem neukradl já, tak ji tady v kabinetě hledat nebudu."},  // Rifle question in his own office: he did not steal it.
  /* 223 */ {.line = "Tady se na pušku ptát nebudu. Nejdřív to zkusím jinde."},  // Rifle question in the video classroom: ask elsewhere first.
  /* 224 */ {.line = "Brumlavý, neviděl jsi někde loveckou pušku?", .timer = TimerStep::Arm, .followUp = 219},  // Asks Brumlavý about a hunting rifle.
  /* 225 */ {.line = "Ptát se Kvapy na pušku? Vždyť jemu ji ukradli."},  // Rifle question to Kvapa: it was stolen from him, obviously.
  /* 226 */ {.line = "Ptát se Drabuse na pušku? Vždyť mě pro ni sám poslal."},  // Rifle question to Drabus: absurd, he sent the player for it.
  /* 227 */ {.line = "Kliši, neviděl jsi tu náhodou nějakou pušku?", .timer = TimerStep::Arm, .followUp = 239},  // Asks Kliš about a rifle.
  /* 228 */ {.line = "Pušku ve sklepě? Vždyť ji ukradli právě odtamtud."},  // Rifle question in the cellar: it was stolen from there.
  /* 229 */ {.line = "Žblunku, neviděl jsi někde loveckou pušku?", .timer = TimerStep::Arm, .followUp = 240},  // Asks Žblunk about a hunting rifle.
  /* 230 */ {.line = "Kulíšku, neviděl jsi někde nějakou pušku?", .timer = TimerStep::Arm, .followUp = 241},  // Asks Kulíšek about a rifle.
  /* 231 */ {.line = "Čau, Cvrku!       Cvrku? Kde je vůbec Cvrk?", .timer = TimerStep::Arm, .followUp = 242},  // In the laboratories after the roll, Cvrk is missing; asks where he is.
  /* 232 */ {.line = "Do A2 nejdu. Škvor by o pušce stejně nic nevěděl."},  // Rifle question at A2: refuses; Škvor would know nothing anyway.
  /* 233 */ {.line = "Rambale, nemáš tu někde pušku?", .timer = TimerStep::Arm, .followUp = 243},  // Asks Rambal about a rifle.
  /* 234 */ {.line = "Pušky v bufetu bych si všiml. Mezi tatrankami by svítila."},  // Rifle question at the stand: he would have noticed it.
  /* 235 */ {.line = "Ploužku, neviděl jsi někde pušku?", .timer = TimerStep::Arm, .followUp = 244},  // Asks Ploužek about a rifle.
  /* 236 */ {.line = "Chrastovou s nějakou puškou otravovat nebudu. Nemá to cenu."},  // Rifle question to Chrastová: not worth bothering her.
  /* 237 */ {.line = "Pane školníku, neviděl jste někde loveckou pušku?", .timer = TimerStep::Arm, .followUp = 245},  // Asks the janitor about a hunting rifle.
  /* 238 */ {.line = "Skříňky bulky nejedí, to ví každé malé dítě."},  // Rifle question at the class-book cabinet: word for word the line of 198 (cabinets do not eat rolls).
  /* 239 */ {.colour = kKlis, .line = "KLIŠ: Co je to za blbou otázku? Žádná puška tudy neprošla.", .timer = TimerStep::Arm, .followUp = 50},  // Kliš rebukes the odd question; no rifle passed by.
  /* 240 */ {.colour = kZblunk, .line = "ŽBLUNK: Cha, ty jsi ale vtipálek! Puška ve škole, to se povedlo.", .timer = TimerStep::Arm, .followUp = 50},  // Žblunk thinks he is joking.
  /* 241 */ {.colour = kKulisek, .line = "KULÍŠEK: Pušky jsem viděl leda ve výloze obchodu. Proč?", .timer = TimerStep::Arm, .followUp = 50},  // Kulíšek has seen rifles only in shops.
  /* 242 */ {.colour = kSilver, .line = "ŽÁCI: Pan profesor Cvrk snědl nějakou bulku a je mu blbě. Hurá!", .timer = TimerStep::Arm, .followUp = 50},  // The pupils say Cvrk ate a bun and felt unwell.
  /* 243 */ {.colour = kRambal, .line = "RAMBAL: Pušku ne, jen pistoli. A teď i o pár nábojů méně.", .timer = TimerStep::Arm, .followUp = 50},  // Rambal has no rifle, but a pistol and fewer cartridges now.
  /* 244 */ {.colour = kPlouzek, .line = "PLOUŽEK: Ne. A teď mě nech, mám ještě tři série.", .timer = TimerStep::Arm, .followUp = 50},  // Ploužek says no.
  /* 245 */ {.colour = kSkolnik, .line = "ŠKOLNÍK: Loveckou pušku? Viděl. Dal mi ji kdysi pan Brumlavý.", .timer = TimerStep::Arm, .followUp = 246},  // The janitor has seen it: Brumlavý gave it to him.
  /* 246 */ {.colour = kSkolnik, .line = "ŠKOLNÍK: Jenže mi ji ukradl ten Brzdělý ze ST1, lump jeden.", .timer = TimerStep::Arm, .followUp = 247},  // The janitor says Brzdělý of class ST1 stole it from him.
  /* 247 */ {.colour = kSkolnik, .line = "ŠKOLNÍK: Na toho kluka nemám. Pušku si zamkl do své skříňky.", .timer = TimerStep::Arm, .followUp = 248},  // The janitor cannot handle the boy; the rifle is in his locker.
  /* 248 */ {.line = "Tak mu ten zámek ustřihněte, ne?", .timer = TimerStep::Arm, .followUp = 249},  // The player suggests cutting the lock off.
  /* 249 */ {.colour = kSkolnik, .line = "ŠKOLNÍK: Jenže nevím, která skříňka je jeho. Zjistíte mi to?", .timer = TimerStep::Arm, .followUp = 250},  // The janitor asks him to find out which locker is Brzdělý's.
  /* 250 */ {.line = "Zjistím. Jen kde je vůbec ta třída ST1?", .effects = {hide(El::SpeedButton9), show(El::SpeedButton10)}, .timer = TimerStep::Stop},  // The player agrees and wonders where class ST1 is.
  /* 251 */ {.line = "Žblunku, ty víš všechno. Kde se učí třída ST1?", .timer = TimerStep::Arm, .followUp = 253},  // Asks Žblunk where class ST1 is.
  /* 252 */ {.line = "Kde je ST1? To ví jen ochotný zástupce Žblunk, toho se zeptám."},  // ST1 question in the wrong place: ask the helpful deputy head.
  /* 253 */ {.colour = kZblunk, .line = "ŽBLUNK: Moment, mrknu do rozvrhu... ST1 je teď ve videoučebně.", .timer = TimerStep::Arm, .followUp = 254},  // Žblunk looks it up: ST1 is in the video classroom.
  /* 254 */ {.line = "Díky, Žblunku, bez tebe bych tu bloudil až do důchodu.", .effects = {hide(El::SpeedButton10), show(El::SpeedButton11)}, .timer = TimerStep::Stop},  // The player thanks him.
  /* 255 */ {.line = "Třída ST1 tady není, tak tu nebude ani ten Brzdělý."},  // Brzdělý question in the wrong place: ST1 is not here.
  /* 256 */ {.line = "Šmídlová, promiň, že ruším. Mohl bych na chvilku mluvit s Brzdělým?", .timer = TimerStep::Arm, .followUp = 257},  // Asks Šmídlová to speak with Brzdělý.
  /* 257 */ {.colour = kSmidlova, .line = "ŠMÍDLOVÁ: Brzdělý! Pojď sem dopředu, a rychle!", .timer = TimerStep::Arm, .followUp = 258},  // Šmídlová calls Brzdělý over.
  /* 258 */ {.colour = kBrzdely, .line = "BRZDĚLÝ: Co je, paní profesorko? Já nic neudělal, fakt!", .timer = TimerStep::Arm, .followUp = 259},  // Brzdělý answers his teacher.
  /* 259 */ {.colour = kSmidlova, .line = "ŠMÍDLOVÁ: Tohle je pan profesor Krutovski. Chce s tebou mluvit.", .timer = TimerStep::Arm, .followUp = 260},  // Šmídlová introduces the player by name.
  /* 260 */ {.line = "Pan ředitel chce znát číslo tvé skříňky. Tak sem s ním.", .timer = TimerStep::Arm, .followUp = 261},  // The player claims the head wants Brzdělý's locker number.
  /* 261 */ {.colour = kBrzdely, .line = "BRZDĚLÝ: Řeknu, když mě odpoledne pustíte do CADu. Mám tam hru.", .timer = TimerStep::Arm, .followUp = 262},  // Brzdělý wants afternoon access to the CAD classroom in return.
  /* 262 */ {.line = "Dobře, domluvím ti to. Ale pak chci to číslo, jasné?", .effects = {hide(El::SpeedButton11), show(El::SpeedButton12)}, .timer = TimerStep::Stop},  // The player agrees to arrange it.
  /* 263 */ {.line = "Na CAD se musím zeptat v učebně CADu. Tady mi to nikdo nepovolí."},  // CAD question in the wrong place: go to the CAD classroom.
  /* 264 */ {.line = "Kulíšku, kamaráde, udělal bys pro mě jednu malou laskavost?", .timer = TimerStep::Arm, .followUp = 265},  // Asks Kulíšek for a favour.
  /* 265 */ {.line = "Mohl by student Brzdělý odpoledne do CADu k počítačům?", .timer = TimerStep::Arm, .followUp = 266},  // Asks whether Brzdělý may use the computers this afternoon.
  /* 266 */ {.colour = kKulisek, .line = "KULÍŠEK: Mohl. Ale jen když mě zbavíš dnešního zastupování.", .timer = TimerStep::Arm, .followUp = 267},  // Kulíšek wants to be spared substitution duty today.
  /* 267 */ {.line = "Platí. Zastupování ti zruším, i kdybych měl Žblunka uplatit.", .effects = {hide(El::SpeedButton12), show(El::SpeedButton14)}, .timer = TimerStep::Stop},  // The player agrees.
  /* 268 */ {.line = "Zastupování tady nikdo neruší. To musím za zástupcem."},  // Substitution question in the wrong place: not arranged here.
  /* 269 */ {.line = "Žblunku, zruš, prosím tě, Kulíškovi dnešní zastupování.", .timer = TimerStep::Arm, .followUp = 270},  // Asks Žblunk to cancel Kulíšek's substitution duty.
  /* 270 */ {.colour = kZblunk, .line = "ŽBLUNK: Zastupování? Klidně ho zruším, proč ne.", .timer = TimerStep::Arm, .followUp = 271},  // Žblunk is willing to cancel it.
  /* 271 */ {.line = "Žblunku, ty jsi ale ochota sama! Tobě by měli postavit pomník.", .timer = TimerStep::Arm, .followUp = 272},  // The player praises his willingness.
  /* 272 */ {.colour = kZblunk, .line = "ŽBLUNK: Pomník ne, stačí busta. Daruj škole Komenského z kabinetu.", .timer = TimerStep::Arm, .followUp = 273},  // Žblunk asks for the educator's bust as a gift to the school.
  /* 273 */ {.line = "Hmm, bustu? Rozmyslím si to. Ten sádrový dědek mi přirostl k srdci.", .effects = {hide(El::SpeedButton14), set(Flag::ChceBystu)}, .timer = TimerStep::Stop},  // The player will think it over.
  /* 274 */ {.line = "Nechat tu bustu? To mohla rovnou zůstat v kabinetě."},  // Bust offered in the wrong place: no point leaving it here.
  /* 275 */ {.line = "Žblunku, tady máš bustu Komenského. Dar pro školu, od srdce.", .effects = {hide(El::Bysta)}, .timer = TimerStep::Arm, .followUp = 276},  // Hands the bust to Žblunk.
  /* 276 */ {.colour = kZblunk, .line = "ŽBLUNK: Nádhera! Pojď, půjdeme to hned říct Kulíškovi.", .timer = TimerStep::Arm, .followUp = 277},  // Žblunk goes with him to tell Kulíšek.
  /* 277 */ {.colour = kZblunk, .line = "ŽBLUNK: Kulíšku, tvé dnešní zastupování se ruší. Poděkuj kolegovi.", .effects = {move(El::Panel9, El::Panel10, 10)}, .timer = TimerStep::Arm, .followUp = 278},  // In the CAD classroom Žblunk tells Kulíšek the substitution is cancelled.
  /* 278 */ {.colour = kKulisek, .line = "KULÍŠEK: Díky, kolego! Ať tedy Brzdělý odpoledne přijde do CADu.", .timer = TimerStep::Arm, .followUp = 279},  // Kulíšek thanks him; Brzdělý may come.
  /* 279 */ {.line = "Výborně. Letím to říct Brzdělému.", .timer = TimerStep::Arm, .followUp = 280},  // The player goes to tell Brzdělý.
  /* 280 */ {.line = "Brzdělý! Odpoledne můžeš do CADu, domluvil jsem ti to.", .effects = {move(El::Panel10, El::Panel3, 3)}, .timer = TimerStep::Arm, .followUp = 281},  // In the video classroom he calls Brzdělý and reports the CAD deal.
  /* 281 */ {.colour = kBrzdely, .line = "BRZDĚLÝ: No jo, no. A co má být?", .timer = TimerStep::Arm, .followUp = 282},  // Brzdělý shrugs.
  /* 282 */ {.line = "Co má být? Číslo tvé skříňky, ty budižkničemu!", .timer = TimerStep::Arm, .followUp = 283},  // The player demands the locker number.
  /* 283 */ {.colour = kBrzdely, .line = "BRZDĚLÝ: A proč ho chcete vědět?", .timer = TimerStep::Arm, .followUp = 284},  // Brzdělý asks why.
  /* 284 */ {.line = "Neptej se a mluv, nebo tě odvedu k řediteli!", .timer = TimerStep::Arm, .followUp = 285},  // The player threatens to take him to the head.
  /* 285 */ {.colour = kBrzdely, .line = "BRZDĚLÝ: Dobře, dobře... Mám skříňku číslo třináct.", .timer = TimerStep::Arm, .followUp = 286},  // Brzdělý gives in.
  /* 286 */ {.line = "Třináctka. Výborně, to číslo se školníkovi bude hodit.", .effects = {show(El::SpeedButton6)}, .timer = TimerStep::Stop},  // The player gets the locker number.
  /* 287 */ {.line = "Číslo Brzdělého skříňky musím říct školníkovi, ne tady."},  // Locker news in the wrong place: tell the janitor.
  /* 288 */ {.line = "Pane školníku, už vím, kterou skříňku má Brzdělý! Číslo třináct.", .effects = {hide(El::SpeedButton6)}, .timer = TimerStep::Arm, .followUp = 289},  // Gives the janitor the locker number.
  /* 289 */ {.colour = kSkolnik, .line = "ŠKOLNÍK: Třináctka? To jdu hned s pákou pro tu pušku.", .timer = TimerStep::Arm, .followUp = 290},  // The janitor will fetch the rifle.
  /* 290 */ {.line = "A tu pušku mi potom dáte, že jo?", .timer = TimerStep::Arm, .followUp = 291},  // The player asks for the rifle.
  /* 291 */ {.colour = kSkolnik, .line = "ŠKOLNÍK: No... nerad. Ale když jste mi pomohl, tak asi musím.", .timer = TimerStep::Arm, .followUp = 292},  // The janitor is reluctant but feels obliged.
  /* 292 */ {.colour = kSkolnik, .line = "ŠKOLNÍK: A vy mi na oplátku domluvte, abych směl do posilovny.", .timer = TimerStep::Arm, .followUp = 293},  // The janitor wants fitness-room access in return.
  /* 293 */ {.line = "Domluvím to. Vy zatím dojděte pro tu pušku.", .effects = {show(El::SpeedButton13)}, .timer = TimerStep::Stop},  // The player agrees to arrange it while he fetches the rifle.
  /* 294 */ {.line = "O posilovně tady nikdo nerozhoduje. To musím za Ploužkem."},  // Fitness question in the wrong place: nobody here decides it.
  /* 295 */ {.line = "V tělocvičně mi posilovnu nikdo nepovolí. Musím do posilovny."},  // Fitness question in a gym: ask at the fitness room itself.
  /* 296 */ {.line = "Ploužku, mohl by k tobě do posilovny chodit cvičit školník?", .effects = {hide(El::SpeedButton13)}, .timer = TimerStep::Arm, .followUp = 297},  // Asks Ploužek whether the janitor may train there.
  /* 297 */ {.colour = kPlouzek, .line = "PLOUŽEK: Jasně, ať přijde! Aspoň nebudu zvedat činky sám.", .timer = TimerStep::Arm, .followUp = 298},  // Ploužek agrees at once.
  /* 298 */ {.line = "Paráda! Letím to říct školníkovi.", .timer = TimerStep::Arm, .followUp = 299},  // The player hurries to tell the janitor.
  /* 299 */ {.line = "Pane školníku, do posilovny můžete! Ploužek souhlasí.", .effects = {move(El::Panel15, El::Panel17, 17)}, .timer = TimerStep::Arm, .followUp = 300},  // In the janitor's room he reports the fitness-room deal.
  /* 300 */ {.colour = kSkolnik, .line = "ŠKOLNÍK: Díky. Dohoda je dohoda, tady máte tu pušku.", .timer = TimerStep::Arm, .followUp = 301},  // The janitor hands over the rifle.
  /* 301 */ {.line = "Děkuju. Puška je moje. Drabus bude mít radost.", .effects = {show(El::Puska)}, .timer = TimerStep::Stop},  // The player thanks him; the rifle is his.
  /* 302 */ {.line = "Střílet v A2? Je jich tam tolik, že bych nestačil nabíjet."},  // Rifle used at A2: far too many of them to shoot.
  /* 303 */ {.line = "Proč dávat pušku Kvapovi? Rovnou ji odnesu Drabusovi."},  // Rifle offered to Kvapa: better give it straight to Drabus.
  /* 304 */ {.line = "Mám tady snad začít střílet? To radši ne, ještě ne."},  // Rifle used elsewhere: no shooting here.
  /* 305 */ {.line = "Drabusi, tady je tvoje vytoužená puška. A teď sem s olejem!", .effects = {hide(El::Puska)}, .timer = TimerStep::Arm, .followUp = 306},  // Brings Drabus the rifle in exchange for the oil.
  /* 306 */ {.colour = kDrabus, .line = "DRABUS: Konečně! Ty jsi poklad. Tady máš olej, celý kanystr.", .timer = TimerStep::Arm, .followUp = 307},  // Drabus hands over the oil.
  /* 307 */ {.line = "Díky! Olej je můj. A2, třes se!", .effects = {show(El::Olej)}, .timer = TimerStep::Stop},  // The player thanks him; the oil is his.
  /* 308 */ {.line = "Olejem tady plýtvat nebudu. Ten je na A2."},  // Oil used outside A2: it is saved for A2.
  /* 309 */ {.line = "Tak, A2 je pěkně polita olejem. Teď už chybí jen oheň...", .effects = {hide(El::Olej), set(Flag::OlejVylit)}},  // Pours the oil in A2; only the fire is missing.
  /* 310 */ {.colour = kNarrator, .line = "Chá, chá! A máš po všem!"},  // Final line when A2 goes up in flames.
});
// clang-format on
static_assert(kRows.size() == kMessageCount, "one row per message number");

const std::array<Message, kMessageCount> kCatalogue = kRows;

const Message kMessage41Polite = {
    .line = "Vážený pane kolego Cvrku, neměl byste laskavě zapalovač?", .timer = TimerStep::Arm, .followUp = 61};

}  // namespace kravalon
