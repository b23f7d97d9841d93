/*
 * Translates between Handler values and their names with one table whose rows stand in the order
 * of the enum. nameOf() uses the value as the row number, and handlerNamed() searches the rows and
 * turns the row number back into a value, so both rely on that order.
 */
#include "app/handler.h"

#include <array>

namespace kravalon {
namespace {

// The array takes its size from Count: a surplus name fails to compile, but a forgotten one shifts
// the names after the gap by one and leaves a null pointer at the end.
constexpr std::array<const char*, static_cast<int>(Handler::Count)> kNames = {
    "None",
    "FormCreate",
    "NewGameClick",
    "HowToClick",
    "OKiClick",
    "Button1Click",
    "CheckBox1Click",
    "TextyClick",
    "DesetinyTimer",
    "JduDoTohoClick",
    "Place2Click",
    "Place3Click",
    "Place4Click",
    "Place5Click",
    "Place6Click",
    "Place7Click",
    "Place8Click",
    "Place9Click",
    "Place10Click",
    "Place11Click",
    "Place12Click",
    "Place13Click",
    "Place14Click",
    "Place15Click",
    "Place16Click",
    "Place17Click",
    "Place18Click",
    "NaPlanAClick",
    "NaPlanBClick",
    "KabinetMouseDown",
    "VideoucebnaMouseDown",
    "MyslivnaMouseDown",
    "ElektroMouseDown",
    "RucniMouseDown",
    "MalaTEVMouseDown",
    "SklepMouseDown",
    "ReditelnaMouseDown",
    "CadMouseDown",
    "LaborkyMouseDown",
    "A2MouseDown",
    "VYT16MouseDown",
    "BufetMouseDown",
    "PosilovnaMouseDown",
    "VelkaTEVMouseDown",
    "SkolnikMouseDown",
    "KastlikAMouseDown",
    "SpeedButton1Click",
    "SpeedButton2Click",
    "SpeedButton3Click",
    "SpeedButton4Click",
    "SpeedButton5Click",
    "SpeedButton6Click",
    "SpeedButton7Click",
    "SpeedButton8Click",
    "SpeedButton9Click",
    "SpeedButton10Click",
    "SpeedButton11Click",
    "SpeedButton12Click",
    "SpeedButton13Click",
    "SpeedButton14Click",
    "NabojeClick",
    "PenizeClick",
    "BulkaClick",
    "ZapalovacClick",
    "MicClick",
    "TridniceClick",
    "PuskaClick",
    "BystaClick",
    "OlejClick",
};

}  // namespace

std::string_view nameOf(Handler h) { return kNames[static_cast<int>(h)]; }

std::optional<Handler> handlerNamed(std::string_view name) {
  // Starts at 1, so "None" is not found and gives nullopt like an unknown name.
  for (int i = 1; i < static_cast<int>(Handler::Count); ++i)
    if (name == kNames[i]) return static_cast<Handler>(i);
  return std::nullopt;
}

}  // namespace kravalon
