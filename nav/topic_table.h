#pragma once
// The fixed map from a topic number to what the topic is: a page, a selector, a composed
// page, a flowchart, an image or one of the tools, with the arguments and the shell state
// each needs. The content databases supply only texts; the topic and record numbers here
// are bound to them.

#include <span>
#include <string_view>

namespace nav {

// What a topic opens; one routing operation each (topic_routes.h).
enum class Target {
  Page,                      // topic page of record `first` of "ZUD2.pdb"
  Composed,                  // page composed from the topic's records
  Selector,                  // records first..last of the topic database
  Flowchart,                 // flowchart dialog template `first`
  Image,                     // image viewer on the file `name`
  DoseCalculator,            // "Calc1" with calculator kind `mode`
  RecordList,                // "StreetForm"
  TableWindow,               // table window of class `name`, records first..last, `reference`
  ScoreWindow,               // "ComboHtml" with score mode `mode`
  AirwaySizing,              // "EndoTracheal" with records `first` and `last`
  PeakFlow,                  // "Peak"
  RespiratoryScore,          // "PulmoHtml" with score mode `mode`
  RespiratoryPage,           // "PulFillerForm" with record `first`
  LaboratoryWindow,          // laboratory window of class `name` with mode `mode`
  EmpiricAntimicrobialList,  // "AntiMicrobialList", the navigation pane hidden first
  OralAntimicrobialList,     // "CalcList" with mode `mode`
};

struct TopicEntry {
  int topic = 0;
  Target target = Target::Page;
  int first = 0;
  int last = 0;
  int mode = 0;
  bool firstEntryAtOnce = false;  // a selector shows its first entry as it opens
  std::u16string_view title{};      // set as TitleText; empty keeps the catalogue title
  bool titleConverted = false;    // the title passes once through ConvertTitleMarkup
  std::u16string_view caption{};    // set as SelectorCaption when not empty
  bool zud3 = false;              // switches the topic database to "ZUD3.pdb"
  bool placeholder = false;       // sets SelectorPlaceholder
  std::u16string_view name{};       // a window class or an image file
  std::u16string_view reference{};  // the literature reference of a table window
};

// Every entry, in topic order.
std::span<const TopicEntry> TopicTable();

// The entry of a topic; nothing for a folder or an unused number.
const TopicEntry* FindTopicEntry(int topic);

}  // namespace nav
