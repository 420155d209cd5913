#pragma once
// The readable source of a content file: UTF-8, one block per record, typed fields.
//
//   database ZUD2.pdb            which database this is (names the schema to use)
//   records 2258                 the record count (optional; else the last record number)
//   name "ZUD2"                  header fields; all optional, see docs/content-format.md
//   placeholder "Not yet"        skipped records that the program reads get this shape
//   record 452                   a record; numbers rise, skipped numbers are empty records
//     int 0                      a 32-bit integer (decimal, or 0x hex)
//     text "Kawasaki ..."        a NUL-terminated 8-bit text
//       + "continued"            the same field goes on
//     raw 0a0b0c                 bytes kept as they are (hex)
//
// Texts are written in UTF-8 and stored in Windows-1252; `\\`, `\"`, `\n`, `\r`, `\t` and
// `\xHH` (the 8-bit byte HH) are the escapes. Lines starting with "#" are comments.

#include <string>
#include <string_view>
#include <vector>

#include "content/pdb_file.h"

namespace content {

struct SourceError {
  std::string file;
  int line = 0;
  std::string message;
  std::string Describe() const { return file + ":" + std::to_string(line) + ": " + message; }
};

struct ParsedSource {
  std::u16string database;  // from the "database" line
  PdbFile file;
  std::vector<SourceError> errors;
};

ParsedSource ParseSource(std::string_view text, const std::string& fileName);

// The source of a decoded file. `database` names it (its file name); records are split into
// fields by the schema's layout for that database, and kept as raw bytes where the schema
// does not describe them or they do not fit.
std::string WriteSource(const PdbFile& file, std::u16string_view database);

}  // namespace content
