/*
 * Turns a line template into HTML table rows and writes them out as numbered page files. run()
 * splits the first page template into head and tail, then feeds each template line to dispatch(),
 * which resolves the line's numbers through three code tables, drops what has nothing to report
 * and appends a row to page_. Headings and page breaks are produced on the way: countLine() prints
 * a title before the first surviving line, and pageTest() writes the full page and starts the
 * next. State lives in one Generator per run, except for condenseFlags(), which table methods set
 * during resolve() and the grid code reads afterwards.
 */
#include "print/core/Condense.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/HtmlText.h"
#include "engine/cascade/Access.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "forms/common/FilingLines.h"
#include "platform/Files.h"
#include "print/core/PrintNames.h"
#include "print/core/PrintText.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace fs = std::filesystem;

// One shared instance: the tables' methods write it and the generator reads it, so it has to be
// cleared before each grid line is resolved.
CondenseFlags& condenseFlags() {
  static CondenseFlags f;
  return f;
}

// Replace a table before generate_condense is called, because Generator takes raw pointers out of
// this object in its constructor.
CondenseTables& condenseTables() {
  static CondenseTables t;
  return t;
}

// Linear search on the exact text, so a suffix such as "_1" counts as part of the number. If a
// number occurs twice, the first row wins.
int getField(const std::string& number, const FilingCodeTable& table) {
  const auto& rows = table.rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].number == number) return static_cast<int>(i);
  return -1;
}

std::string groupedNumber(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double v = std::round(std::fabs(value) * scale) / scale;
  const bool negative = value < 0 && v != 0;
  // "." whatever the desktop's number locale, so that the point is found.
  std::string digits = format("%.*f", decimals, v), frac;
  if (const auto dot = digits.find('.'); dot != std::string::npos) {
    frac = digits.substr(dot);
    digits.erase(dot);
  }
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (negative ? "-" : "") + out + frac;
}

namespace {

// The filing lines of copy 0 of a form of the current return, made into
// rows again only when the copy or its lines changed since the last read.
class ReturnTable : public FilingCodeTable {
 public:
  explicit ReturnTable(std::string form) : form_(std::move(form)) {}

  // The returned vector is refilled in place when the copy or its version changes, so a row
  // reference must not be kept across a later call that may rebuild it. With no copy the table is
  // simply empty.
  const std::vector<FilingCodeRow>& rows() const override {
    const FilingLines* lines = current();
    if (lines != seen_ || (lines && lines->linesVersion() != version_)) {
      rows_.clear();
      for (int i = 0; lines && i < lines->fieldCount; ++i)
        rows_.push_back({lines->getNetfileFieldName(i), lines->getNetfileFieldType(i),
                         lines->getNetfileFieldValueType(i)});
      seen_ = lines;
      version_ = lines ? lines->linesVersion() : 0;
    }
    return rows_;
  }
  // Yes/no answers become "1" or "0" so that they can be read as numbers like other values. It
  // leaves rows_ alone, so a row the caller is holding stays valid.
  std::optional<std::string> callValue(const std::string& method) const override {
    const FilingLines* lines = current();
    if (!lines) return std::nullopt;
    const FilingAnswer a = lines->accessor(method);
    if (a.kind == FilingAnswer::Kind::None) return std::nullopt;
    return a.kind == FilingAnswer::Kind::YesNo ? std::string(a.yes ? "1" : "0") : a.text;
  }
  // Runs the accessor for its side effects on the flags; the value itself is dropped.
  bool callLine(const std::string& method) const override { return callValue(method).has_value(); }

 private:
  // Looked up anew on each call, so one table object follows the engine when its current return
  // changes. Null covers a missing form, a missing copy 0 and a copy that is not a FilingLines.
  const FilingLines* current() const {
    const FormBase* type = engine().current().form(form_);
    return type ? dynamic_cast<const FilingLines*>(type->copy(0)) : nullptr;
  }
  std::string form_;
  mutable std::vector<FilingCodeRow> rows_;
  mutable const FilingLines* seen_ = nullptr;
  mutable std::uint64_t version_ = 0;
};

// Stands in for a table set to nullptr, so the search loop needs no null test.
class EmptyTable : public FilingCodeTable {
 public:
  const std::vector<FilingCodeRow>& rows() const override { return rows_; }

 private:
  std::vector<FilingCodeRow> rows_;
};


// A condensed page holds the filer's name, SIN and amounts: written
// privately, like the return, and as itself in the run's own folder.
bool writeWhole(const fs::path& path, const std::string& text) { return writeOwnFileAtomically(path.string(), text); }



// A value read from the return, as the decimal text the tables give.
std::string valueText(const Value& v) { return v.isNumber() ? v.text() : v.text(); }

// Text put into an attribute value of the page.
std::string attr(const std::string& s) { return htmlText(s); }

// Fragments shared by the row builders. Each row must add up to 28 columns, counting colspans, or
// the columns of the page shift. kAmountOpen leaves its cell open and needs a matching kCellEnd.
const char* const kRow17 = "\t\t<tr height='17' style='height:12.75pt'>\r\n";
const char* const kRowEnd = "\t\t</tr>\r\n";
const char* const kAmountOpen = "\t\t\t<td class='S0027' colspan='3'>\r\n";
const char* const kCellEnd = "\t\t\t</td>\r\n";

// A span of 0 means that no colspan attribute is written, which makes the cell one column wide.
std::string cell(const char* cls, int span = 0) {
  if (span == 0) return std::string("\t\t\t<td class='") + cls + "'></td>\r\n";
  return std::string("\t\t\t<td class='") + cls + "' colspan='" + std::to_string(span) +
         "'></td>\r\n";
}

// Three-character numbers are padded with spaces: "150" gets them, "15000" does not.
std::string numberCell(const std::string& number) {
  return "\t\t\t<td class='S0236'>" + number + (number.size() == 3 ? "&nbsp;&nbsp; " : "") +
         "</td>\r\n";
}

// The value goes into the attribute as it is, so free text must be passed through attr() first, as
// gridEntry does.
std::string amountInput(const std::string& value, const char* cls = "S0027") {
  return std::string("\t\t\t<input class='") + cls +
         "' style='text-align:right; padding-right: 2px' type='text' name='' size='9' value='" +
         value + "'>\r\n";
}

std::string bulletCell(const std::string& type) {
  return std::string("\t\t\t<td class='S0020'>&nbsp;&nbsp;&nbsp;") +
         (type == "$/C" ? "&#8226;" : "") + "</td>\n";
}

// Two single cells, five of five columns and one single cell make up the 28 columns: 2 + 25 + 1.
std::string separatorRow() {
  std::string r = "\t\t<tr height='1' style='height:.75pt'>\r\n";
  r += "\t\t\t<td height='1' class='S0018' style='height:.75pt'></td>\r\n";
  r += cell("S0018");
  for (int i = 0; i < 5; ++i) r += cell("S0009", 5);
  r += cell("S0009");
  return r + kRowEnd;
}

// An amount of a described line: "#,##0.00" with the cents separator.
std::string describedAmount(const std::string& value) {
  return replaceDecimal(groupedNumber(Value(value).num(), 2));
}

// Holds up to two resolved entries, although count is the number of items on the template line and
// may differ from what was filled. Values start at "0", so an entry that could not be resolved
// counts as nothing to report.
struct Items {
  int count = 0;
  std::string number[2], desc[2], second[2], value[2] = {"0", "0"}, type[2];
  double num(int i) const { return Value(value[i]).num(); }
};

class Generator {
 public:
  Generator(const std::string& formsDir, const std::string& helpDir, const std::string& outDir)
      : forms_(formsDir), help_(helpDir), out_(outDir) {
    CondenseTables& t = condenseTables();
    // Static because tables_ keeps its address after the constructor has returned.
    static const EmptyTable kEmpty;
    tables_[0] = t.condense ? t.condense.get() : &kEmpty;
    tables_[1] = t.field ? t.field.get() : &kEmpty;
    tables_[2] = t.sfield ? t.sfield.get() : &kEmpty;
  }

  void run() {
    WorkBook& wb = thisWorkBook();
    wb.currCondense = 3;
    path_ = out_ / "T1-C-3.htm";
    std::string head, tail;
    bool afterInsert = false;
    const std::string first = headed(printtext::readFile((forms_ / "T1-C.htm").string()));
    if (!first.empty()) {
      // Lines before the one containing "insert point" form the head, those after it the tail, and
      // the marker line itself is dropped. The empty piece after the last line break is removed so
      // that the tail does not gain a blank line.
      auto lines = printtext::split(first, "\r\n");
      if (!lines.empty() && lines.back().empty()) lines.pop_back();
      for (const std::string& l : lines) {
        if (!afterInsert && l.find("insert point") != std::string::npos) {
          afterInsert = true;
          continue;
        }
        (afterInsert ? tail : head) += l + "\r\n";
      }
    }
    // This tail closes every page, including those started from the second template.
    tail_ = tail;
    page_ = head;
    height_ = 102;
    wb.pageCount = 1;

    for (const std::string& line : printtext::split(printtext::readFile((help_ / "CONDENSE").string()), "\r\n")) dispatch(line);

    // A partly filled grid row has to be closed before filler rows are added, or they would land
    // inside it.
    closeGrid();
    // Only the last page is padded. From a height of 800, six rows of 17 are added, ending at 902.
    while (height_ < 900) {
      page_ += std::string(kRow17) +
               "\t\t\t<td height='17' class='S0009' colspan='28' style='height:12.75pt'></td>\r\n" +
               kRowEnd;
      height_ += 17;
    }
    for (int i = 0; i < 5; ++i)
      page_ += std::string("\t\t<tr height='10' style='height:7.5pt'>\r\n") +
               "\t\t\t<td height='10' class='S0724' colspan='3' style='height:7.5pt'></td>\r\n" +
               "\t\t\t<td class='S0724' colspan='25'></td>\r\n" + kRowEnd;
    write(page_ + tail_);
  }

 private:
  // A condensed sheet's head carries the return's number beside its title,
  // on every sheet, as every other form's head does.
  static std::string headed(std::string page) {
    // The placeholder must match this text exactly; a page without it is returned unchanged, and
    // only its first occurrence is replaced.
    static const std::string kPlace = "<span class=\"form-number\"></span>";
    const std::size_t at = page.find(kPlace);
    if (at == std::string::npos) return page;
    const FormBase* t1 = engine().current().form("T1");
    const std::string number = getFormNumber("T1", t1 ? t1->formNumber : std::string(), 2, engine().currProvince);
    return page.replace(at, kPlace.size(), "<span class=\"form-number\">" + htmlText(number) + "</span>");
  }

  // A failed write is logged and the run goes on, so later pages are still attempted.
  void write(const std::string& text) {
    if (!writeWhole(path_, text)) logLine("Cannot write " + path_.string());
  }

  // Starts a new page when a row of height h does not fit on this one.
  void pageTest(int h) {
    // The limit is inclusive: at 783 a row of 17 still fits and makes 800, at 784 it starts a new
    // page. Call this before appending the row, since the row's height is counted here.
    if (height_ + h <= 800) {
      height_ += h;
      return;
    }
    WorkBook& wb = thisWorkBook();
    wb.currCondense += 1;
    // path_ still names the finished page at this point, so the write must come before path_ is
    // changed below.
    write(page_ + tail_);
    // This template is not split at a marker: its whole text opens the page, and the rows follow
    // directly after it.
    page_ = headed(printtext::readFile((forms_ / "T1-C1.htm").string()));
    path_ = out_ / ("T1-C-" + std::to_string(wb.currCondense) + ".htm");
    wb.pageCount += 1;
    // The new count already includes the row that did not fit, so the caller appends it without
    // another test.
    height_ = h + 17;
  }

  // The title is printed only when it differs from the last one printed, while the subtitle comes
  // each time subFlag_ is set. lastTitle_ is an optional so that the very first title counts as
  // new even if it is empty.
  void printTitle() {
    if (!lastTitle_ || *lastTitle_ != title_) {
      lastTitle_ = title_;
      pageTest(34);
      page_ += "\t\t<tr height='34' style='height:25.5pt'>\r\n";
      page_ += "\t\t\t<td height='34' class='S0053' colspan='22' style='height:25.5pt'>" + title_ +
               "</td>\r\n";
      page_ += cell("S0009") + cell("S0009", 3) + cell("S0009") + cell("S0009") + kRowEnd;
      auto intro = [&](const char* text) {
        page_ += std::string(kRow17) +
                 "\t\t\t<td height='17' class='S0526' colspan='27' style='height:12.75pt'>" + text +
                 "</td>\r\n" + cell("S0009") + kRowEnd;
      };
      // Titles are compared exactly. The two "Federal tax" titles differ only by a trailing space,
      // which selects Part A or Part C, so trimming the template's text would merge them.
      if (title_ == "Total income") {
        intro("As a resident of Canada, you have to report your income from all sources both inside "
              "and outside Canada.");
        intro("When you come to a line on the return that applies to you, go to the line number in "
              "the guide for more information.");
      } else if (title_ == "Federal tax (formerly Schedule 1)") {
        intro("Part A - Federal non-refundable tax credits");
      } else if (title_ == "Federal tax (formerly Schedule 1) ") {
        intro("Part C - Net Federal tax");
      }
    }
    if (subFlag_) {
      // Covers both rows added below, 8 for the spacer and 17 for the subtitle, so they stay on
      // the same page.
      pageTest(25);
      page_ += "\t\t<tr height='8' style='height:6.0pt'>\r\n";
      page_ += "\t\t\t<td height='8' class='S0018' style='height:6.0pt'></td>\r\n";
      page_ += cell("S0018") + cell("S0009", 20) + cell("S0009") + cell("S0009", 3) +
               cell("S0009") + cell("S0009") + "\t\t\t</tr>\r\n";
      page_ += std::string(kRow17) +
               "\t\t\t<td height='17' class='S0006' colspan='27' style='height:12.75pt'>" + subTitle_ +
               "</td>\r\n" + cell("S0009") + kRowEnd;
    }
  }

  // Fills the open grid row up to five entries. With printed_ at 7, two entries are in the row, so
  // three empty ones of five columns each are added. A multiple of five needs nothing, as
  // dispatch() closed that row itself.
  void closeGrid() {
    if (!openGrid_ || printed_ % 5 == 0) return;
    for (int i = printed_ % 5; i < 5; ++i)
      page_ += std::string("\t\t\t<td class='S0235' align='right'></td>\r\n") +
               "\t\t\t<td class='S0025' colspan='3'></td>\r\n" + "\t\t\t<td class='S0020'></td>\r\n";
    page_ += cell("S0009") + kRowEnd;
    openGrid_ = false;
  }

  // Counts a printed line; the section's title comes before its first one.
  void countLine() {
    // Headings wait for the first line that survives the zero tests, so a section with nothing to
    // report leaves no heading behind.
    if (++printed_ == 1) printTitle();
  }

  // Fields are separated by "|" and the first one is the line's kind. Kinds 1 and 2 only set up a
  // section; the others may print.
  void dispatch(const std::string& raw) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty() || line[0] == '#') return;
    const auto f = printtext::split(line, "|");
    const std::string& kind = f[0];
    // A field missing at the end of a line reads as empty.
    auto at = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    if (kind == "1") {
      // Must run before printed_ is reset, since the number of empty entries is worked out from
      // it.
      closeGrid();
      title_ = at(2);
      subFlag_ = at(1) == "Y";
      printed_ = 0;
    } else if (kind == "2") {
      // "RC381" and "Schedule 8" are alternatives: the first applies when this field is 1, the
      // second otherwise. The choice skips grid lines (kind 5) until the next kind 2 line that
      // applies.
      const bool rc381 = getFieldValue("RC381", "S8").num() == 1;
      if ((at(1) == "RC381" && !rc381) || (at(1) == "Schedule 8" && rc381)) {
        skip_ = true;
        return;
      }
      skip_ = false;
      closeGrid();
      subTitle_ = at(1);
      printed_ = 0;
    } else if (kind == "3" || kind == "4") {
      const Items it = resolve(kind, f);
      // A single amount is dropped when zero, a pair only when both amounts are zero.
      if (it.count == 1 ? it.num(0) == 0 : it.num(0) == 0 && it.num(1) == 0) return;
      // Comes before pageTest so that a heading, if due, takes its space and is placed ahead of
      // the row.
      countLine();
      openGrid_ = false;
      pageTest(17);
      if (kind == "3")
        page_ += it.count == 1 ? described3(it) : described3Pair(it);
      else if (it.count == 1)
        page_ += described4(it);
    } else if (kind == "5") {
      if (skip_) return;
      // Cleared before resolve(), because the table methods called there set the flags for this
      // line; otherwise those of the previous line would carry over.
      condenseFlags() = {};
      const Items it = resolve(kind, f);
      const CondenseFlags& fl = condenseFlags();
      if (it.count == 1) {
        // Type "A" is text, so it is judged by being empty and not by its number. condenseField
        // keeps a zero line, but condenseNoField removes the line whatever its value.
        const bool zero = it.type[0] == "A" ? it.value[0].empty() : it.num(0) == 0;
        if ((zero && !fl.condenseField) || fl.condenseNoField) return;
      } else if (it.num(0) == 0 && it.num(1) == 0) {
        return;
      }
      countLine();
      openGrid_ = true;
      // Entries 1, 6, 11 and so on open a row, and space is tested only there, so a page break
      // never falls inside a grid row.
      if (printed_ % 5 == 1) {
        pageTest(17);
        page_ += std::string(kRow17) +
                 "\t\t\t<td height='17' class='S0009' style='height:12.75pt'></td>\r\n" +
                 cell("S0009");
      }
      if (it.count == 1) page_ += gridEntry(it);
      // The fifth entry completes the row: 2 + 5 × 5 + 1 columns.
      if (printed_ % 5 == 0) page_ += cell("S0009") + kRowEnd;
    } else if (kind == "6" || kind == "6.1") {
      // Unlike kinds 3 and 5, there is no zero test here: these lines print even with an amount of
      // 0.
      const Items it = resolve(kind, f);
      countLine();
      pageTest(17);
      if (it.count == 1) page_ += described6(it, kind == "6.1");
    } else {
      // An unknown kind is reported and its line dropped; the lines after it are still processed.
      MsgBox("Undefined first parameter: " + kind);
    }
  }

  std::string described3(const Items& it) const {
    return std::string(kRow17) +
           "\t\t\t<td height='17' class='S0151' colspan='22' style='height:12.75pt'>" + it.desc[0] +
           "</td>\r\n" + numberCell(it.number[0]) + kAmountOpen +
           amountInput(describedAmount(it.value[0])) + kCellEnd + bulletCell(it.type[0]) +
           cell("S0009") + kRowEnd;
  }

  // Only the first entry's description is printed, across nine columns; each amount has its own
  // second text in front of it.
  std::string described3Pair(const Items& it) const {
    std::string r = kRow17;
    r += "\t\t\t<td height='17' class='S0151' colspan='9' style='height:12.75pt'>" + it.desc[0] +
         "</td>\r\n";
    r += "\t\t\t<td class='S0253' colspan='3'>" + it.second[0] + "</td>\r\n";
    r += numberCell(it.number[0]) + kAmountOpen;
    r += "\t\t\t<input class='S0027' style='text-align:right; padding-right: 2px' type='text' "
         "name='' size='9' value='" +
         describedAmount(it.value[0]) + "'></td>\r\n";
    r += "\t\t\t<td class='S0253' colspan='6'>" + it.second[1] + "</td>\r\n";
    r += numberCell(it.number[1]) + kAmountOpen + amountInput(describedAmount(it.value[1])) + kCellEnd;
    r += cell("S0009") + cell("S0009") + kRowEnd;
    return r + separatorRow();
  }

  std::string described4(const Items& it) const {
    std::string r = "\t\t<tr height='16' style='height:12.75pt'>\r\n";
    r += "\t\t\t<td height='17' class='S0151' colspan='17' style='height:12.75pt'>" + it.desc[0] +
         "</td>\r\n";
    r += numberCell(it.number[0]) + kAmountOpen + amountInput(describedAmount(it.value[0])) +
         kCellEnd + bulletCell(it.type[0]);
    r += cell("S0146") + "\t\t\t<td class='S0009' colspan='3'>&nbsp;</td>\r\n" +
         "\t\t\t<td class='S0020'>\r\n" + cell("S0009") + kRowEnd;
    return r + separatorRow();
  }

  // narrowBox, set for kind 6.1, changes only the style class of the amount box.
  std::string described6(const Items& it, bool narrowBox) const {
    std::string r = kRow17;
    r += "\t\t\t<td height='17' class='S0065' colspan='22' style='height:12.75pt'>" + it.desc[0] +
         "</td>\r\n";
    // The number in its dark box whichever table knows the line: as plain
    // text (net income's 23600) it ran out of its narrow cell under the
    // amount box and printed cut.
    r += "\t\t\t<td class='S0236'>" + it.number[0] + "</td>\r\n";
    r += kAmountOpen + amountInput(describedAmount(it.value[0]), narrowBox ? "S0025" : "S0027") +
         kCellEnd + bulletCell(it.type[0]) + cell("S0009") + kRowEnd;
    return r;
  }

  // Must follow the resolve() of the same line, since it reads the flags set there. condenseField
  // leaves the box empty whatever the amount is.
  std::string gridEntry(const Items& it) const {
    const CondenseFlags& fl = condenseFlags();
    const std::string& type = it.type[0];
    std::string value;
    if (fl.condenseField) {
      value.clear();
    } else {
      const double v = it.num(0);
      if (type == "N") {
        // Whole number without grouping: 1234 stays "1234".
        value = format("%.0f", v);
      } else if (type == "$" || type == "$/C") {
        // The amount as the return holds it, to the cent: a line the filing
        // tables report in whole dollars (35000) is still printed with its
        // cents, as every other amount of the return is.
        value = groupedNumber(std::round(v * 100) / 100, fl.condenseFieldP && v == 1 ? 0 : 2);
      } else if (type == "M") {
        // At least two digits, so 3 prints as "03".
        value = format("%02.0f", std::round(v));
      } else {
        value = attr(it.value[0]);
      }
    }
    return numberCell(it.number[0]) + kAmountOpen + amountInput(value) + bulletCell(type);
  }

  // Splits the items and their descriptions at "\" and matches them by position, then looks up
  // each number. Only the first two items are filled in.
  Items resolve(const std::string& kind, const std::vector<std::string>& f) const {
    Items it;
    const bool grid = kind == "5";
    const auto items = printtext::split(f.size() > 1 ? f[1] : std::string(), "\\");
    const auto descs = printtext::split(f.size() > 2 ? f[2] : std::string(), "\\");
    it.count = static_cast<int>(items.size());
    const std::string& province = engine().currProvince;
    for (int i = 0; i < 2 && i < it.count; ++i) {
      std::string number = items[static_cast<std::size_t>(i)];
      if (!grid) {
        if (static_cast<std::size_t>(i) < descs.size()) {
          // "Wages&Box" gives the description "Wages" and the second text "Box"; with more than
          // one "&" the second text stays empty.
          const auto d = printtext::split(descs[static_cast<std::size_t>(i)], "&");
          it.desc[i] = d[0];
          if (d.size() == 2) it.second[i] = d[1];
        }
      } else {
        // A grid item may list the provinces it applies to. For "61100_1,ON,MB" the number is
        // "61100_1" and it is looked up only if the current province is ON or MB. Otherwise just
        // "61100" is kept, the value stays "0" and the loop ends, so the caller leaves the line
        // out.
        const auto parts = printtext::split(number, ",");
        number = parts[0];
        if (parts.size() > 1) {
          bool resident = false;
          for (std::size_t p = 1; p < parts.size(); ++p) resident |= parts[p] == province;
          if (!resident) {
            it.number[i] = number.substr(0, number.find('_'));
            break;
          }
        }
      }
      it.number[i] = number;
      const FilingCodeTable* table = nullptr;
      int row = -1;
      // The first table that knows the number wins, so a row in "Condense" hides one with the same
      // number in "Field" or "Sfield".
      for (int t = 0; t < 3 && row < 0; ++t) {
        row = getField(number, *tables_[t]);
        if (row >= 0) table = tables_[t];
      }
      if (row < 0) {
        MsgBox("Undefined field number: " + number);
      } else {
        const FilingCodeRow& r = table->rows()[static_cast<std::size_t>(row)];
        it.type[i] = r.type;
        it.value[i] = sourceValue(*table, r, number);
        // An exact text match: "0.01" is shown as 1.00 for this type, while "0.010" would be left
        // as it is.
        if (r.type == "$/C" && it.value[i] == "0.01") it.value[i] = "1.00";
      }
      // The suffix is cut only now, because the table search and the "line" method name both need
      // the full number.
      if (grid) it.number[i] = number.substr(0, number.find('_'));
    }
    return it;
  }

  // Reads three forms of source: "(field,form)" is a field of the return, "$name" is a method of
  // the table, and anything else is the value itself. "(field,province,form,...)" picks among the
  // listed forms by the current province.
  std::string sourceValue(const FilingCodeTable& table, const FilingCodeRow& r,
                          const std::string& number) const {
    const std::string& s = r.source;
    if (!s.empty() && s[0] == '(') {
      const auto parts = printtext::split(s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string(), ",");
      if (parts.size() < 2) return "0";
      if (parts[1] != "province") return valueText(getFieldValue(parts[0], parts[1]));
      const std::string& prov = engine().currProvince;
      // Defaults for when no form matches: empty for text and "0" for the rest, both of which the
      // grid's zero test treats as nothing to report.
      std::string value = r.type == "A" ? "" : "0";
      const bool mj = getFieldValue("self_employ_province", "ID").text() == "MJ";
      for (std::size_t p = 2; p < parts.size(); ++p) {
        const std::string& form = parts[p];
        // Matches by prefix: with ON, "ON428" is considered and "BC428" is passed over. There is
        // no early exit, so the last matching form decides the value.
        if (prov.empty() || form.compare(0, prov.size(), prov) != 0) continue;
        if (printtext::endsWith(form, "MJ") || printtext::endsWith(form, "MJR")) continue;
        // With "MJ" as the self-employment province, the province's own 428 and (S11) forms are
        // passed over as well.
        if (mj && (form == prov + "428" || form == prov + "(S11)")) continue;
        Value v = getFieldValue(parts[0], form);
        // A form name with "R" third from the end carries a two-letter code after it: for
        // "ON428RBC" the value is read again from the same form, under the field name prefixed
        // with "BC_". This happens only if the plain field gave a number.
        if (v.isNumber() && form.size() >= 3 && form[form.size() - 3] == 'R')
          v = getFieldValue(form.substr(form.size() - 2) + "_" + parts[0], form);
        value = valueText(v);
      }
      return value;
    }
    // A method the table does not have gives empty text, which reads as nothing to report.
    if (!s.empty() && s[0] == '$') return table.callValue(s.substr(1)).value_or("");
    // Called only for the flags it may set, for example "line35000"; the result is ignored because
    // the value is the source text.
    table.callLine("line" + number);
    return s;
  }

  fs::path forms_, help_, out_, path_;
  // Borrowed pointers in search order. condenseTables() owns the tables, so none may be replaced
  // while a Generator is running.
  const FilingCodeTable* tables_[3] = {};
  std::string page_, tail_, title_, subTitle_;
  std::optional<std::string> lastTitle_;
  bool subFlag_ = false, openGrid_ = false, skip_ = false;
  // height_ is the space used on the current page, in the units of the rows' height attributes;
  // printed_ counts the lines since the last kind 1 or applied kind 2 line.
  int height_ = 0, printed_ = 0;
};

}  // namespace

// Nothing is read here; the form is looked up when the table is used, so it need not exist yet.
std::shared_ptr<const FilingCodeTable> returnTable(const std::string& form) {
  return std::make_shared<ReturnTable>(form);
}

void generate_condense(const std::string& formsDir, const std::string& helpDir,
                       const std::string& outDir) {
  // A new Generator for each call, so titles, counts and the open page never carry over from an
  // earlier run.
  Generator(formsDir, helpDir, outDir).run();
}

}  // namespace ledger
