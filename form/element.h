// Every named element of the main window, in the order the stored layout
// builds them: a depth-first walk of the element tree with each container's
// children in their stored order. So a container's children follow it as one
// contiguous run, and a later sibling lies above an earlier one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kravalon {

// clang-format off
enum class El : std::uint8_t {
  Okno,
    Texty,
    Veci,
      Penize, Naboje, Bulka, Zapalovac, Mic, Tridnice, Puska, Bysta, Olej,
    Plocha,
      Panel1,
        Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
        Label10, Label11, Label12, Label13, Hrubomil, JduDoToho,
      Panel2,  Kabinet,
      Panel3,  Videoucebna,
      Panel4,  Myslivna,
      Panel5,  Elektro,
      Panel6,  Rucni,
      Panel7,  MalaTEV,
      Panel9,  Reditelna,
      Panel10, Cad,
      Panel11, Laborky,
      Panel12, A2,
      Panel13, VYT16,
      Panel14, Bufet,
      Panel15, Posilovna,
      Panel16, VelkaTEV,
      Panel17, Skolnik,
      Panel18, KastlikA, KastlikB,
      Panel8,  Sklep,
      Ending,
        Ohen, Label14, Label15, Label16, Label17, Label18, Label19, Label20,
        Label21, Label22, Label23, Label24,
      PlanA,
        Image1, Place9, NaPlanB, Place10, Place11, Place12, Place13, Place14,
        Place15, Place16, Place17, Place18,
      PlanB,
        Image2, Place2, Place4, Place3, Place6, Place5, Place7, Place8, NaPlanA,
    Menu,
      NewGame, HowTo,
    Nabidka,
      SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
      SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11,
      SpeedButton12, SpeedButton13, SpeedButton14, SpeedButton6,
    OHre,
      Label25, Label26, Label27, Label28, Label29, Label30, Label31, Label32,
      Label33, Label34, Label35, Label36, Label37, Label38, Label39, Label40,
      Label45, OKi,
    VAROVANI,
      UPO, Label41, Label42, Label43, Label44, Button1,
      CheckBox1, CheckBox2, CheckBox3, CheckBox4,
    Desetiny,
  Count
};
// clang-format on

inline constexpr int kElementCount = static_cast<int>(El::Count);

constexpr int index(El e) { return static_cast<int>(e); }

// The item strip's buttons stand together in the enum, in the strip's order;
// whatever lists the items goes by this range (the layout checks it, and the
// same for the questions below).
inline constexpr El kFirstItem = El::Penize;
inline constexpr El kLastItem = El::Olej;
inline constexpr std::size_t kItemCount = index(kLastItem) - index(kFirstItem) + 1;
constexpr bool isItem(El e) { return index(e) >= index(kFirstItem) && index(e) <= index(kLastItem); }
// Where an item stands in the strip, from 0.
constexpr std::size_t itemIndex(El e) { return static_cast<std::size_t>(index(e) - index(kFirstItem)); }
// The question panel's buttons likewise, in the panel's stored order.
inline constexpr El kFirstQuestion = El::SpeedButton1;
inline constexpr El kLastQuestion = El::SpeedButton6;
inline constexpr std::size_t kQuestionCount = index(kLastQuestion) - index(kFirstQuestion) + 1;
constexpr bool isQuestion(El e) {
  return index(e) >= index(kFirstQuestion) && index(e) <= index(kLastQuestion);
}

// The element's name as the layout spells it ("Panel12", "SpeedButton3").
std::string_view nameOf(El e);
std::optional<El> elementNamed(std::string_view name);

}  // namespace kravalon
