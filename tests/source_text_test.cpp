#include "content/source_text.h"

#include <gtest/gtest.h>

#include "content/pdb_file.h"

namespace {

using content::DecodePdb;
using content::EncodePdb;
using content::ParseSource;
using content::PdbFile;
using content::WriteSource;

// dump then build: the same bytes again.
void ExpectRoundTrip(const std::vector<std::uint8_t>& bytes, std::u16string_view database) {
  std::string error;
  const auto decoded = DecodePdb(bytes, error);
  ASSERT_TRUE(decoded.has_value()) << error;
  const std::string source = WriteSource(*decoded, database);
  const auto parsed = ParseSource(source, "dumped");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().Describe() << "\n" << source;
  EXPECT_EQ(EncodePdb(parsed.file), bytes) << source;
}

PdbFile UnusualFile() {
  PdbFile file;
  file.header.name = {'Z', 'U', 'D', '2', 0, 0, 7};  // bytes after the NUL: kept as raw
  file.header.attributes = 8;
  file.header.created = 0xC0FFEE00;
  file.header.type = 0x00010203;
  file.gap = {1, 2, 3, 4, 5};
  std::vector<std::uint8_t> allBytes;
  for (int b = 1; b < 256; ++b) allBytes.push_back(static_cast<std::uint8_t>(b));
  allBytes.push_back(0);
  std::vector<std::uint8_t> longText(450, 'w');
  for (std::size_t i = 7; i < longText.size(); i += 9) longText[i] = ' ';
  longText.push_back(0);
  file.records = {
      {0, 1, {0x80, 0, 0, 1, 'a', 0, 'b', 0}},  // a page: integer, two texts
      {0, 2, {}},                               // empty in the middle
      {0x40, 77, {0, 0, 0}},                    // too short for its integer; own attributes
      {0, 4, allBytes},                         // every byte value in a text
      {0, 5, longText},                         // split over several lines
      {0, 6, {0, 0, 0, 9, 'x', 0, 'y'}},        // a trailing text without its NUL
      {0, 7, {}},                               // empty at the end
  };
  return file;
}

TEST(SourceText, DumpThenBuildGivesTheSameBytes) {
  const auto bytes = EncodePdb(UnusualFile());
  ExpectRoundTrip(bytes, u"ZUD2.pdb");     // fields split by the schema's layouts
  ExpectRoundTrip(bytes, u"zud3.pdb");     // texts only, no integers
  ExpectRoundTrip(bytes, u"other.pdb");    // no schema: raw bytes
  ExpectRoundTrip(EncodePdb(PdbFile{}), u"ZUD5.pdb");  // no records at all
}

TEST(SourceText, BuildsTypedFieldsIntoRecordBytes) {
  const auto parsed = ParseSource(
      "# a comment\n"
      "database ZUD2.pdb\n"
      "records 4\n"
      "record 2\n"
      "  int 452\n"
      "  int -1\n"
      "  text \"caf\xC3\xA9 \\\"x\\\"\\r\"\n"
      "    + \"\xE2\x82\xAC\\x81\"\n"
      "  raw 00ff\n"
      "    + 10\n",
      "page.txt");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().Describe();
  ASSERT_EQ(parsed.file.records.size(), 4u);
  EXPECT_TRUE(parsed.file.records[0].bytes.empty());
  EXPECT_EQ(parsed.file.records[1].bytes,
            (std::vector<std::uint8_t>{0, 0, 1, 0xC4, 0xFF, 0xFF, 0xFF, 0xFF, 'c', 'a', 'f', 0xE9, ' ', '"', 'x', '"',
                                       '\r', 0x80, 0x81, 0, 0x00, 0xFF, 0x10}));
  EXPECT_EQ(parsed.file.records[3].uniqueId, 4u);
}

// Skipped records that a reader takes are built in the shape it takes, with the placeholder
// text; a record written empty stays empty, and records no reader takes stay empty.
TEST(SourceText, APlaceholderFillsTheSkippedRecordsThatAreRead) {
  const auto parsed = ParseSource(
      "database ZUD01.pdb\n"
      "placeholder \"Soon\"\n"
      "records 662\n"
      "record 2\n"
      "record 3\n"
      "  int 3\n",
      "catalogue.txt");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().Describe();
  ASSERT_EQ(parsed.file.records.size(), 662u);
  const std::vector<std::uint8_t> first = {0, 0, 0, 1, 'S', 'o', 'o', 'n', 0, '0', 0, 'S', 'o', 'o', 'n', 0, '0', 0};
  EXPECT_EQ(parsed.file.records[0].bytes, first);
  EXPECT_TRUE(parsed.file.records[1].bytes.empty());
  EXPECT_EQ(parsed.file.records[2].bytes, (std::vector<std::uint8_t>{0, 0, 0, 3}));
  EXPECT_EQ(parsed.file.records[659].bytes.size(), first.size());
  EXPECT_TRUE(parsed.file.records[660].bytes.empty());
  EXPECT_TRUE(parsed.file.records[661].bytes.empty());
}

TEST(SourceText, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"database ZUD2.pdb\nrecord 1\n  text \"\xCE\xB1\"\n",
       "t.txt:3: the character at column 9 cannot be stored in Windows-1252 (or is not UTF-8)"},
      {"database ZUD2.pdb\nrecord 2\nrecord 1\n", "t.txt:3: record 1 comes after record 2; record numbers must rise"},
      {"database ZUD2.pdb\nrecord 1\n  + \"x\"\n", "t.txt:3: \"+\" continues nothing: it must follow a text or raw field"},
      {"database ZUD2.pdb\nrecord 1\n  text \"a\\x00b\"\n", "t.txt:3: a text cannot hold a NUL byte; write the bytes as raw"},
      {"database ZUD2.pdb\nrecords 1\nrecord 2\n", "t.txt:4: the record count 1 is below the last record number"},
      {"database ZUD2.pdb\nrecord 1\nname \"x\"\n", "t.txt:3: header line \"name\" after the first record"},
      {"database ZUD2.pdb\nrecord 1\n  int 4294967296\n", "t.txt:3: 4294967296 is outside -2147483648 to 4294967295"},
      {"record 1\n", "t.txt:1: no \"database\" line names the database"},
      {"database ZUD2.pdb\nrecord 1\n  text \"open\n", "t.txt:3: a text must end with a double quote and nothing after it"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseSource(c.source, "t.txt");
    ASSERT_FALSE(parsed.errors.empty()) << c.source;
    EXPECT_EQ(parsed.errors.front().Describe(), c.error);
  }
}

}  // namespace
