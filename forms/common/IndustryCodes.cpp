/*
 * Loads the farm program code lists and postal tables from text files and answers lookups on them.
 * IndustryCodeReader does the loading: linesOf splits a file into words, and the read methods turn
 * those into codes, masks and flags, checking each file against its own count. The result is whole
 * or empty, since the first damage stops the reading and leaves only its message. The lookups then
 * go through each list's index, which joins all places of a code into one entry. One shared table,
 * held by table(), is filled by readIndustryCodes or by the first call of industry_code.
 */
#include "forms/common/IndustryCodes.h"

#include <charconv>
#include <memory>
#include <optional>

#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "platform/Files.h"

namespace ledger {

namespace {

// No list file comes near this; a larger one is not ours.
constexpr std::size_t kMaxListFile = 1 << 20;

// Holds the shared table, null until readIndustryCodes or industry_code fills it. Being local to
// the function, it is built on the first call and does not depend on the order in which other
// statics are set up.
std::unique_ptr<Industry_code>& table() {
  static std::unique_ptr<Industry_code> t;
  return t;
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Takes one to nine digits and nothing else, so no sign or blank gets through and the value fits a
// long even where that has 32 bits. Nothing is returned for the empty text.
std::optional<long> numberOf(std::string_view s) {
  long v = 0;
  if (!allDigits(s) || s.size() > 9) return std::nullopt;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A run of codes "a", "a-b", "a-b even" or "a-b odd": the ends as written
// and which of the codes between them it takes.
struct Range {
  // Views into the line the range was read from, kept beside the numbers because their width
  // matters: "002" and "2" are the same number but different codes.
  std::string_view first, last;
  long from = 0, to = 0;
  int parity = -1;  // -1 every code, 0 the even ones, 1 the odd ones
  // A code of another width is refused before its number is looked at: "002-010" takes "005" but
  // not "5". With parity 1 it would take "005" and refuse "004".
  bool takes(std::string_view code) const {
    if (code.size() != first.size()) return false;
    const std::optional<long> v = numberOf(code);
    return v && *v >= from && *v <= to && (parity < 0 || *v % 2 == parity);
  }
};

// One line of a file, its number, and the words on it.
struct Line {
  int number = 0;
  std::vector<std::string_view> words;
};

}  // namespace

// Reads the files of one folder into a table; the first damage stops it.
class IndustryCodeReader {
 public:
  explicit IndustryCodeReader(std::string folder) : folder_(std::move(folder)) {}

  // The code lists must come first, because the mask and perishable files are checked against the
  // codes and write into the index built from them. Each step runs only while ok holds, so damage_
  // keeps the message of the first failure. On failure a fresh table is returned, so no half-read
  // list can answer a lookup.
  Industry_code read() {
    Industry_code t;
    bool ok = true;
    for (int n = 1; ok && n <= 11; ++n) ok = readCodes(t.lists_[n - 1], "list" + std::to_string(n) + ".txt");
    ok = ok && readMasks(t.lists_[8], 9, "list9-masks.txt", "Count mismatch: industry_code[8] = %1 province_bits[0] = %2");
    ok = ok && readMasks(t.lists_[9], 10, "list10-masks.txt", "Ubound mismatch: industry_code[9] = %1 province_bits[1] = %2");
    ok = ok && readPerishable(t.lists_[8]);
    ok = ok && readPostal(t);
    if (!ok) {
      Industry_code empty;
      empty.damage_ = damage_;
      return empty;
    }
    t.readable_ = true;
    return t;
  }

 private:
  // The lines after the count, and the count; false when the file cannot be
  // read or has no count.
  bool linesOf(const std::string& name, std::vector<Line>& lines, std::size_t& count) {
    file_ = name;
    lines.clear();
    std::string bytes;
    if (readRegularFile(folder_ + "/" + name, kMaxListFile, bytes) != FileRefusal::None)
      return fail(0, "the file is missing or can't be read");
    // The words of each line are views into text_, so lines are good only until the next call of
    // linesOf replaces it. Whatever must outlive the file is copied into strings.
    text_ = std::move(bytes);
    bool counted = false;
    int number = 0;
    std::string_view rest = text_;
    while (!rest.empty()) {
      ++number;
      const std::size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      // The comment is cut before trimming, so a line holding only a comment becomes empty and is
      // passed over. It still counts in number, which keeps the line numbers in messages true to
      // the file.
      if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
      line = trim(line);
      if (line.empty()) continue;
      Line l{number, {}};
      for (std::size_t at = 0; at < line.size();) {
        const std::size_t space = line.find_first_of(" \t", at);
        const std::string_view word = line.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        if (!word.empty()) l.words.push_back(word);
        at = space == std::string_view::npos ? line.size() : space + 1;
      }
      if (!counted) {
        const std::optional<long> n = l.words.size() == 2 && l.words[0] == "count" ? numberOf(l.words[1]) : std::nullopt;
        if (!n) return fail(number, "the file must begin with its count (\"count\" and a number)");
        count = static_cast<std::size_t>(*n);
        // A wrong count shows only after all entries are read, so the line is remembered here for
        // countFail and the mismatch message.
        countLine_ = number;
        counted = true;
        continue;
      }
      lines.push_back(std::move(l));
    }
    if (!counted) return fail(number, "the file must begin with its count (\"count\" and a number)");
    return true;
  }

  bool range(const Line& l, std::string_view word, Range& r) {
    const std::size_t dash = word.find('-');
    r.first = word.substr(0, dash);
    // A word without a dash is a range of one code, with both ends the same. Only the first dash
    // splits, so "1-2-3" leaves "2-3" as the last end, which numberOf refuses.
    r.last = dash == std::string_view::npos ? word : word.substr(dash + 1);
    const std::optional<long> from = numberOf(r.first), to = numberOf(r.last);
    if (!from || !to) return fail(l.number, "\"" + std::string(word) + "\" is not a code or a range of codes");
    if (r.first.size() != r.last.size())
      return fail(l.number, "the ends of the range \"" + std::string(word) + "\" have different widths");
    if (*from > *to) return fail(l.number, "the range \"" + std::string(word) + "\" ends before it begins");
    r.from = *from;
    r.to = *to;
    return true;
  }

  // A code list's entry: its codes in order.
  bool codesOf(const Line& l, std::vector<std::string>& out) {
    const std::string_view word = l.words[0];
    // The empty code is written as two quotation marks, since a blank line would be skipped. It
    // adds one code and so counts as one.
    if (l.words.size() == 1 && word == "\"\"") {
      out.emplace_back();
      return true;
    }
    const bool step = l.words.size() == 2 && (l.words[1] == "even" || l.words[1] == "odd");
    if (l.words.size() > 2 || (l.words.size() == 2 && !step))
      return fail(l.number, "\"" + joined(l) + "\" is not a code or a range of codes");
    Range r;
    if (!range(l, word, r)) return false;
    if (step) {
      r.parity = l.words[1] == "odd" ? 1 : 0;
      // Both ends must have the parity named, so that steps of two from the first end land exactly
      // on the last.
      if (r.from % 2 != r.parity || r.to % 2 != r.parity)
        return fail(l.number, "the ends of \"" + joined(l) + "\" are not both " + std::string(l.words[1]));
    }
    for (long v = r.from; v <= r.to; v += r.parity < 0 ? 1 : 2) {
      std::string code = std::to_string(v);
      // The number has lost its leading zeros, so they are put back to the width of the first end:
      // "008-012 even" gives "008", "010" and "012".
      if (code.size() < r.first.size()) code.insert(0, r.first.size() - code.size(), '0');
      out.push_back(std::move(code));
    }
    return true;
  }

  bool readCodes(Industry_code::List& list, const std::string& name) {
    std::vector<Line> lines;
    std::size_t count = 0;
    if (!linesOf(name, lines, count)) return false;
    list.codes.reserve(count);
    for (const Line& l : lines)
      if (!codesOf(l, list.codes)) return false;
    if (list.codes.size() != count) return countFail(count, list.codes.size());
    list.index.reserve(list.codes.size());
    // A code that stands twice in the list gets one index entry, while codes keeps both places.
    // The entry starts with no mask bits and not perishable; the later files fill these in.
    for (const std::string& c : list.codes) list.index.try_emplace(c);
    return true;
  }

  // A mask file: each line names the next codes of its list and their mask.
  bool readMasks(Industry_code::List& list, int number, const std::string& name, const std::string& mismatch) {
    std::vector<Line> lines;
    std::size_t count = 0;
    if (!linesOf(name, lines, count)) return false;
    std::vector<std::uint8_t> masks;
    for (const Line& l : lines) {
      const std::optional<long> mask = l.words.size() == 2 ? numberOf(l.words[1]) : std::nullopt;
      if (!mask || *mask > 63)
        return fail(l.number, "\"" + joined(l) + "\" is not a code or a range with its mask (0 to 63)");
      Range r;
      if (!range(l, l.words[0], r)) return false;
      // Past this check a next code exists, so the message for a line that matches nothing can
      // safely name it.
      if (masks.size() == list.codes.size())
        return fail(l.number, "list " + std::to_string(number) + " has no code left for \"" + joined(l) + "\"");
      const std::size_t before = masks.size();
      // Places are filled in list order, and the line takes codes until one falls outside its
      // range. With the list "002", "004", "007", the line "002-005 32" gives mask 32 to the first
      // two and leaves "007" for the next line.
      while (masks.size() < list.codes.size() && r.takes(list.codes[masks.size()]))
        masks.push_back(static_cast<std::uint8_t>(*mask));
      if (masks.size() == before)
        return fail(l.number, "\"" + std::string(l.words[0]) + "\" is not the next code of list " +
                                  std::to_string(number) + " (" + list.codes[masks.size()] + ")");
    }
    if (masks.size() != count) return countFail(count, masks.size());
    if (count != list.codes.size()) {
      std::string text = mismatch;
      text.replace(text.find("%1"), 2, std::to_string(list.codes.size()));
      text.replace(text.find("%2"), 2, std::to_string(count));
      return fail(countLine_, text);
    }
    list.masks = std::move(masks);
    // A code standing at several places gathers the bits of all of them: masks 32 and 1 become 33,
    // so a lookup with either bit finds it.
    for (std::size_t i = 0; i < list.codes.size(); ++i) list.index[list.codes[i]].masks |= list.masks[i];
    return true;
  }

  bool readPerishable(Industry_code::List& list) {
    std::vector<Line> lines;
    std::size_t count = 0;
    if (!linesOf("list9-perishable.txt", lines, count)) return false;
    std::size_t given = 0;
    for (const Line& l : lines) {
      std::vector<std::string> codes;
      if (!codesOf(l, codes)) return false;
      for (const std::string& c : codes) {
        auto found = list.index.find(c);
        if (found == list.index.end()) return fail(l.number, "\"" + c + "\" is not a code of list 9");
        found->second.perishable = true;
        // Counts codes as the file gives them, so a repeated code counts again although its flag
        // is already set.
        ++given;
      }
    }
    return given == count || countFail(count, given);
  }

  bool readPostal(Industry_code& t) {
    std::vector<Line> lines;
    std::size_t count = 0;
    if (!linesOf("postal.txt", lines, count)) return false;
    for (const Line& l : lines) {
      if (l.words.size() != 2 || l.words[0].size() != 1 || !upperLetter(l.words[0][0]) || !province(l.words[1]))
        return fail(l.number, "\"" + joined(l) + "\" is not a first letter and its province or territory");
      // A repeated letter keeps the province of its first row, yet both rows count towards the
      // file's count.
      t.letters_.try_emplace(l.words[0][0], l.words[1]);
    }
    if (lines.size() != count) return countFail(count, lines.size());
    if (!linesOf("postal-north.txt", lines, count)) return false;
    for (const Line& l : lines) {
      const std::string_view p = l.words.empty() ? std::string_view() : l.words[0];
      if (l.words.size() != 2 || p.size() != 3 || !upperLetter(p[0]) || !province(l.words[1]))
        return fail(l.number, "\"" + joined(l) + "\" is not the start of a postal code and its territory");
      t.north_.try_emplace(std::string(p), l.words[1]);
    }
    return lines.size() == count || countFail(count, lines.size());
  }

  static bool upperLetter(char c) { return c >= 'A' && c <= 'Z'; }
  static bool province(std::string_view p) { return p.size() == 2 && upperLetter(p[0]) && upperLetter(p[1]); }

  static std::string joined(const Line& l) {
    std::string s;
    for (std::string_view w : l.words) s += (s.empty() ? "" : " ") + std::string(w);
    return s;
  }

  bool countFail(std::size_t count, std::size_t given) {
    return fail(countLine_, "the count is " + std::to_string(count) + " but the file gives " + std::to_string(given));
  }

  bool fail(int line, const std::string& what) {
    damage_ = "The farm program code lists could not be read: \"" + file_ + "\"" +
              (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + what +
              ". The program codes of T1273 and T1274 can't be checked until the program is installed again.";
    return false;
  }

  std::string folder_, file_, text_, damage_;
  int countLine_ = 0;
};

const Industry_code::List* Industry_code::list(int number) const {
  return number >= 1 && number <= kLists ? &lists_[number - 1] : nullptr;
}

bool Industry_code::code_found(int number, std::string_view code) const {
  const List* l = list(number);
  return l && l->index.find(std::string(code)) != l->index.end();
}

bool Industry_code::province_bit_found(int number, int maskList, std::string_view code, int mask) const {
  // Passing this test also means that number is 9 or 10, so list() below cannot return null.
  if (maskList < 1 || maskList > 2 || number != kMaskedLists[maskList - 1]) return false;
  const List* l = list(number);
  auto found = l->index.find(std::string(code));
  return found != l->index.end() && (found->second.masks & mask) != 0;
}

bool Industry_code::perishable_found(int number, std::string_view code) const {
  if (number != kPerishableList) return false;
  const List* l = list(number);
  auto found = l->index.find(std::string(code));
  return found != l->index.end() && found->second.perishable;
}

std::string Industry_code::province_from_postal_code(std::string_view postal) const {
  if (postal.empty()) return {};
  std::string start(postal.substr(0, 3));
  for (char& c : start)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // A first letter of the north is settled by its first three characters.
  bool north = false;
  // The map has no fixed order, so the loop notes a shared first letter and goes on, since the
  // exact prefix may come later. If "X0A" were listed and "X9Z" not, "x9z" would give "" without
  // trying the single letters.
  for (const auto& [prefix, province] : north_) {
    if (prefix == start) return province;
    north = north || prefix[0] == start[0];
  }
  if (north) return {};
  auto found = letters_.find(start[0]);
  return found == letters_.end() ? std::string() : found->second;
}

bool Industry_code::postal_code_province_found(std::string_view postal, std::string_view province) const {
  return province_from_postal_code(postal) == province;
}

const std::vector<std::string>& Industry_code::codes(int number) const {
  // The reference returned for a number outside 1 to 20 must outlive the call, hence a static
  // empty list.
  static const std::vector<std::string> none;
  const List* l = list(number);
  return l ? l->codes : none;
}

int Industry_code::maskAt(int maskList, std::size_t place) const {
  if (maskList < 1 || maskList > 2) return 0;
  const List& l = lists_[kMaskedLists[maskList - 1] - 1];
  return place < l.masks.size() ? l.masks[place] : 0;
}

Industry_code Industry_code::read(const std::string& folder) { return IndustryCodeReader(folder).read(); }

void readIndustryCodes(const std::string& configDir) {
  auto t = std::make_unique<Industry_code>(Industry_code::read(configDir + "/Forms/CAIS"));
  if (!t->readable()) {
    logLine(t->damage());
    MsgBox(t->damage());
  }
  // A damaged table is stored as well, so industry_code finds one in place and does not read the
  // files again.
  table() = std::move(t);
}

const Industry_code& industry_code() {
  // Reads only when nothing is stored yet. The reference returned holds until readIndustryCodes
  // puts another table in its place.
  if (!table()) table() = std::make_unique<Industry_code>(Industry_code::read(FormFrame::resourceFolder() + "/Forms/CAIS"));
  return *table();
}

}  // namespace ledger
