#include "engine/model/DateFields.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormData.h"

namespace ledger {

namespace {

constexpr std::string_view kWords[] = {"year", "month", "day"};
constexpr std::string_view kCapitalWords[] = {"Year", "Month", "Day"};
constexpr std::int16_t kPartTypes[] = {kYear, kMonth, kDay};

bool small(char c) { return c >= 'a' && c <= 'z'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Whether a part's word ending at `end` stands apart there, past the digits
// of a row number that may follow it: at the name's end or before "_".
bool endsApart(std::string_view n, std::size_t end) {
  while (end < n.size() && digit(n[end])) ++end;
  return end == n.size() || n[end] == '_';
}

// A whole number of digits alone; -1 for any other text.
long long digitsValue(std::string_view text) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), digit)) return -1;
  long long v = 0;
  for (char c : text) v = v * 10 + (c - '0');
  return v;
}

bool plainTextBox(const FieldData& f) { return f.fieldType == kText && f.fieldSubType == kGeneralText; }

// A box's part as a whole number, 0 when it is not known (empty, or a text
// that reads as no part).
int partNumber(const FieldData& box, int part, std::string_view text) {
  if (text.empty()) return 0;
  if (box.fieldType != kText) return static_cast<int>(std::lround(leadingNumberOf(text)));
  return datePartRefusal(part, text).empty() ? static_cast<int>(digitsValue(text)) : 0;
}

}  // namespace

DatePartName datePartName(std::string_view n) {
  DatePartName found;
  std::size_t foundAt = 0, foundSize = 0;
  for (int part = 0; part < 3; ++part) {
    for (const std::string_view word : {kWords[part], kCapitalWords[part]}) {
      const bool capital = word[0] >= 'A' && word[0] <= 'Z';
      for (std::size_t at = n.find(word); at != std::string_view::npos; at = n.find(word, at + 1)) {
        const bool startsApart = capital ? at > 0 && small(n[at - 1]) : at == 0 || n[at - 1] == '_';
        if (!startsApart || !endsApart(n, at + word.size())) continue;
        if (found.part < 0 || at > foundAt) {
          found.part = part;
          foundAt = at;
          foundSize = word.size();
        }
      }
    }
  }
  if (found.part >= 0)
    found.stem = std::string(n.substr(0, foundAt)) + "#" + std::string(n.substr(foundAt + foundSize));
  return found;
}

bool typedDatePart(const FieldData& f) {
  return f.fieldType == kYear || f.fieldType == kYear2 || f.fieldType == kMonth || f.fieldType == kDay;
}

DateBoxes dateBoxesOf(const FieldData& f) {
  DateBoxes boxes;
  const bool typed = f.fieldType == kYear || f.fieldType == kMonth || f.fieldType == kDay;
  if (!f.parent || (!typed && !plainTextBox(f))) return boxes;
  const std::string_view name = f.fieldName;
  const DatePartName own = datePartName(name);
  if (own.part < 0 || (typed && kPartTypes[own.part] != f.fieldType)) return boxes;
  // The other parts' names: the stem with their words, written as the
  // field's own word is (small or capital).
  const std::size_t at = own.stem.find('#');
  const bool capital = name[at] >= 'A' && name[at] <= 'Z';
  boxes.box[own.part] = &f;
  for (int o = 0; o < 3; ++o) {
    if (o == own.part) continue;
    const std::string sibling =
        own.stem.substr(0, at) + std::string(capital ? kCapitalWords[o] : kWords[o]) + own.stem.substr(at + 1);
    const FieldData* box = f.parent->field(sibling);
    if (box && (box->fieldType == kPartTypes[o] || plainTextBox(*box))) boxes.box[o] = box;
  }
  // A text box is a date's only beside another of its parts.
  if (!typed && boxes.count() < 2) return DateBoxes{};
  return boxes;
}

bool isDateText(const FieldData& f) { return f.fieldType == kText && f.fieldSubType == kDateText; }

std::string datePartRefusal(int part, std::string_view text) {
  static constexpr const char* kNotNumber[] = {"Year must be a number.", "Month must be a number.",
                                               "Day must be a number."};
  static constexpr const char* kOutOfRange[] = {"Not a valid year.", "Not a valid month.", "Not a valid day."};
  static constexpr long long kLow[] = {1000, 1, 1}, kHigh[] = {9999, 12, 31};
  if (part < 0 || part > 2 || text.empty()) return {};
  const long long v = digitsValue(text);
  if (v < 0) return kNotNumber[part];
  if (v < kLow[part] || v > kHigh[part]) return kOutOfRange[part];
  return {};
}

std::string noSuchDayMessage(int year, int month, int day) {
  const std::string reason = missingDayReason(year, month, day);
  if (reason.empty()) return {};
  return "There is no " + dateWords(year, month, day) + ": " + reason + ".";
}

std::optional<Date> readDateText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // yyyy, a separator, one or two digits, the same separator, one or two.
  auto number = [&](std::size_t least, std::size_t most) -> long long {
    std::size_t n = 0;
    while (n < text.size() && n < most && digit(text[n])) ++n;
    if (n < least) return -1;
    const long long v = digitsValue(text.substr(0, n));
    text.remove_prefix(n);
    return v;
  };
  const long long year = number(4, 4);
  if (year < 0 || text.empty() || (text.front() != '-' && text.front() != '/')) return std::nullopt;
  const char separator = text.front();
  text.remove_prefix(1);
  const long long month = number(1, 2);
  if (month < 0 || text.empty() || text.front() != separator) return std::nullopt;
  text.remove_prefix(1);
  const long long day = number(1, 2);
  if (day < 0 || !text.empty()) return std::nullopt;
  if (!isDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day))) return std::nullopt;
  return DateSerial(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

std::string dateTextRefusal(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (t.empty() || readDateText(t)) return {};
  // Read as "yyyy-mm-dd" with any month and day, it may name a day that
  // does not exist (2019-02-30, 2019-13-01): say what is wrong with it.
  const char separator = t.size() > 4 ? t[4] : '\0';
  if (separator == '-' || separator == '/') {
    const std::size_t second = t.find(separator, 5);
    if (second != std::string_view::npos) {
      const long long year = digitsValue(t.substr(0, 4));
      const std::string_view m = t.substr(5, second - 5), d = t.substr(second + 1);
      const long long month = m.size() <= 2 ? digitsValue(m) : -1;
      const long long day = d.size() <= 2 ? digitsValue(d) : -1;
      if (year >= 0 && month >= 1 && day >= 1) {
        const std::string missing =
            noSuchDayMessage(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
        if (!missing.empty()) return missing;
      }
    }
  }
  return "\"" + std::string(t) + "\" can't be read as a date: enter it as yyyy-mm-dd, for example " +
         std::to_string(currTaxYear) + "-11-15.";
}

std::string dateBoxesRefusal(const DateBoxes& boxes, const FieldData* entered, std::string_view entry) {
  int parts[3] = {0, 0, 0};
  for (int p = 0; p < 3; ++p) {
    const FieldData* box = boxes.box[p];
    if (!box) continue;
    const std::string_view text = box == entered ? entry : std::string_view(box->value());
    // At entry only the box entered answers for its own text: a box a file
    // filled with what is no part of a date is the review's to name.
    if ((entered == nullptr || box == entered) && !text.empty()) {
      std::string own;
      if (box->fieldType == kText) {
        own = datePartRefusal(p, text);
      } else if (entered == nullptr) {
        // A typed box holds a number; 0 is one not given.
        const long n = std::lround(leadingNumberOf(text));
        if (n != 0) own = datePartRefusal(p, std::to_string(n));
      }
      if (!own.empty()) return own;
    }
    parts[p] = partNumber(*box, p, text);
  }
  if (!boxes.box[2]) return {};  // a year and a month name no day
  if (!boxes.box[0]) parts[0] = currTaxYear;
  return noSuchDayMessage(parts[0], parts[1], parts[2]);
}

std::string dateWording(std::string_view text, bool severalBoxes) {
  for (const std::string_view part : kWords) {
    for (const std::string_view mark : {": ", ", "}) {
      const std::string tail = std::string(mark) + std::string(part);
      if (text.size() > tail.size() && text.substr(text.size() - tail.size()) == tail)
        return std::string(text.substr(0, text.size() - tail.size()));
    }
  }
  if (severalBoxes) {
    for (const std::string_view head : {"Year of ", "Month of ", "Day of "})
      if (text.substr(0, head.size()) == head) return "Date of " + std::string(text.substr(head.size()));
  }
  return std::string(text);
}

}  // namespace ledger
