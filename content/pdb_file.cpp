#include "content/pdb_file.h"

#include "store/content_store.h"

namespace content {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

}  // namespace

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v >> 16));
  Put16(out, static_cast<std::uint16_t>(v));
}

std::vector<std::uint8_t> EncodePdb(const PdbFile& file) {
  const PdbHeader& h = file.header;
  std::vector<std::uint8_t> out(h.name.begin(), h.name.end());
  Put16(out, h.attributes);
  Put16(out, h.version);
  for (std::uint32_t v : {h.created, h.modified, h.backedUp, h.modificationNumber, h.appInfo, h.sortInfo,
                          h.type, h.creator, h.uniqueIdSeed, h.nextRecordList}) {
    PutBigEndian32(out, v);
  }
  Put16(out, static_cast<std::uint16_t>(file.records.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(store::HeaderSize + store::RecordEntrySize * file.records.size() +
                                                    file.gap.size());
  for (const PdbRecord& record : file.records) {
    PutBigEndian32(out, offset);
    out.push_back(record.attributes);
    out.push_back(static_cast<std::uint8_t>(record.uniqueId >> 16));
    Put16(out, static_cast<std::uint16_t>(record.uniqueId));
    offset += static_cast<std::uint32_t>(record.bytes.size());
  }
  out.insert(out.end(), file.gap.begin(), file.gap.end());
  for (const PdbRecord& record : file.records) {
    const std::size_t start = out.size();
    out.insert(out.end(), record.bytes.begin(), record.bytes.end());
    store::DescrambleRecord(std::span(out).subspan(start));
  }
  return out;
}

std::optional<PdbFile> DecodePdb(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < store::HeaderSize) {
    error = "file is shorter than its 78-byte header";
    return std::nullopt;
  }
  const std::uint8_t* p = bytes.data();
  PdbFile file;
  std::copy(p, p + 32, file.header.name.begin());
  PdbHeader& h = file.header;
  h.attributes = store::ReadBigEndian16(p + 32);
  h.version = store::ReadBigEndian16(p + 34);
  std::uint32_t* fields[] = {&h.created, &h.modified, &h.backedUp, &h.modificationNumber, &h.appInfo,
                             &h.sortInfo, &h.type, &h.creator, &h.uniqueIdSeed, &h.nextRecordList};
  for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = store::ReadBigEndian32(p + 36 + 4 * i);
  const std::size_t n = store::ReadBigEndian16(p + 76);
  const std::size_t listEnd = store::HeaderSize + store::RecordEntrySize * n;
  if (listEnd > bytes.size()) {
    error = "file is too short for its record list of " + std::to_string(n) + " records";
    return std::nullopt;
  }
  std::vector<std::size_t> offsets(n + 1, bytes.size());
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint8_t* entry = p + store::HeaderSize + store::RecordEntrySize * k;
    offsets[k] = store::ReadBigEndian32(entry);
    const std::size_t previous = k == 0 ? listEnd : offsets[k - 1];
    if (offsets[k] < previous || offsets[k] > bytes.size()) {
      error = "record " + std::to_string(k + 1) + " has offset " + std::to_string(offsets[k]) +
              (offsets[k] > bytes.size() ? ", past the end of the file"
                                         : (k == 0 ? ", inside the header or record list" : ", before the record ahead of it"));
      return std::nullopt;
    }
    PdbRecord record;
    record.attributes = entry[4];
    record.uniqueId = (static_cast<std::uint32_t>(entry[5]) << 16) | store::ReadBigEndian16(entry + 6);
    file.records.push_back(std::move(record));
  }
  file.gap.assign(p + listEnd, p + offsets[0]);
  for (std::size_t k = 0; k < n; ++k) {
    file.records[k].bytes.assign(p + offsets[k], p + offsets[k + 1]);
    store::DescrambleRecord(file.records[k].bytes);
  }
  return file;
}

}  // namespace content
