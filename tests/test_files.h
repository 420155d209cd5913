#pragma once
// Small helpers for tests that need files: a private temporary folder and raw content files.

#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace testing_files {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qz-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  // A moved folder is removed by its new owner only.
  TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// What a shell command printed on standard output, and its exit code (-1 when it did not exit).
struct CommandOutput {
  int exitCode = -1;
  std::string out;
};

inline CommandOutput RunCommand(const std::string& command) {
  CommandOutput result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteFile(const std::string& path, const std::string& text) {
  WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A container file of `size` bytes whose header claims `count` records and whose record
// list holds `offsets` (as many entries as given). Bytes not set are `fill`.
inline std::vector<std::uint8_t> RawPdb(std::uint16_t count, const std::vector<std::uint32_t>& offsets,
                                        std::size_t size, std::uint8_t fill = 0) {
  std::vector<std::uint8_t> bytes(std::max<std::size_t>(size, 78 + 8 * offsets.size()), fill);
  bytes[76] = static_cast<std::uint8_t>(count >> 8);
  bytes[77] = static_cast<std::uint8_t>(count);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    for (int b = 0; b < 4; ++b) bytes[78 + 8 * i + b] = static_cast<std::uint8_t>(offsets[i] >> (24 - 8 * b));
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace testing_files
