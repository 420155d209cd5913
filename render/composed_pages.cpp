#include "render/composed_pages.h"

namespace render {
namespace {

using Records = std::span<const std::optional<RecordTexts>>;

constexpr std::u16string_view kFirstTopicDatabase = u"ZUD2.pdb";
constexpr std::u16string_view kSecondTopicDatabase = u"ZUD3.pdb";

constexpr std::string_view kMaskOpeningFirst = "<b>LMA Mask Size&nbsp;=&nbsp;";
constexpr std::string_view kMaskOpeningLater = "<b>LMA Mask Size&nbsp; =&nbsp; ";
constexpr std::string_view kFindingsReference = "Reference: Pediatrics 1988; 82: 31";
constexpr std::string_view kFeverComments =
    "Coments:<BR><m> Overall 13% died, esp. older, ~2 amount, fever, transfusion.<BR><BR><b>Reference:</b><BR>"
    "Pediatrics 1997; 100: 37.";
constexpr std::string_view kTraumaReference = " Reference: Acad Emerg Med 2002; 9: 488";
constexpr std::string_view kPneumoniaComments =
    "<BR><BR> Comments:<BR> <m> NPV = Negative Predictive Value<BR> <m> One study found a ~2 RR in only 10%  "
    "with pneumonia.<BR> <m> Only 45% had resp. distress, rales, ~2 RR or ~3breath sounds ~4 age 5.<BR><BR>"
    "<b>References:</b><BR>Arch Pediatr Adolesc Med 1995;149:283.; Pediatr Emerg Care 2001;17:240.";
constexpr std::string_view kAsthmaReferences =
    "<BR><BR><b>References:</b><BR>Pediatr Pulmonol 2000; 29: 46. & NIH/NHLBI. Publication # 97-4051, 1997; # "
    "02-5075, 2002";
constexpr std::string_view kAsthmaNote =
    "<BR><BR>Note: The presence of any feature is sufficient to place in higher category.";

const std::string& Text(const RecordTexts& record, std::size_t i) {
  static const std::string empty;
  return i < record.size() ? record[i] : empty;
}

// "<m>" + text + "<BR>" for each of the texts first to last.
std::string Bullets(const RecordTexts& record, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t i = first; i <= last; ++i) out.append("<m>").append(Text(record, i)).append("<BR>");
  return out;
}

// A heading text t0 over bullets of t1 to t`count`.
std::string HeadedBullets(const RecordTexts& record, std::size_t count) {
  return Text(record, 0) + "<BR>" + Bullets(record, 1, count);
}

// Record texts close a subscript with a second "<ss>"; the first such slip is mended.
std::string CloseSecondSubscript(std::string page) {
  constexpr std::string_view kSubscript = "<ss>";
  const std::size_t first = page.find(kSubscript);
  if (first == std::string::npos) return page;
  const std::size_t second = page.find(kSubscript, first + kSubscript.size());
  if (second != std::string::npos) page.replace(second, kSubscript.size(), "</ss>");
  return page;
}

std::string BulletList(Records records) {
  std::string page;
  for (const auto& record : records) {
    if (record) page += Bullets(*record, 0, 0);
  }
  return CloseSecondSubscript(page);
}

std::string FindingsList(Records records) {
  std::string page;
  for (const auto& record : records) {
    if (record) page += Text(*record, 0) + "&nbsp;&nbsp;" + Text(*record, 1);
  }
  return page.append(kFindingsReference);
}

std::string MaskSizes(Records records) {
  std::string page;
  for (const auto& record : records) {
    if (!record) continue;
    page.append(page.empty() ? kMaskOpeningFirst : kMaskOpeningLater);
    page += Text(*record, 0) + "</b><BR>" + "Patient Weight:&nbsp;" + Text(*record, 1) + "<BR>" +
            "Internal Diameter:&nbsp;" + Text(*record, 2) + " &nbsp;mm<BR>" + "Cuff Volume:&nbsp;" +
            Text(*record, 3) + " &nbsp;ml<BR><BR>";
  }
  return page;
}

// Topics 179 and 180: an introduction (two lines) and a record of four bullets.
std::string IntroductionAndBullets(Records records) {
  std::string page;
  if (!records.empty() && records[0]) page += Text(*records[0], 0) + "<BR>" + Text(*records[0], 1) + "<BR><BR>";
  if (records.size() > 1 && records[1]) page += HeadedBullets(*records[1], 4);
  return page;
}

// Topics 194 (texts 3 to 9 as bullets) and 198 (texts 1 and 2 run together).
std::string SingleRecord(Records records, std::string (*build)(const RecordTexts&)) {
  return !records.empty() && records[0] ? build(*records[0]) : std::string();
}

std::string FeverOutcomes(Records records) {
  constexpr std::size_t kBulletsPerRecord[] = {3, 10, 5};
  std::string page;
  for (std::size_t i = 0; i < records.size() && i < std::size(kBulletsPerRecord); ++i) {
    if (records[i]) page += HeadedBullets(*records[i], kBulletsPerRecord[i]) + "<BR>";
  }
  return page.append(kFeverComments);
}

std::string FourBulletRecords(Records records) {
  std::string page;
  for (const auto& record : records) {
    if (record) page += Bullets(*record, 0, 3);
  }
  return page;
}

// One bullet per record, t0 and t1 run together; the reference follows the first item.
std::string TraumaFindings(Records records) {
  std::string page;
  for (const auto& record : records) {
    if (!record) continue;
    const bool first = page.empty();
    page += "<m>" + Text(*record, 0) + Text(*record, 1);
    if (first) page.append(kTraumaReference);
    page += "<BR>";
  }
  return page;
}

std::string PneumoniaPage(const RecordTexts& t) {
  return "<m>Respiratory rate (Breaths/min) = " + Text(t, 1) + "<BR>" + "<m>Sensitivity = " + Text(t, 2) + "<BR>" +
         "<m>NPV = " + Text(t, 3) + "<BR>" + std::string(kPneumoniaComments);
}

std::string AsthmaCategories(const RecordTexts& t) {
  return "<m>" + Text(t, 1) + "<BR><m>" + Text(t, 2) + std::string(kAsthmaNote) + std::string(kAsthmaReferences);
}

// Topics 184 and 195: bullets for the texts present (a single blank means absent); in
// topic 195 the second text is a plain line.
std::string AsthmaFindings(int topic, const RecordTexts& t) {
  const auto present = [](const std::string& text) { return text != " "; };
  std::string page = Bullets(t, 1, 1);
  if (present(Text(t, 2))) page += (topic == 184 ? "<m>" : "") + Text(t, 2) + "<BR>";
  if (present(Text(t, 3))) page += Bullets(t, 3, 3);
  if (present(Text(t, 4))) page += Bullets(t, 4, 4);
  if (present(Text(t, 5)) && !Text(t, 5).empty()) page += Bullets(t, 5, 5);
  if (topic == 184) page.append(kAsthmaReferences);
  return page;
}

std::vector<int> RecordRange(int first, int last) {
  std::vector<int> records;
  for (int k = first; k <= last; ++k) records.push_back(k);
  return records;
}

}  // namespace

std::optional<ComposedSource> ComposedSourceOf(int topic) {
  switch (topic) {
    case 60: return ComposedSource{kFirstTopicDatabase, 1, RecordRange(305, 309)};
    case 61: return ComposedSource{kFirstTopicDatabase, 1, RecordRange(310, 317)};
    case 123: return ComposedSource{kFirstTopicDatabase, 1, RecordRange(565, 570)};
    case 179: return ComposedSource{kSecondTopicDatabase, 0, {141, 142}};
    case 180: return ComposedSource{kSecondTopicDatabase, 0, {141, 143}};
    case 194: return ComposedSource{kSecondTopicDatabase, 0, {314}};
    case 198: return ComposedSource{kSecondTopicDatabase, 0, {323}};
    case 201: return ComposedSource{kSecondTopicDatabase, 0, {350, 351, 352}};
    case 206: return ComposedSource{kSecondTopicDatabase, 0, {365, 366}};
    case 209:
    case 479: return ComposedSource{kSecondTopicDatabase, 0, RecordRange(386, 390)};
    default: return std::nullopt;
  }
}

std::string ComposeTopicPage(int topic, Records records) {
  switch (topic) {
    case 60: return BulletList(records);
    case 61: return FindingsList(records);
    case 123: return MaskSizes(records);
    case 179:
    case 180: return IntroductionAndBullets(records);
    case 194: return SingleRecord(records, [](const RecordTexts& t) { return Bullets(t, 3, 9); });
    case 198: return SingleRecord(records, [](const RecordTexts& t) { return Text(t, 1) + Text(t, 2); });
    case 201: return FeverOutcomes(records);
    case 206: return FourBulletRecords(records);
    case 209:
    case 479: return TraumaFindings(records);
    default: return {};
  }
}

std::optional<std::string> FormatSelectedRecord(int topic, const RecordTexts& texts) {
  switch (topic) {
    case 183: return AsthmaCategories(texts);
    case 184:
    case 195: return AsthmaFindings(topic, texts);
    case 205: return PneumoniaPage(texts);
    default: return std::nullopt;
  }
}

}  // namespace render
