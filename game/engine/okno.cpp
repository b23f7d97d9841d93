// The game state's two resets: at window creation and at a new game.
#include "game/engine/okno.h"

#include "form/layout.h"
#include "game/script/texts.h"

namespace kravalon {

// Both resets: every question and item gone, the scene empty but for
// `scene`, the cabinet with its book again, the state cleared.
void TOkno::resetGame(std::optional<El> scene) {
  for (const ElementDef& d : kLayout) {
    if (d.parent == El::Nabidka || d.parent == El::Veci) okno.hide(d.id);
    if (d.parent == El::Plocha) okno.setVisible(d.id, d.id == scene);
  }
  okno.hide(El::KastlikB);
  Text(kWelcome);
  stav.Misto = kNoGame;
  stav.flags = {};
}

void TOkno::FormCreate() { resetGame(std::nullopt); }

void TOkno::NewGameClick() {
  if (stav.Misto == kNoGame) return startNewGame();
  if (auto yes = ask_.ask(text(okno.lang(), phraseText(Phrase::NewGameQuestion)),
                          text(okno.lang(), phraseText(Phrase::NewGameCaption))))
    NewGameAnswer(*yes);
}

void TOkno::NewGameAnswer(bool yes) {
  if (yes) startNewGame();
}

void TOkno::startNewGame() {
  okno.setTimerEnabled(false);
  stav.Tiky = 0;
  resetGame(El::Panel1);
  stav.Misto = kIntro;
  Text(kReadTheStory);
}

}  // namespace kravalon
