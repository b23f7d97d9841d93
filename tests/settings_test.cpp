// The settings file: what it reads, what it refuses, and that nothing about
// it ever stops the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/settings_file.h"

namespace kravalon {
namespace {

// Holds the settings text and file to their rules: a text is taken whole or refused whole, back to
// the defaults with a complaint, and what is written reads back the same. The choice of path is
// tested through a made-up environment, without touching the disk. The file tests work in a
// temporary folder and count the lines given to the complain callback, since loading and saving
// report trouble there and carry on. Case is one text with the settings and the verdict expected
// of it.
struct Case {
  const char* text;
  Settings read;
  bool damaged;
};

TEST(SettingsText, ReadsWhatItWritesAndRefusesTheRestWhole) {
  const Settings slowOn{Pace::Slow, true};
  const Case cases[] = {
      {"", {}, false},
      {"pace=slow\nreveal=on\n", slowOn, false},
      {"# note\n\n[kravalon]\r\n  pace = click \r\n; x\n", {Pace::Click, false}, false},
      {"reveal=on", {Pace::Normal, true}, false},
      {"pace=fast\n", {}, true},
      {"reveal=on\npace\n", {}, true},
      {"reveal=yes\n", {}, true},
      {"contrast=on\n", {.contrast = true}, false},
      {"contrast=high\n", {}, true},
      {"speak=on\ncontrast=off\n", {.speak = true}, false},
      {"speak=1\n", {}, true},
      {"volume=3\n", {}, true},
      {"pace=slow\n\x01\xff=\n", {}, true},
  };
  for (const Case& c : cases) {
    // Both halves of the result matter: a refused text must give the defaults as well as a
    // complaint, so "reveal=on" before a bare "pace" leaves reveal off.
    ReadSettings r = readSettings(c.text);
    EXPECT_EQ(r.settings, c.read) << c.text;
    EXPECT_EQ(r.complaint.has_value(), c.damaged) << c.text;
  }
  for (Settings s : {Settings{}, slowOn, Settings{Pace::Click, false}, Settings{.contrast = true},
                     Settings{.speak = true}})
    EXPECT_EQ(readSettings(writeSettings(s)).settings, s);
  EXPECT_EQ(writeSettings(slowOn).find("contrast"), std::string::npos) << "files as they were until it is on";
  EXPECT_EQ(writeSettings(slowOn).find("speak"), std::string::npos) << "files as they were until it is on";
  // A line opening with '#' is skipped in the table above, so here it is the length that draws the
  // complaint.
  EXPECT_TRUE(readSettings(std::string(5000, '#')).complaint) << "not ours";
}

TEST(SettingsFile, WhereItIsKept) {
  std::map<std::string, std::string> vars;
  // Gives null for an unset name, as getenv does. The pointer reaches into the map's string, so it
  // holds only until that variable is assigned again.
  auto env = [&](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(settingsPath(env, false), std::nullopt);
  vars["HOME"] = "/home/h";
  EXPECT_EQ(settingsPath(env, false), "/home/h/.config/kravalon/settings.ini");
  // A relative path counts as unset, and the choice falls back to HOME.
  vars["XDG_CONFIG_HOME"] = "relative/is/ignored";
  EXPECT_EQ(settingsPath(env, false), "/home/h/.config/kravalon/settings.ini");
  vars["XDG_CONFIG_HOME"] = "/cfg";
  EXPECT_EQ(settingsPath(env, false), "/cfg/kravalon/settings.ini");
  EXPECT_EQ(settingsPath(env, true), std::nullopt) << "Windows reads APPDATA only";
  vars["APPDATA"] = "/appdata";
  EXPECT_EQ(settingsPath(env, true), std::nullopt) << "no drive, no share: not absolute on Windows";
  // The trailing backslash must not be doubled when the rest is joined on.
  vars["APPDATA"] = "C:\\Users\\h\\AppData\\Roaming\\";
  EXPECT_EQ(settingsPath(env, true), "C:\\Users\\h\\AppData\\Roaming\\Kravalon\\settings.ini");
  vars["APPDATA"] = "\\\\server\\h";
  EXPECT_EQ(settingsPath(env, true), "\\\\server\\h\\Kravalon\\settings.ini");
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder's, so the tests of this fixture don't meet in one
  // folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("kravalon-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path file = dir / "kravalon" / "settings.ini";
  std::vector<std::string> said;
  Complain complain = [this](std::string_view line) { said.emplace_back(line); };

  void TearDown() override {
    // The error_code forms don't throw, so a folder that was never made or can't be removed
    // doesn't fail the test.
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir, ec);
  }
};

TEST_F(SettingsFileTest, KeptAndReadBack) {
  EXPECT_EQ(loadSettings(file.string(), complain), Settings{});
  ASSERT_EQ(said.size(), 1u) << "no file yet: one line";
  // Nothing has made the folders yet, so saving has to create them; success adds no line.
  saveSettings(file.string(), {Pace::Click, true}, complain);
  EXPECT_EQ(said.size(), 1u);
  EXPECT_EQ(loadSettings(file.string(), complain), (Settings{Pace::Click, true}));
  EXPECT_EQ(said.size(), 1u);
}

TEST_F(SettingsFileTest, DamagedUnreadableOrUnwritableCostsOneLineEach) {
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the text is on disk before it is
  // loaded.
  std::ofstream(file) << "pace=slow\nrubbish\n";
  EXPECT_EQ(loadSettings(file.string(), complain), Settings{});
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("damaged (line 2"), std::string::npos) << said[0];

  std::filesystem::remove(file);
  std::filesystem::create_directory(file);  // a folder where the file should be
  EXPECT_EQ(loadSettings(file.string(), complain), Settings{});
  saveSettings(file.string(), {Pace::Slow, false}, complain);
  ASSERT_EQ(said.size(), 3u);
  EXPECT_NE(said[1].find("cannot read"), std::string::npos) << said[1];
  EXPECT_NE(said[2].find("cannot keep"), std::string::npos) << said[2];
  EXPECT_EQ(loadSettings(std::nullopt, complain), Settings{});
  EXPECT_EQ(said.size(), 4u);
}

}  // namespace
}  // namespace kravalon
