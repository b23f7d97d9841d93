/*
 * Gives window elements their English captions and hints, and supplies the English phrases beside
 * them. The element texts start as a short list naming just the elements that have something to
 * say; the list is checked for order at compile time, then spread over a full table with one slot
 * per element. Lookup by index(El) therefore works for an element with no row too. The phrases
 * skip this step: position alone ties them to Phrase.
 */
#include "form/layout_en.h"

#include "form/phrases.h"

namespace kravalon {
namespace {

// clang-format off
constexpr auto kRows = std::to_array<ElementTexts>({
  // The message line's designer caption; the game writes over it at once.
  {El::Texty, "59 characters = the absolute limit!",
   "This line changes colour with whoever speaks (yours is black, the rest read Name: text)"},

  // The intro story, in stored order (Label9 stands above Label8 on screen).
  {El::Label1,  "Once upon a time there was a technical school, and in it"},
  {El::Label2,  "the hated class A2, the terror of every teacher. Worst hit"},
  {El::Label3,  "was Fialínová, who went mad in A2."},
  {El::Label4,  "So the headmaster hired a new teacher, one Hrubomil"},
  {El::Label5,  "Krutovski, certain he would tame the rabble. But after"},
  {El::Label6,  "one lesson in A2 the new man was a wreck, and he swore"},
  {El::Label7,  "to do something about it. Of the hundreds of plans he"},
  {El::Label8,  "to simply set the whole class on fire."},
  {El::Label9,  "hatched that night, the best was"},
  {El::Label10, "All he needs is a lighter and oil."},
  {El::Label11, "So, Hrubomil, ask around the school"},
  {El::Label12, "who'll give you what, and be quick"},
  {El::Label13, "or they'll eat you!"},
  {El::Hrubomil, "", "Oh yes, this is how it all ends... So don't let it happen!"},
  {El::JduDoToho, "BRING IT ON!"},

  // The ending: the headline and the epilogue.
  {El::Label14, "BRAVO! YOU WIN. A2 IS NO MORE!"},
  {El::Label15, "You deserve a medal for this, but you won't"},
  {El::Label16, "get one. Your plan had one small snag, you see:"},
  {El::Label17, "Škvor was teaching A2. He never made it to the door,"},
  {El::Label18, "but as the brightest in the room, he alone jumped"},
  {El::Label19, "out of the window. He lived, and lies in hospital in plaster."},
  {El::Label20, "Hrubomil Krutovski got the sack, for two"},
  {El::Label21, "reasons: he hurt a colleague in working hours"},
  {El::Label22, "without cause, and Fialínová, well again the"},
  {El::Label23, "instant A2 was gone, needed no stand-in."},
  {El::Label24, "Game over."},

  {El::NewGame, "Start new game",
   "Clicking this button throws away your progress and starts the game from the top"},
  {El::HowTo, "About & how-to", "How to get on in the game"},
  {El::Nabidka, "", "This panel holds the list of questions you can ask"},

  // The questions: caption, then the hint that spells the question out.
  {El::SpeedButton1,  "Fire?",             "Got a lighter?"},
  {El::SpeedButton2,  "Oil?",              "Got any oil?"},
  {El::SpeedButton3,  "Bullets?",          "Got any bullets for a pistol?"},
  {El::SpeedButton4,  "Drabus's thing?",   "Drabus wanted something. Would you give it him?"},
  {El::SpeedButton5,  "Money for me?",     "Could you give me some money?"},
  {El::SpeedButton7,  "Hairy ball?",       "Got a hairy ball?"},
  {El::SpeedButton8,  "TL2 register?",     "Got the TL2 register?"},
  {El::SpeedButton9,  "Rifle?",            "Seen a rifle anywhere?"},
  {El::SpeedButton10, "Where's ST1?",      "Do you know where class ST1 is?"},
  {El::SpeedButton11, "Brzdělý?",          "Is young Brzdělý here?"},
  {El::SpeedButton12, "CAD for Brzdělý?",  "Could young Brzdělý use CAD this afternoon?"},
  {El::SpeedButton13, "Caretaker: weights?", "Could the caretaker use the weights room?"},
  {El::SpeedButton14, "Cover duty!",       "Cancel Kulíšek's cover duty, would you?"},
  {El::SpeedButton6,  "Locker found!",     "I know which locker is Brzdělý's now!"},

  // The about page.
  {El::Label25, "HOW DO I PLAY?"},
  {El::Label26, "The whole game is played with the mouse. A left click on the picture of the place"},
  {El::Label27, "you are in tries to go in; a right click leaves it for the plan of the school, where"},
  {El::Label28, "you pick where to go next. A button on the black panel to the right picks what you"},
  {El::Label29, "say there. The white strip at the bottom soon fills with the things you carry; click"},
  {El::Label30, "one to use it wherever you stand."},
  {El::Label31, "The yellow line shows what is said, in the colour of whoever says it. A click on it,"},
  {El::Label32, "or on the picture, brings on the next line of a conversation at once. Your lines are black,"},
  {El::Label33, "very dark grey is the narrator's, at the start and the end. And that's the whole manual."},
  {El::Label34, "WHO'S BEHIND THIS HORROR?"},
  {El::Label35, "Idea, script, graphics, code, photos, texts, testing, music (none), making the coffee"},
  {El::Label36, "and everything else that could go wrong: Kočkodan"},
  {El::Label37, "The opening and closing photographs come from a feature film."},
  {El::Label38, "Made by Kočkodan for http://hratky.example.cz in March 2004."},
  {El::Label39, "More games by Kočkodan at http://hratky.example.cz/hry"},
  {El::Label40, "Tested by: Kočkodan, Šnek, Ropucha, Sysel, Hroch and Pavouk (thanks for surviving)"},
  {El::Label45, "Report bugs and problems to chyby@example.cz"},
  {El::OKi, "Oh, all right!"},

  // The start-up notice.
  {El::UPO, "WARNING:"},
  {El::Label41, "THE GAME IS NOT MEANT TO INSULT OR MOCK ANYONE."},
  {El::Label42, "IT WAS MADE MAINLY TO AMUSE DOWNTRODDEN PUPILS."},
  {El::Label43, "BY CONFIRMING THIS TEXT I AGREE NOT TO TAKE ANY ACTION OVER IT,"},
  {El::Label44, "LET ALONE PUNISH THE AUTHOR!!!"},
  {El::Button1, "Now you may go on"},
  {El::CheckBox1, "I won't punish the author (least of all for no reason)"},
  {El::CheckBox2, "I want to play just for the fun of it"},
  {El::CheckBox3, "I won't show the game to anyone who wouldn't agree to the terms"},
  {El::CheckBox4, "I agree to all the terms"},
});
// clang-format on

constexpr bool rowsInEnumOrder() {
  // Compares each row with the one before it, so the walk starts at 1. Using >= turns down an
  // equal index as well as a smaller one: two Label8 rows side by side fail. Since indices must
  // rise strictly, a duplicate cannot hide further down the list either.
  for (std::size_t i = 1; i < kRows.size(); ++i)
    if (index(kRows[i - 1].id) >= index(kRows[i].id)) return false;
  return true;
}
// Gaps pass this check: an element left out still compiles and ends up with empty texts, so a new
// captioned element needs its row added by hand. SpeedButton6 stands after SpeedButton14 because
// El has it there.
static_assert(rowsInEnumOrder(), "rows follow the order of El, each element once");

// Turns the sparse list into a table that can be indexed directly. Rows are placed by id, not by
// position, so their order does not affect the result; what the order check keeps out is a
// duplicate, where the later row would silently overwrite the earlier.
constexpr std::array<ElementTexts, kElementCount> byElement() {
  std::array<ElementTexts, kElementCount> all{};
  // Each slot gets its own id first, because a default ElementTexts says El::Okno; without this,
  // the slots that no row fills would all claim to be the window.
  for (int i = 0; i < kElementCount; ++i) all[static_cast<std::size_t>(i)].id = static_cast<El>(i);
  // Copies the whole row, id included, which leaves the id just set unchanged. A row without a
  // hint, such as OKi, brings the default empty string, so the hint is not null.
  for (const ElementTexts& row : kRows) all[static_cast<std::size_t>(index(row.id))] = row;
  return all;
}

}  // namespace

// Constant initialisation: the table is complete before any dynamic initialiser runs, so start-up
// code elsewhere can read it.
const std::array<ElementTexts, kElementCount> kLayoutEn = byElement();

// The size is tied to kPhraseCount: one text too few or too many is a type mismatch and fails to
// compile. The order is not checked, so swapping the last two would put "No" where Phrase::Yes is
// looked up.
const std::array<const char*, kPhraseCount> kPhrasesEn = std::to_array<const char*>({
    "The Kravalon at Secondary Technical School",
    "Do you really want to start a new game? All your progress will be lost!",
    "Are you sure?",
    "Yes",
    "No",
});

}  // namespace kravalon
