// quillory: the reference. Until the window system exists it checks its content folder.

#include <cstdio>
#include <string>
#include <vector>

#include "content/check.h"
#include "store/content_store.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--content" && i + 1 < args.size()) {
      store::SetContentFolder(args[++i]);
    } else {
      std::fprintf(stderr, "usage: quillory [--content DIR]\n");
      return 2;
    }
  }
  const std::string folder = store::ContentFolder();
  std::printf("Content folder: %s\n", folder.c_str());
  const content::CheckReport report = content::CheckContentFolder(folder);
  for (const std::string& problem : report.problems) std::printf("  %s\n", problem.c_str());
  std::printf("%zu content problems.\n", report.problems.size());
  std::printf("The reference window comes with the window system; this build checks the content only.\n");
  return 0;
}
