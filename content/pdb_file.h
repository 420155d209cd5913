#pragma once
// A whole content file in memory: every header field, every record-list entry, the bytes
// between the record list and the first record, and the records themselves (descrambled).
// Encoding a decoded file gives back the very same bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace content {

struct PdbHeader {
  std::array<std::uint8_t, 32> name{};
  std::uint16_t attributes = 0;
  std::uint16_t version = 0;
  std::uint32_t created = 0;
  std::uint32_t modified = 0;
  std::uint32_t backedUp = 0;
  std::uint32_t modificationNumber = 0;
  std::uint32_t appInfo = 0;
  std::uint32_t sortInfo = 0;
  std::uint32_t type = 0x44415441;     // "DATA"
  std::uint32_t creator = 0x515A5544;  // "QZUD"
  std::uint32_t uniqueIdSeed = 0;
  std::uint32_t nextRecordList = 0;
};

struct PdbRecord {
  std::uint8_t attributes = 0;
  std::uint32_t uniqueId = 0;  // 24 bits
  std::vector<std::uint8_t> bytes;  // descrambled
};

struct PdbFile {
  PdbHeader header;
  std::vector<std::uint8_t> gap = {0, 0};  // between the record list and the first record
  std::vector<PdbRecord> records;
};

// Appends a 32-bit integer in the files' byte order (big-endian).
void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v);

// The file's bytes, records scrambled. Needs at most 65535 records.
std::vector<std::uint8_t> EncodePdb(const PdbFile& file);

// Reads a whole file. Nothing, with `error` set, when the file is shorter than its header
// or record list, or its record offsets leave the file, point into the record list or go
// backwards.
std::optional<PdbFile> DecodePdb(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace content
