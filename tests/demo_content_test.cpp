// The demonstration content as the program ships with it (beside the executables): it
// passes the content check, and every page topic of the dispatch table opens a written
// page under a catalogue title.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "nav/topic_table.h"
#include "program_run.h"

namespace {

using namespace testing_program;

const std::string DemoFolder = std::filesystem::path(QZ_QUILLORY).parent_path().string();

TEST(DemoContent, PassesTheContentCheck) {
  const testing_files::CommandOutput check =
      testing_files::RunCommand(std::string(QZ_CONTENT_TOOL) + " check '" + DemoFolder + "'");
  EXPECT_EQ(check.exitCode, 0) << check.out;
}

TEST(DemoContent, EveryPageTopicOpensAWrittenPage) {
  std::string script = "press 1002\npress 1002\n";
  std::vector<int> topics;
  for (const nav::TopicEntry& e : nav::TopicTable()) {
    if (e.target != nav::Target::Page && e.target != nav::Target::Composed) continue;
    topics.push_back(e.topic);
    script += "open " + std::to_string(e.topic) + "\ndump\nkey left\n";
  }
  const testing_files::CommandOutput output = testing_files::RunCommand(
      std::string(QZ_QUILLORY) + " --headless --content '" + DemoFolder + "' --script - <<'EOF'\n" + script + "EOF\n");
  std::vector<std::string> dumps;
  std::istringstream lines(output.out);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_FALSE(line.starts_with("message ") || line.starts_with("error ")) << line;
    if (line.starts_with("dump ")) dumps.push_back(line.substr(5));
  }
  ASSERT_EQ(dumps.size(), topics.size());
  for (std::size_t i = 0; i < topics.size(); ++i) {
    const std::string& dump = dumps[i];
    SCOPED_TRACE("topic " + std::to_string(topics[i]));
    EXPECT_FALSE(dump.starts_with(R"({"title":"Quillory ZUD 4th Edition")"));
    EXPECT_HAS(dump, R"("topicWindow":"FillerForm")");
    const std::size_t html = dump.find(R"("html":"<html><body>)");
    ASSERT_NE(html, std::string::npos);
    EXPECT_GT(dump.find(R"(</body></html>")", html) - html, 300u) << "a short page";
    EXPECT_EQ(dump.find("not written yet"), std::string::npos);
  }
}

}  // namespace
