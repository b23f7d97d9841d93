// The driver's protocol: what each kind of line is answered, the answer a
// modal box holds back, and input commands checked before they act.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "form/layout.h"
#include "tools/driver.h"

namespace kravalon {
namespace {

// The command that put the box up is answered after the command that took
// it down: scripts have always read the answers in that order.
TEST(DriverInput, ABoxOnRequestIsAnsweredByLaterCommands) {
  Driver d;
  // The list leads into a timed exchange in place 7, so that the box goes up while lines are still
  // due. "answer box" must come before the question: without it the driver takes the answer from
  // its queue and no box appears.
  for (const char* c : {"click CheckBox1", "click CheckBox2", "click CheckBox3", "click CheckBox4",
                        "click Button1", "click NewGame", "click JduDoToho", "press Kabinet right",
                        "click Place7", "click SpeedButton1", "answer box"})
    ASSERT_EQ(d.handle(c), R"({"ok":true})") << c;
  EXPECT_EQ(d.handle("click NewGame"), std::nullopt) << "owed until the box is answered";
  EXPECT_NE(d.handle("ui")->find(R"("box":{"text":"Opravdu chceš)"), std::string::npos);
  EXPECT_EQ(d.handle("wait 5000"), R"({"ok":true})");
  EXPECT_EQ(d.handle("click Texty"), R"({"ok":true})");
  EXPECT_NE(d.handle("state")->find(R"("message":55)"), std::string::npos);
  // Escape answers No, so the place stays 7. The string holds two answers, one for the key and one
  // for the click on NewGame, which leaves finish() nothing to hand out.
  EXPECT_EQ(d.handle("key Escape"), "{\"ok\":true}\n{\"ok\":true}");
  EXPECT_EQ(d.game().stav.Misto, 7);
  EXPECT_NE(d.handle("ui")->find(R"("box":null)"), std::string::npos);
  EXPECT_EQ(d.finish(), std::nullopt);
}

// Input can stop in two ways, by a quit command or by simply running out, the nullptr turn here.
// In both the owed answer must come out exactly once: joined to quit's own answer, or from
// finish().
TEST(DriverInput, AnAnswerStillOwedComesOutAtTheEnd) {
  for (const char* last : std::initializer_list<const char*>{"quit", nullptr}) {
    Driver d;
    // Setting the place by hand stands in for a game under way. From a fresh start NewGameClick
    // asks nothing, so no box would go up and no answer would be owed.
    d.game().stav.Misto = 5;
    d.handle("answer box");
    EXPECT_EQ(d.handle("call NewGameClick"), std::nullopt);
    if (last) {
      EXPECT_EQ(d.handle(last), "{\"ok\":true}\n{\"ok\":true}");
      EXPECT_EQ(d.finish(), std::nullopt);
    } else {
      EXPECT_EQ(d.finish(), R"({"ok":true})") << "the input ended with the box up";
    }
  }
}

TEST(DriverInput, TheBoxTakesClicksWhereTheRendererDrawsIt) {
  // The geometry is worked out before the game has put up a box, so this one repeats the
  // question's text and caption. If the wording changes in the game, it has to change here too, or
  // the centre may no longer fall on the real button.
  MessageBoxState box{.up = true,
                      .text = "Opravdu chceš začít novou hru? Zruší se tím předchozí postup!",
                      .caption = "Jsi si jistý?"};
  Rect yes = Renderer().boxGeometry(box).yes;
  std::string a = std::to_string(yes.x + yes.w / 2) + " " + std::to_string(yes.y + yes.h / 2);
  Driver d;
  d.game().stav.Misto = 5;
  d.handle("answer box");
  d.handle("call NewGameClick");
  d.handle("move " + a);
  d.handle("down " + a + " left");
  // Pressing the mouse marks the button but does not answer yet; the answer comes with the release
  // over the same button, which starts the new game in place 1.
  EXPECT_NE(d.handle("ui")->find(R"("pressed":"Ano")"), std::string::npos);
  d.handle("up " + a + " left");
  EXPECT_EQ(d.game().stav.Misto, 1);
}

TEST(DriverInput, QueuedAnswersNeedNoBox) {
  Driver d;
  d.game().stav.Misto = 5;
  // Without "answer box" the question is settled inside the call, so the command gets its answer
  // at once. An empty queue counts as No, and the place stays 5 until a yes is queued.
  EXPECT_EQ(d.handle("call NewGameClick"), R"({"ok":true})");
  EXPECT_EQ(d.game().stav.Misto, 5) << "nothing queued: no";
  d.handle("answer yes");
  EXPECT_EQ(d.handle("call NewGameClick"), R"({"ok":true})");
  EXPECT_EQ(d.game().stav.Misto, 1);
}

TEST(DriverInput, CommandsCheckTheirArguments) {
  Driver d;
  // The numbers must be plain digits within range: "1e3" and "-5" are refused, and so is
  // 999999999999, far above the limit of 86400000 ms. A button word, a missing coordinate and a
  // key the driver does not take fail the same way.
  const char* bad[] = {"move 1 x", "down 1 2 thumb", "up 1", "key F6", "wait -5", "wait 1e3",
                       "wait 999999999999", "answer maybe"};
  for (const char* c : bad) EXPECT_NE(d.handle(c)->find(R"("ok":false)"), std::string::npos) << c;
  for (const char* c : {"move 10 10", "down 10 10 left", "up 10 10 left", "key tab", "key Space",
                        "wait 0", "answer box"})
    EXPECT_EQ(d.handle(c), R"({"ok":true})") << c;
}

// Whatever a line holds, it gets one answer, and the answer is small and
// well-formed: invalid UTF-8 comes back as U+FFFD, an error quotes at most
// 80 characters of the input, a command with the wrong number of words
// says how it is written.
TEST(DriverInput, EveryLineGetsOneWellFormedAnswer) {
  const std::string longName(10000, 'x');
  struct Case {
    std::string line;
    std::string answer;
  };
  const Case cases[] = {
      {"click \xff\xfe\xc3(", R"({"ok":false,"error":"unknown element: \ufffd\ufffd\ufffd("})"},
      {"click \xc3\xa1\xe2\x82", R"({"ok":false,"error":"unknown element: á\ufffd\ufffd"})"},
      {"", R"({"ok":false,"error":"empty command"})"},
      {" \t\r", R"({"ok":false,"error":"empty command"})"},
      {longName, R"({"ok":false,"error":"unknown command: )" + std::string(80, 'x') + R"(..."})"},
      {"click " + longName, R"({"ok":false,"error":"unknown element: )" + std::string(80, 'x') + R"(..."})"},
      {"key", R"({"ok":false,"error":"usage: key Tab|space|Return|Escape"})"},
      {"state now", R"({"ok":false,"error":"usage: state"})"},
      {"wait 1000000000", R"({"ok":false,"error":"not a wait in ms (0 to 86400000): 1000000000"})"},
      {"bogus", R"({"ok":false,"error":"unknown command: bogus"})"},
  };
  for (const Case& c : cases) {
    Driver d;
    // The label is cut to 40 characters because two of the lines are over 10000 long and would
    // flood a failure report.
    EXPECT_EQ(d.handle(c.line), c.answer) << c.line.substr(0, 40);
  }
}

TEST(DriverInput, RenderTakesTheRestOfTheLineAsThePath) {
  const std::string dir = ::testing::TempDir() + "kravalon render test";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/a picture.png";
  Driver d;
  // Both the directory and the file name hold spaces, so a path split into words would miss the
  // file. The blank and carriage return at the end must be dropped, or the file would be written
  // under another name.
  EXPECT_EQ(d.handle("render " + path + " \r"), R"({"ok":true})");
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove_all(dir);
  // rfind with position 0 tests for a prefix. The text after the last colon is the reason for the
  // failure, which the test leaves open.
  EXPECT_EQ(d.handle("render /nonexistent-dir/x.png")->rfind(R"({"ok":false,"error":"cannot write /nonexistent-dir/x.png: )", 0), 0u);
}

TEST(DriverInput, WhereNamesTheRectangleClickAims) {
  Driver d;
  // The centre is rounded down: 0 + 100/2 = 50 and 0 + 25/2 = 12. For Kabinet it is 1 + 318/2 =
  // 160 and 26 + 238/2 = 145, given even though the element is not showing.
  EXPECT_EQ(d.handle("where NewGame"),
            R"({"x":0,"y":0,"w":100,"h":25,"centre":[50,12],"showing":true})");
  EXPECT_EQ(d.handle("where Kabinet"),
            R"({"x":1,"y":26,"w":318,"h":238,"centre":[160,145],"showing":false})");
  EXPECT_EQ(d.handle("where Desetiny"), R"({"ok":false,"error":"unknown element: Desetiny"})");
  EXPECT_EQ(d.handle("where Ano"), R"({"ok":false,"error":"unknown element: Ano"})") << "no box up";
}

// The box's buttons by name, where a finger would press them; and the
// mouse leaving, as a finger lifts, takes the hover and the tooltip along.
TEST(DriverInput, WhereNamesTheBoxButtonsAndLeaveEndsTheHover) {
  Driver d;
  d.game().stav.Misto = 5;
  d.handle("answer box");
  d.handle("call NewGameClick");
  for (const char* button : {"Ne", "Ano"}) {
    auto where = d.handle(std::string("where ") + button);
    ASSERT_TRUE(where && where->find("\"centre\":[") != std::string::npos) << button;
    // Turns the reply's "[x,y]" into the "x y" that the mouse commands read: the text between the
    // brackets is cut out, then its comma becomes a space.
    std::string at = where->substr(where->find('[') + 1);
    at = at.substr(0, at.find(']'));
    at[at.find(',')] = ' ';
    d.handle("move " + at);
    d.handle("down " + at + " left");
    EXPECT_NE(d.handle("ui")->find(std::string(R"("pressed":")") + button), std::string::npos);
    // Moving off before the release cancels the press. The box therefore stays up for the second
    // button, and for the Return below, which answers Yes.
    d.handle("move 0 0");
    d.handle("up 0 0 left");  // off the button: not answered
  }
  d.handle("key Return");
  EXPECT_EQ(d.game().stav.Misto, 1);

  // A second driver, since the first has a game in progress. The point 50 12 is the centre of
  // NewGame, and the wait gives the tooltip time to appear; the two checks before "leave" prove
  // there is something to clear.
  Driver e;
  for (const char* c : {"click CheckBox1", "click CheckBox2", "click CheckBox3", "click CheckBox4",
                        "click Button1", "move 50 12", "wait 1000"})
    e.handle(c);
  EXPECT_NE(e.handle("ui")->find(R"("hovered":"NewGame")"), std::string::npos);
  EXPECT_EQ(e.handle("ui")->find(R"("tooltip":null)"), std::string::npos);
  EXPECT_EQ(e.handle("leave"), R"({"ok":true})");
  EXPECT_NE(e.handle("ui")->find(R"("hovered":null,"pressed":null)"), std::string::npos);
  EXPECT_NE(e.handle("ui")->find(R"("tooltip":null)"), std::string::npos);
}

TEST(Driver, RejectsWhatItDoesNotKnowAndChangesNothing) {
  Driver d;
  const char* bad[] = {"frobnicate",     "click Nowhere",       "press Kabinet sideways",
                       "call Nothing",   "set Misto x",         "set Flagless 1",
                       "set OlejVylit 2", "check Texty 1",      "tick -1",
                       "answer maybe",   "show Desetiny",       "click"};
  // The state answer is kept as text and compared after the whole list, so a refused command that
  // had changed anything reported there would show up.
  const std::string before = *d.handle("state");
  for (const char* c : bad) {
    auto answer = d.handle(c);
    // handle() returns nothing while an answer is owed, so the optional is checked before it is
    // read.
    ASSERT_TRUE(answer) << c;
    EXPECT_EQ(answer->rfind(R"({"ok":false,"error":)", 0), 0u) << c << " -> " << *answer;
  }
  EXPECT_EQ(*d.handle("state"), before);
}

}  // namespace
}  // namespace kravalon
