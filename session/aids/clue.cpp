/*
 * Words the next step towards the ending as a sentence for the player. clueFor asks wayFrom for
 * the situation, the goal and the next move; outside play a fixed phrase answers, during play
 * whereTo words the goal and exactly adds the next move when asked. Both choose a phrase by the
 * kind of move and by whether a person is at the place, then fill its gaps with words in the
 * game's language.
 */
#include "session/aids/clue.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "form/layout.h"
#include "game/script/texts.h"
#include "game/world/places.h"
#include "graph/guide.h"
#include "session/aids/texts.h"
#include "session/draw/inflater.h"
#include "session/draw/embed.h"

KRAVALON_EMBED(kravalon_distances, KRAVALON_DISTANCES_FILE)

namespace kravalon {
namespace {

namespace ct = aid_text;

// Views only: the words behind them must live until fill has built its string. A gap left unset is
// filled with nothing.
struct Gaps {
  std::string_view in, to, plan, where, gen, dat, ins, item, question, button, label;
};

// Fills the {gaps} of a phrase.
std::string fill(std::string_view phrase, const Gaps& g) {
  const ct::Gap named[] = {
      {"in", g.in},     {"to", g.to},   {"plan", g.plan}, {"where", g.where},
      {"gen", g.gen},   {"dat", g.dat}, {"ins", g.ins},   {"item", g.item},
      {"question", g.question},         {"button", g.button}, {"label", g.label}};
  return ct::fillGaps(phrase, named);
}

// Which third of its plan a hot-spot stands in, across and down.
std::size_t thirdOfPlan(El spot) {
  // The spot's centre decides. With a plan 300 wide, a spot at x 190 and 40 wide has its centre at
  // 210, and 210 * 3 / 300 gives column 2. No plan offset is subtracted, so the spot's rect has to
  // be relative to its plan.
  const Rect r = def(spot).rect, plan = def(def(spot).parent).rect;
  int col = std::min(2, (r.x + r.w / 2) * 3 / plan.w);
  int row = std::min(2, (r.y + r.h / 2) * 3 / plan.h);
  // Counts row by row from 0 at the top left to 8 at the bottom right; the whereOnPlan phrases
  // must keep that order.
  return static_cast<std::size_t>(row * 3 + col);
}

// Where on its plan a hot-spot stands, when no other hot-spot of the plan
// shares its third: elsewhere the words would point at several doors.
std::optional<std::string_view> whereOnPlan(const ct::CluePhrases& p, El spot) {
  const El plan = def(spot).parent;
  for (const ElementDef& d : kLayout)
    if (d.id != spot && d.parent == plan && d.click != Handler::None &&
        thirdOfPlan(d.id) == thirdOfPlan(spot))
      return std::nullopt;
  return p.whereOnPlan[thirdOfPlan(spot)];
}

// Things one uses rather than hands to somebody.
bool isTool(El e) { return e == El::Olej || e == El::Zapalovac; }

Lang langOf(const TOkno& g) { return g.okno.lang(); }
const ct::CluePhrases& phrasesOf(const TOkno& g) { return ct::aidTexts(langOf(g)).phrases; }
std::string_view captionOf(const TOkno& g, El e) { return text(langOf(g), captionText(e)); }

// Gaps without words for the place or a person there stay empty. Callers take a non-empty gen to
// mean that somebody is present, so a person's genitive must never be blank.
Gaps gapsAt(std::int32_t place, const TOkno& g) {
  Gaps gaps;
  if (auto p = ct::placeWords(langOf(g), place)) {
    gaps.in = p->in;
    gaps.to = p->to;
    gaps.plan = p->onPlan;
  }
  if (auto who = ct::personAt(langOf(g), place, g.stav[Flag::BulkaSnedena])) {
    gaps.gen = who->genitive;
    gaps.dat = who->dative;
    gaps.ins = who->instrumental;
  }
  return gaps;
}

// Where to go, or whom to see there.
std::string whereTo(const Way& w, const TOkno& g) {
  const auto& p = phrasesOf(g);
  const Move& goal = *w.goal;
  Gaps gaps = gapsAt(w.goalPlace, g);
  const bool someone = !gaps.gen.empty();
  if (goal.kind == Move::Kind::Skip || goal.kind == Move::Kind::Wait) return fill(p.listen, gaps);
  if (goal.kind == Move::Kind::Click && goal.element == El::JduDoToho) return fill(p.intro, gaps);
  // A goal elsewhere yields just the place or person to go to; what to do there is worded once the
  // player has arrived.
  if (w.goalPlace != g.stav.Misto) return fill(someone ? p.goToPerson : p.goTo, gaps);
  if (goal.kind == Move::Kind::Press) return fill(p.lookHere, gaps);
  if (isItem(goal.element))
    return fill(isTool(goal.element) || !someone ? p.useHere : p.giveHere, gaps);
  return fill(someone ? p.askPersonHere : p.askHere, gaps);
}

// The next action itself.
std::string exactly(const Move& m, const TOkno& g) {
  const auto& p = phrasesOf(g);
  // Taken from the place the player stands in, not from the goal's as in whereTo, since the next
  // move is made here.
  Gaps gaps = gapsAt(g.stav.Misto, g);
  const bool someone = !gaps.gen.empty();
  switch (m.kind) {
    case Move::Kind::Skip:
    case Move::Kind::Wait: return fill(p.listen, gaps);
    case Move::Kind::NewGame: return {};
    case Move::Kind::Press:
      // A press without the left button is worded as leaving for the plan; with it, the right
      // button chooses between the phrases for both buttons and for one.
      if (!m.buttons.ssLeft) return fill(p.leaveToPlan, gaps);
      return fill(m.buttons.ssRight ? p.pressBothExact : p.pressExact, gaps);
    case Move::Kind::Click: break;
  }
  const El e = m.element;
  if (e == El::JduDoToho) {
    gaps.button = captionOf(g, e);
    return fill(p.introExact, gaps);
  }
  if (e == El::NaPlanA || e == El::NaPlanB) {
    // Replaces the current plan's words from gapsAt with those of the plan being crossed to.
    gaps.plan = ct::placeWords(langOf(g), e == El::NaPlanA ? kPlanA : kPlanB)->onPlan;
    return fill(p.toOtherPlan, gaps);
  }
  if (codeOfHotSpot(e)) {
    // Named as the outlines write it on the plan.
    gaps.label = *ct::planLabel(langOf(g), e);
    const auto where = whereOnPlan(p, e);
    gaps.where = where.value_or("");
    return fill(where ? p.clickLabelAt : p.clickLabel, gaps);
  }
  if (isItem(e)) {
    gaps.item = ct::itemWords(langOf(g), e);
    return fill(isTool(e) || !someone ? p.useExact : p.giveExact, gaps);
  }
  gaps.question = captionOf(g, e);
  return fill(someone ? p.askPersonExact : p.askExact, gaps);
}

std::string withButton(const TOkno& g, std::string_view phrase, El button) {
  Gaps gaps;
  gaps.button = captionOf(g, button);
  return fill(phrase, gaps);
}

}  // namespace

// The built-in table, stored deflated: inflated whole on the first clue, an
// empty table (no clues from it) if the bytes are damaged.
const DistanceTable& storedDistances() {
  // Both statics are set up once, on the first call, and destroyed in reverse order, so the bytes
  // outlive the table built from them.
  static const std::vector<std::uint8_t> bytes =
      inflated({kravalon_distances, kravalon_distances_end});
  static const DistanceTable table(bytes);
  return table;
}

Clue clueFor(const TOkno& g, bool exact, bool boxUp, const DistanceTable& distances) {
  const auto& p = phrasesOf(g);
  // Answered before wayFrom is called, so no move is offered while the question waits.
  if (boxUp) return {.text = std::string(p.box), .next = std::nullopt, .answerBoxFirst = true};
  const Way w = wayFrom(g, distances);
  Clue h;
  // Set ahead of the switch so that the early returns carry the move too.
  h.next = w.next;
  using S = Way::Situation;
  switch (w.situation) {
    case S::Notice:
      h.text = w.next->element == El::Button1 ? withButton(g, p.continueNotice, El::Button1)
                                              : std::string(p.notice);
      return h;
    case S::AboutPage: h.text = withButton(g, p.aboutPage, El::OKi); return h;
    case S::NoGame: h.text = withButton(g, p.noGame, El::NewGame); return h;
    case S::Ending: h.text = withButton(g, p.ending, El::NewGame); return h;
    case S::Lost: h.text = std::string(p.lost); return h;
    case S::Playing: break;
  }
  h.text = whereTo(w, g);
  if (exact) {
    std::string then = exactly(*w.next, g);
    // A Skip or Wait that is both goal and next move in the same place gives the listen phrase
    // twice; the comparison keeps it to one.
    if (then != h.text) h.text += " " + then;
  }
  return h;
}

}  // namespace kravalon
