// The program as its users meet it: quillory run headless on small content folders made
// here, driven by a script through the automation interface, its printed lines checked.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using namespace testing_program;
using testing_files::TempFolder;
using testing_files::ReadFile;
using testing_files::WriteFile;

constexpr const char* CannotOpen = R"({"caption":"","text":"Could not open file."})";

TEST(ShellStartUp, EachMissingDatabaseIsReportedAndTheProgramEndsWithoutAWindow) {
  const ContentFolder content("1", {"ZUD5.pdb", "ZUD7.pdb"});
  const ProgramRun run = RunQuillory(content, "press 1002\ndump\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::string missing = R"(message {"caption":"Error","text":"Database could not be found"})";
  EXPECT_EQ(run.lines, (std::vector<std::string>{missing, missing, "exit 0"}));
}

TEST(ShellStartUp, DatabaseNamesAreFoundWithoutRegardToCase) {
  const ContentFolder content("2", {"ZUD2.pdb"});
  WriteFile(content / "zud2.PDB", content::EncodePdb(content::PdbFile{}));
  const ProgramRun run = RunQuillory(content, "press 1002\ndump\n");
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_TRUE(Visible(run.dumps[0], "KWIN"));
}

TEST(ShellStartUp, WithTwoInTheFileEnterProductShowsTheMainWindowAtOnce) {
  const ContentFolder content("2");
  const ProgramRun run = RunQuillory(content, "dump\npress 1002\ndump\n");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_TRUE(Visible(run.dumps[0], "Dialog"));
  EXPECT_FALSE(Visible(run.dumps[0], "KWIN"));
  EXPECT_HAS(run.dumps[0], R"({"class":"Dialog","id":0,"text":"Quillory ZUD",)");
  EXPECT_TRUE(Visible(run.dumps[0], "button", 1002));
  const std::string& browsing = run.dumps[1];
  EXPECT_EQ(WindowEntry(browsing, "KWIN"),
            R"({"class":"KWIN","id":0,"text":"Quillory ZUD","x":0,"y":26,"w":240,"h":294,"visible":true})");
  EXPECT_TRUE(browsing.starts_with(R"({"title":"Quillory ZUD 4th Edition","topic":0,"topicWindow":null,)"));
  EXPECT_EQ(WindowsOfClass(browsing, "Dialog") + WindowsOfClass(browsing, "Splash2"), 0);
  EXPECT_TRUE(Visible(browsing, "Tree"));
  // The keys reach the tree at once.
  EXPECT_HAS(browsing, R"("focus":{"class":"SysTreeView32","id":1111})");
  EXPECT_EQ(ReadFile(content / Preference), "2");
}

TEST(ShellStartUp, TheDisclaimerChoiceIsWrittenToThePreferenceFile) {
  const ContentFolder content("1");
  // "Agree": the file keeps "1". The boxes act as one choice, so "Agree" after the other
  // one leaves only "Agree" checked.
  ProgramRun run = RunQuillory(content, "press 1002\ndump\nkey down\ndump\npress 1009\npress 1008\npress 1002\ndump\n");
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_TRUE(Visible(run.dumps[0], "Splash2"));
  EXPECT_FALSE(Visible(run.dumps[0], "KWIN"));
  EXPECT_FALSE(Visible(run.dumps[0], "static", 1029));  // the picture made way
  EXPECT_HAS(run.dumps[0], R"({"class":"Splash2","id":0,"text":"Quillory ZUD","x":0,"y":25,)");
  EXPECT_HAS(run.dumps[1], R"("focus":{"class":"edit","id":1006})");  // the arrow scrolled the text
  EXPECT_TRUE(Visible(run.dumps[2], "KWIN"));
  EXPECT_EQ(WindowsOfClass(run.dumps[2], "Splash2"), 0);
  EXPECT_EQ(ReadFile(content / Preference), "1");

  // "Agree && Don't Show Again" writes "2", and the next start skips the disclaimer.
  run = RunQuillory(content, "press 1002\npress 1009\npress 1002\ndump\n");
  EXPECT_TRUE(run.messages.empty());
  EXPECT_EQ(ReadFile(content / Preference), "2");
  EXPECT_FALSE(std::filesystem::exists(content / "DisprefZud.001.tmp"));
  run = RunQuillory(content, "press 1002\ndump\n");
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_TRUE(Visible(run.dumps[0], "KWIN"));
}

TEST(ShellStartUp, ExitEndsTheProgramWithoutTouchingTheFile) {
  const ContentFolder content("1");
  struct stat before {};
  ASSERT_EQ(stat((content / Preference).c_str(), &before), 0);
  const ProgramRun run = RunQuillory(content, "press 1002\npress 1010\npress 1002\ndump\n");
  EXPECT_EQ(run.lines, (std::vector<std::string>{"exit 0"}));
  struct stat after {};
  ASSERT_EQ(stat((content / Preference).c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadFile(content / Preference), "1");
}

TEST(ShellStartUp, AMissingPreferenceFileIsReportedAndTheDisclaimerShown) {
  const ContentFolder content(std::nullopt);
  const ProgramRun run = RunQuillory(content, "press 1002\ndump\npress 1009\npress 1002\ndump\n");
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(run.lines[0], std::string("message ") + CannotOpen);
  EXPECT_TRUE(Visible(run.dumps[0], "Splash2"));
  // Storing the choice fails the same way, and the program goes on.
  EXPECT_EQ(run.messages, (std::vector<std::string>{CannotOpen, CannotOpen}));
  EXPECT_TRUE(Visible(run.dumps[1], "KWIN"));
  EXPECT_FALSE(std::filesystem::exists(content / Preference));
}

TEST(ShellMainWindow, HomeWithNothingOpenLeavesTheDefaultTitleAndToolbar) {
  const ContentFolder content("2");
  const ProgramRun run = RunQuillory(content, "press 1002\npress 5001\ndump\n");
  ASSERT_EQ(run.dumps.size(), 1u);
  const std::string& dump = run.dumps[0];
  EXPECT_TRUE(dump.starts_with(R"({"title":"Quillory ZUD 4th Edition","topic":0,"topicWindow":null,)"));
  EXPECT_HAS(dump, R"("toolbar":[{"command":5000,"state":"hidden"},{"command":5001,"state":"enabled"},)"
                   R"({"command":5003,"state":"enabled"},{"command":5004,"state":"enabled"},)"
                   R"({"command":5020,"state":"enabled"}])");
}

TEST(ShellMainWindow, TheExitButtonEndsTheProgram) {
  const ContentFolder content("2");
  const ProgramRun run = RunQuillory(content, "press 1002\npress 5003\ndump\n");
  EXPECT_EQ(run.lines, (std::vector<std::string>{"exit 0"}));
}

TEST(ShellDescription, TheTabsShowTheLegendTheAboutWindowAndTheHelpNote) {
  const ContentFolder content("2");
  const std::string about = "tap 120 36\n";  // the tabs lie at the dialog's top, below the shell bar
  const std::string help = "tap 200 36\n";
  const std::string icons = "tap 40 36\n";
  const ProgramRun run =
      RunQuillory(content, "press 1002\npress 5004\ndump\n" + about + about + "dump\n" + help + "dump\n" + icons +
                               "dump\npress 1004\ndump\n" + "press 5004\n" + about + "press 5021\ndump\n");
  ASSERT_EQ(run.dumps.size(), 6u);
  EXPECT_HAS(run.dumps[0], R"({"class":"Dialog","id":0,"text":"Quillory ZUD",)");
  EXPECT_TRUE(Visible(run.dumps[0], "static", 1021));
  EXPECT_FALSE(Visible(run.dumps[0], "static", 1033));

  EXPECT_EQ(WindowsOfClass(run.dumps[1], "Abt"), 1);  // the second tap showed the same window
  EXPECT_TRUE(Visible(run.dumps[1], "Abt"));
  EXPECT_HAS(run.dumps[1], R"({"class":"Abt","id":0,"text":"Quillory ZUD","x":1,"y":50,)");
  EXPECT_HAS(WindowEntry(run.dumps[1], "edit", 5022), "demonstration content");
  EXPECT_FALSE(Visible(run.dumps[1], "static", 1021));

  EXPECT_FALSE(Visible(run.dumps[2], "Abt"));
  EXPECT_TRUE(Visible(run.dumps[2], "static", 1033));
  EXPECT_HAS(WindowEntry(run.dumps[2], "static", 1033), "assistance with the operation");

  EXPECT_TRUE(Visible(run.dumps[3], "static", 1021));
  EXPECT_FALSE(Visible(run.dumps[3], "static", 1033));

  // "Done", and the about window's own "Done", close the whole dialog.
  for (const int i : {4, 5}) {
    EXPECT_EQ(WindowsOfClass(run.dumps[i], "Dialog") + WindowsOfClass(run.dumps[i], "Abt"), 0) << i;
    EXPECT_TRUE(Visible(run.dumps[i], "KWIN")) << i;
  }
}

}  // namespace
