#pragma once
// Pages assembled from several records, or from the fields of one record, joined by fixed
// mark-up. The builders are pure: they take the record texts and return the mark-up that
// the topic page translates and shows.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// The texts of one record in stored order. The leading integer of a "ZUD2.pdb" record is
// not among them, so there the first text is the record's text 1. A text the record lacks
// reads as empty.
using RecordTexts = std::vector<std::string>;

// What a composed topic reads: the database, the translator switch its page is shown with,
// and the records in the order the builder takes them.
struct ComposedSource {
  std::u16string_view database;
  int tildeCodesOff;
  std::vector<int> records;
};

// Nothing for a topic that is not composed.
std::optional<ComposedSource> ComposedSourceOf(int topic);

// The page of a composed topic from the records its ComposedSource names, one entry per
// record in that order; an entry without texts (a record that could not be read) is left
// out of the page. Empty for a topic that is not composed.
std::string ComposeTopicPage(int topic, std::span<const std::optional<RecordTexts>> records);

// The page for a record chosen in the selector of topics 183, 184, 195 and 205, from the
// record's texts t0 … t10; nothing for any other topic (the selector then shows t1).
std::optional<std::string> FormatSelectedRecord(int topic, const RecordTexts& texts);

}  // namespace render
