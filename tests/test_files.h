#pragma once
// Small helpers for tests that need files: a private temporary folder and raw content files.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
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
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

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
