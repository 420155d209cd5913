#pragma once
// Checks a content folder against everything the program reads from it.

#include <string>
#include <vector>

namespace content {

struct CheckReport {
  // One line per problem, database by database, then the other files.
  std::vector<std::string> problems;
};

CheckReport CheckContentFolder(const std::string& folder);

}  // namespace content
