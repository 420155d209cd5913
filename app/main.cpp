// quillory: the reference. Reads its options, points the content store at the content
// folder, and runs the shell's start and the message loop on the desktop window or, when
// headless, on a script.

#include <cstdio>
#include <string>
#include <vector>

#include "nav/catalogue.h"
#include "nav/topic_dispatch.h"
#include "nav/tree_window.h"
#include "platform/automation.h"
#include "platform/program.h"
#include "platform/script_source.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/start_up.h"
#include "store/content_store.h"

namespace {

constexpr const char* Usage =
    "usage: quillory [--scale N] [--content DIR] [--single-instance] [--topic N]\n"
    "       quillory --headless [--content DIR] [--topic N] --script FILE   (FILE \"-\": standard input)\n";

// The program's part of the automation dump: the title strip, the topic and its window.
std::string DumpState() {
  const std::string topicWindow =
      platform::IsWindow(shell::TopicWindow) ? platform::JsonString(platform::ClassName(shell::TopicWindow)) : "null";
  return "\"title\":" + platform::JsonString(shell::TitleText) + ",\"topic\":" + std::to_string(shell::CurrentTopic) +
         ",\"topicWindow\":" + topicWindow;
}

// Closing the desktop window is the Exit command; before the main window exists it ends
// the program at once.
void RequestExit() {
  if (platform::IsWindow(shell::MainWindow)) {
    platform::SendMessage(shell::MainWindow, platform::msg::Command, platform::PackCommand(shell::command::Exit, 0));
  } else {
    platform::PostQuitMessage(0);
  }
}

// The start-up, then the topic of --topic once the disclaimer has been answered: its
// catalogue title, then topic dispatch.
void StartUp(std::optional<int> topic) {
  shell::StartUp();
  if (!topic || platform::QuitRequested() || !platform::IsWindow(shell::MainWindow)) return;
  nav::LoadTopicTitle(*topic);
  nav::OpenTopic(*topic);
}

// `open N` of a script: a tap on the topic in the tree, possible once the main window shows.
bool OpenFromScript(int topic) {
  if (!platform::IsWindowVisible(shell::MainWindow)) return false;
  nav::OpenTopicFromTree(topic);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<platform::ProgramOptions> options =
      platform::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "quillory: %s\n%s", error.c_str(), Usage);
    return 2;
  }
  if (options->content) store::SetContentFolder(*options->content);
  platform::SetDumpStateHook(DumpState);
  platform::SetCloseRequestHook(RequestExit);
  platform::SetOpenTopicHook(OpenFromScript);
  shell::SetNavigationPaneMaker(nav::CreateOrShowTreePane);
  return platform::RunProgram(*options, [topic = options->topic] { StartUp(topic); });
}
