// What of the window changes while the game runs: which elements are shown,
// the message line's text and colour, the timer's enabled flag and the check
// boxes of the start-up notice. Everything else is the constant layout.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "form/element.h"
#include "form/lang.h"
#include "form/layout.h"

namespace kravalon {

class WindowModel {
 public:
  WindowModel();  // as the stored layout builds the window

  // The element's own flag, whatever its containers.
  bool visible(El e) const { return visible_[index(e)]; }
  // Whether it can be seen at all: it and every container shown.
  bool showing(El e) const;
  void show(El e) { setVisible(e, true); }
  void hide(El e) { setVisible(e, false); }
  void setVisible(El e, bool v);

  const std::string& caption() const { return caption_; }  // of Texty, UTF-8
  Rgb captionColour() const { return captionColour_; }
  void setCaption(std::string_view text);
  void setCaptionColour(Rgb c);

  // The language the window's texts are read in.
  Lang lang() const { return lang_; }
  void setLang(Lang l);

  bool timerEnabled() const { return timerEnabled_; }
  void setTimerEnabled(bool on);

  bool checked(El box) const;
  void setChecked(El box, bool on);

  // Bumped by every change that alters what the window shows, so a front end
  // redraws only when something did change.
  std::uint64_t revision() const { return revision_; }

 private:
  std::bitset<kElementCount> visible_;
  std::bitset<4> checked_;
  std::string caption_;
  Rgb captionColour_ = kWindowText;
  Lang lang_ = Lang::Cs;
  bool timerEnabled_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace kravalon
