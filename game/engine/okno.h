// The main window object: it owns the window's changing state, the game
// state and every event handler of the game. Handlers are defined next to
// the part of the game they belong to: engine/ (new game, the message line
// and its timer, the two overlay pages) and world/ (places, questions,
// items). handlers.cpp wires the layout's events to them.
#pragma once

#include <cstdint>
#include <optional>

#include "form/handler.h"
#include "form/window_model.h"
#include "form/yes_no.h"
#include "game/engine/state.h"
#include "game/script/catalogue.h"

namespace kravalon {

inline constexpr int kTicksPerLine = 50;  // 100 ms ticks before a follow-up

class TOkno {
 public:
  explicit TOkno(YesNo& ask) : ask_(ask) {}

  // The window's elements; public because every front end draws from it and
  // the driver may set it up directly.
  WindowModel okno;
  // Place codes: 0 no game yet, 1 the intro, 2 to 18 a place, -1 plan of
  // building B, -2 plan of building A.
  GameState stav;

  // Runs one handler as the window would on its event. Press handlers take
  // the buttons held; every other handler ignores them.
  void fire(Handler h, Shift shift = kLeftPress);

  // The argument of the last Text() call, if any.
  std::optional<std::uint32_t> lastMessage() const { return lastMessage_; }
  // How many lines of the catalogue Text() has shown, so that a reader of the
  // line notices one shown again.
  std::uint64_t linesShown() const { return linesShown_; }

  // --- engine/ -------------------------------------------------------------
  void FormCreate();
  void NewGameClick();
  // The player's answer to the question NewGameClick put up.
  void NewGameAnswer(bool yes);
  void Text(std::uint32_t n);
  // Speaks from now on in `l`, the line on show included.
  void setLang(Lang l);
  void DesetinyTimer();
  void TextyClick();

  // --- engine/overlays.cpp: the start-up notice and the about page ---------
  void HowToClick();
  void OKiClick();
  void Button1Click();
  void CheckBox1Click();

  // --- world/places.cpp ----------------------------------------------------
  void JduDoTohoClick();
  void Place2Click() { enterPlace(2); }
  void Place3Click() { enterPlace(3); }
  void Place4Click() { enterPlace(4); }
  void Place5Click() { enterPlace(5); }
  void Place6Click() { enterPlace(6); }
  void Place7Click() { enterPlace(7); }
  void Place8Click() { enterPlace(8); }
  void Place9Click() { enterPlace(9); }
  void Place10Click() { enterPlace(10); }
  void Place11Click() { enterPlace(11); }
  void Place12Click() { enterPlace(12); }
  void Place13Click() { enterPlace(13); }
  void Place14Click() { enterPlace(14); }
  void Place15Click() { enterPlace(15); }
  void Place16Click() { enterPlace(16); }
  void Place17Click() { enterPlace(17); }
  void Place18Click() { enterPlace(18); }
  void NaPlanAClick();
  void NaPlanBClick();

  void KabinetMouseDown(Shift s);
  void VideoucebnaMouseDown(Shift s) { pressScene(3, s); }
  void MyslivnaMouseDown(Shift s) { pressScene(4, s); }
  void ElektroMouseDown(Shift s) { pressScene(5, s); }
  void RucniMouseDown(Shift s) { pressScene(6, s); }
  void MalaTEVMouseDown(Shift s) { pressScene(7, s); }
  void SklepMouseDown(Shift s) { pressScene(8, s); }
  void ReditelnaMouseDown(Shift s) { pressScene(9, s); }
  void CadMouseDown(Shift s) { pressScene(10, s); }
  void LaborkyMouseDown(Shift s) { pressScene(11, s); }
  void A2MouseDown(Shift s) { pressScene(12, s); }
  void VYT16MouseDown(Shift s) { pressScene(13, s); }
  void BufetMouseDown(Shift s) { pressScene(14, s); }
  void PosilovnaMouseDown(Shift s) { pressScene(15, s); }
  void VelkaTEVMouseDown(Shift s) { pressScene(16, s); }
  void SkolnikMouseDown(Shift s) { pressScene(17, s); }
  void KastlikAMouseDown(Shift s) { pressScene(18, s); }

  // --- world/questions.cpp -------------------------------------------------
  void SpeedButton1Click() { askQuestion(1); }
  void SpeedButton2Click() { askQuestion(2); }
  void SpeedButton3Click() { askQuestion(3); }
  void SpeedButton4Click() { askQuestion(4); }
  void SpeedButton5Click() { askQuestion(5); }
  void SpeedButton6Click() { askQuestion(6); }
  void SpeedButton7Click() { askQuestion(7); }
  void SpeedButton8Click() { askQuestion(8); }
  void SpeedButton9Click() { askQuestion(9); }
  void SpeedButton10Click() { askQuestion(10); }
  void SpeedButton11Click() { askQuestion(11); }
  void SpeedButton12Click() { askQuestion(12); }
  void SpeedButton13Click() { askQuestion(13); }
  void SpeedButton14Click() { askQuestion(14); }

  // --- world/inventory.cpp -------------------------------------------------
  void NabojeClick();
  void PenizeClick();
  void BulkaClick();
  void ZapalovacClick();
  void MicClick();
  void TridniceClick();
  void PuskaClick();
  void BystaClick();
  void OlejClick();

 private:
  // A front end's keeper of a running game (session/snapshot.cpp) puts
  // back what it read of these.
  friend struct SnapshotAccess;

  // Shows the pending follow-up at once if an exchange runs; says whether it
  // did, so a scene press knows the press is used up.
  bool skip();
  void enterPlace(std::int32_t place);
  void pressScene(std::int32_t place, Shift s);
  void leaveToPlan(std::int32_t place);
  void askQuestion(int button);
  void useItem(El item);
  // A question or an item starting a new exchange while one runs: the cut
  // exchange still does what it had left to do (world/cut_exchange.cpp).
  void say(std::uint32_t n);
  void finishCutExchange();
  void applyEffects(const Message& m, bool withMoves);
  void resetGame(std::optional<El> scene);
  void startNewGame();

  YesNo& ask_;
  std::optional<std::uint32_t> lastMessage_;
  std::uint64_t linesShown_ = 0;
};

}  // namespace kravalon
