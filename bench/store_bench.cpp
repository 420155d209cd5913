// FetchRecord over a 2,000-record file with one open handle.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/pdb_file.h"
#include "store/content_store.h"

namespace {

constexpr int kRecords = 2000;

std::string MakeFile() {
  content::PdbFile file;
  for (int k = 1; k <= kRecords; ++k) {
    std::vector<std::uint8_t> bytes(4 + 120 + (k * 37) % 400, static_cast<std::uint8_t>('a' + k % 26));
    bytes[4 + 60] = 0;
    bytes.back() = 0;
    file.records.push_back({0, static_cast<std::uint32_t>(k), std::move(bytes)});
  }
  const std::string path = (std::filesystem::temp_directory_path() / "qz-bench-2000.pdb").string();
  const auto bytes = content::EncodePdb(file);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path;
}

void BM_FetchRecord(benchmark::State& state) {
  static const std::string path = MakeFile();
  auto db = store::OpenDatabase(path);
  std::int64_t bytes = 0;
  int k = 0;
  for (auto _ : state) {
    k = k % kRecords + 1;
    auto record = store::FetchRecord(*db, k);
    bytes += static_cast<std::int64_t>(record->size());
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_FetchRecord);

}  // namespace
