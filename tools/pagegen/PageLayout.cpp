/*
 * Turns one page of a form's declared fields into an HTML page. pageDeclarations supplies the form
 * copy whose declarations are read, and formPageHtml filters its fields through pageFields and
 * passes the result to a PageWriter. The writer walks the fields in declaration order and gives
 * each one a line of its own, a share in a date row or a share in a group's drop-down. PageDates
 * works out beforehand which boxes form one date, while lineLabel splits a declared label into
 * line number and wording. The field pointers passed between these steps come from the form copy,
 * so it must outlive them.
 */
#include "tools/pagegen/PageLayout.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>

#include "base/HtmlText.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/DateFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

// Deferred forms are completed first, so that copy 0 is looked up afterwards. A child form without
// a copy gets one from add_hideFormData; a form of another kind without a copy yields null, which
// the caller must check.
FormData* pageDeclarations(Taxpayer& ret, FormBase& type) {
  ret.formList->completeDeferred(type.formName);
  if (FormData* c = type.copy(0)) return c;
  if (auto* child = dynamic_cast<FormBaseChild*>(&type)) return child->add_hideFormData();
  return nullptr;
}

namespace {

bool isAmount(const FieldData& f) {
  return fieldTypeOf(f) == kMoney || fieldTypeOf(f) == kNumber || fieldTypeOf(f) == kPercent;
}

// False for an empty string, so a label that is empty or starts with a blank does not pass as
// having a line number in lineLabel.
bool allDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The CSS class of a box by its type alone. A date part declared as plain text comes out as "text"
// here, which is why date rows pass their own class to textInput.
const char* typeClass(const FieldData& f) {
  if (isAmount(f)) return "amount";
  switch (fieldTypeOf(f)) {
    case kYear: case kYear2: case kMonth: case kDay: return "date";
    default: return "text";
  }
}

// A field name as words, for a field declared without a label:
// "first_name" reads "First name", "box14_1" reads "Box 14 1".
std::string wording(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_') {
      out += ' ';
      continue;
    }
    // A blank goes in only where a digit follows a letter. In "box14_1" that is before the 1 of
    // 14; the 4 follows a digit, and the last 1 already has the blank made from the underscore.
    if (i > 0 && std::isdigit(static_cast<unsigned char>(c)) &&
        std::isalpha(static_cast<unsigned char>(name[i - 1])))
      out += ' ';
    out += c;
  }
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

}  // namespace

std::string htmlEscape(const std::string& text) { return htmlText(text); }

// Keeps declaration order, on which the headings and date rows depend. A field tied to a
// jurisdiction is dropped when shown refuses it; with an empty shown function such fields stay.
std::vector<const FieldData*> pageFields(const FormData& copy, int page, const RowsShown& shown) {
  std::vector<const FieldData*> out;
  for (const FieldData* f : copy.fields()) {
    if (pageNumOf(f) != page) continue;
    if (const char* j = showOf(f).rowOf(); j && shown && !shown(j)) continue;
    out.push_back(f);
  }
  return out;
}

int inputSize(const FieldData& f) {
  switch (fieldTypeOf(f)) {
    case kMoney: return 14;
    case kNumber: case kPercent: return 8;
    case kFlagText: return 1;
    case kSIN: return 11;
    case kYear: return 4;
    case kYear2: case kMonth: case kDay: return 2;
    case kPhone: return 14;
    case kIdNumber: return 10;
    case kPartnership: case kPartnership2: return 12;
    case kBusinessNumber: return 17;
    case kTaxShelter: return 9;
    default: break;
  }
  // Reached only by types without a width of their own above, so the subtype never overrides a
  // typed box. A subtype not listed gets 30.
  switch (fieldSubTypeOf(f)) {
    case kPostalCode: case kZipCode: case kIntlPostalCode: return 8;
    case kName: case kSpouseName: case kCity: return 25;
    case kStreet: case kEmail: case kFreeText: case kCareOf: return 36;
    default: return 30;
  }
}

LineLabel lineLabel(const FieldData& f) {
  LineLabel out;
  std::string label(labelOf(f));
  // "10100 Employment income", "3 Line 1 minus line 2", "14 Employment
  // income": the agency's line (or a slip's box) number leads the wording. A
  // four-digit head is a year, not a line.
  const std::size_t blank = label.find(' ');
  const std::string head = label.substr(0, blank);
  if ((head.size() == 5 || head.size() <= 3) && allDigits(head)) {
    out.line = head;
    out.text = blank == std::string::npos ? std::string() : label.substr(blank + 1);
  } else {
    out.text = label;
    if (nameOf(f).size() == 9 && nameOf(f).rfind("line", 0) == 0 &&
        allDigits(nameOf(f).substr(4)))
      out.line = nameOf(f).substr(4);
  }
  if (out.text.empty()) out.text = out.line.empty() ? wording(nameOf(f)) : "Line " + out.line;
  return out;
}

namespace {

// Starts with a blank so that calls can be chained straight after a tag name, and escapes the
// value so that quotes in it cannot end the attribute.
std::string attr(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + htmlEscape(value) + "\"";
}

// A box of a date: typed as a date's part, or a text box beside another
// part of its date (engine/model/DateFields.h).
bool isDate(const FieldData& f) { return typedDatePart(f) || dateBoxesOf(f).count() > 0; }

// Which part of a date a date box holds, and the name its date's boxes share.
DatePartName datePart(const FieldData& f) { return datePartName(nameOf(f)); }

// Whether a date field is named as one part of a date by a trailing word:
// such a field has a date row of its own even when its other parts are not
// fields ("fiscal_to_year" alone).
bool endsWithPart(const FieldData& f) {
  for (const std::string suffix : {"_year", "_month", "_day"}) {
    const std::string& n = nameOf(f);
    if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
  }
  return false;
}

}  // namespace

// Groups the positions of date boxes by the stem of their names. Positions are added in ascending
// order, so the last one in each list is the last declared; rowAt relies on this.
PageDates::PageDates(const std::vector<const FieldData*>& fields) : fields_(fields) {
  // A date's parts, wherever the form declares them on the page.
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (isDate(*fields_[i])) {
      const DatePartName d = datePart(*fields_[i]);
      if (d.part >= 0) dates_[d.stem].push_back(i);
    }
}

bool PageDates::inDateRow(std::size_t i) const {
  const FieldData& f = *fields_[i];
  if (!isDate(f)) return false;
  const DatePartName d = datePart(f);
  const auto parts = d.part >= 0 ? dates_.find(d.stem) : dates_.end();
  // A part alone stands in a date row only when its name says it is one
  // part of a date ("fiscal_to_year"); a year box alone is a line of its own.
  return parts != dates_.end() && (parts->second.size() > 1 || endsWithPart(f));
}

// Returns a date's boxes only at the last declared one and an empty list at the others, so the
// date is written once. With parts at 3, 5 and 7, only rowAt(7) returns them. The test against
// back() must come before the sort, which may move another part to the end.
std::vector<std::size_t> PageDates::rowAt(std::size_t i) const {
  if (!inDateRow(i)) return {};
  std::vector<std::size_t> parts = dates_.at(datePart(*fields_[i]).stem);
  if (i != parts.back()) return {};
  // Orders by year, month, day; boxes for the same part keep their order on the page.
  std::stable_sort(parts.begin(), parts.end(), [&](std::size_t a, std::size_t b) {
    return datePart(*fields_[a]).part < datePart(*fields_[b]).part;
  });
  return parts;
}

// A text box would otherwise get its width from its subtype, 30 for most; as a date part it needs
// 4 for a year and 2 for a month or day.
int PageDates::boxSize(const FieldData& box) {
  if (fieldTypeOf(box) != kText) return inputSize(box);
  return datePart(box).part == 0 ? 4 : 2;
}

// Expects a non-empty list sorted by rowAt, so the label and line number come from the earliest
// part, the year if there is one.
LineLabel PageDates::wording(const std::vector<std::size_t>& parts) const {
  LineLabel l = lineLabel(*fields_[parts.front()]);
  l.text = dateWording(l.text, parts.size() > 1);
  return l;
}

namespace {

const char* datePlaceholder(const FieldData& f) {
  // Tested first, since a two-digit year is also part 0 and would get "YYYY".
  if (fieldTypeOf(f) == kYear2) return "YY";
  static const char* const kParts[] = {"YYYY", "MM", "DD"};
  const int part = datePart(f).part;
  return kParts[part < 0 ? 2 : part];
}

// Choices declared on the field win over the province lists. An empty result means that the field
// is not a drop-down.
std::span<const Choice> choicesOf(const FieldData& f) {
  if (!showOf(f).choices.empty()) return showOf(f).choices;
  if (fieldTypeOf(f) == kText && fieldSubTypeOf(f) == kProvinceCode) return provinceChoices();
  if (fieldTypeOf(f) == kText && fieldSubTypeOf(f) == kProvinceOrMJ) return provinceOrMJChoices();
  return {};
}

// A size of 0 means the width from inputSize, and a null kind the class from typeClass. The extra
// text is inserted unescaped, so callers build it with attr.
std::string textInput(const FieldData& f, const std::string& extra = {}, int size = 0,
                      const char* kind = nullptr) {
  return "<input type=\"text\"" + attr("id", nameOf(f)) + attr("name", nameOf(f)) +
         attr("size", std::to_string(size ? size : inputSize(f))) + attr("class", kind ? kind : typeClass(f)) +
         extra + " autocomplete=\"off\">";
}

std::string optionsOf(std::span<const Choice> choices) {
  std::string out = "<option value=\"\"></option>";
  for (const Choice& c : choices)
    out += "<option" + attr("value", c.value) + ">" + htmlEscape(c.text) + "</option>";
  return out;
}

// One table row: the wording, the line number and the entry cells.
std::string row(const char* kind, const std::string& forId, const std::string& text,
                const std::string& line, const std::string& cells) {
  return std::string("<tr class=\"") + kind + "\"><td class=\"label\"><label" + attr("for", forId) +
         ">" + htmlEscape(text) + "</label></td><td class=\"line\">" + htmlEscape(line) + "</td>" +
         cells + "</tr>\n";
}

// Spans both amount columns, so that rows with one entry cell still fill the table's four columns.
std::string wide(const std::string& content) {
  return "<td class=\"entry\" colspan=\"2\">" + content + "</td>";
}

// Builds the body of a single page. The output and the set of groups already written are never
// reset, so a second html() call on the same writer would append to the first result.
class PageWriter {
 public:
  // The dates are built from the member, because the parameter has been moved from by then.
  explicit PageWriter(std::vector<const FieldData*> fields) : fields_(std::move(fields)), dates_(fields_) {}

  std::string html() {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const FieldData& f = *fields_[i];
      const FieldShow& show = showOf(f);
      // Headings are written before the field is sorted into a kind of row, so they appear even
      // when the field itself adds nothing here, as with an early part of a date.
      if (show.heading) section(show.heading);
      if (show.subheading) {
        open();
        out_ += "<tr class=\"subhead\"><td colspan=\"4\">" + htmlEscape(show.subheading) +
                "</td></tr>\n";
      }
      if (showOf(f).group) {
        group(f);
      } else if (dates_.inDateRow(i)) {
        if (const auto parts = dates_.rowAt(i); !parts.empty()) date(parts);
      } else {
        single(f);
      }
    }
    close();
    return out_;
  }

 private:
  void section(const char* heading) {
    close();
    out_ += "<h2 class=\"section\">" + htmlEscape(heading) + "</h2>\n";
  }
  // The table is opened only when a row is due, so a section heading stands outside any table and
  // leaves no empty one behind.
  void open() {
    if (!open_) out_ += "<table class=\"form-lines\">\n";
    open_ = true;
  }
  void close() {
    if (open_) out_ += "</table>\n";
    open_ = false;
  }

  void single(const FieldData& f) {
    open();
    const LineLabel l = lineLabel(f);
    // The order of the tests matters: an amount with choices becomes a drop-down, not an amount
    // box.
    if (isTickBoxField(f)) {
      out_ += row("box", nameOf(f), l.text, l.line,
                  wide("<input type=\"checkbox\"" + attr("id", nameOf(f)) +
                       attr("name", nameOf(f)) + " value=\"X\" size=\"1\" class=\"box\">"));
    } else if (const auto choices = choicesOf(f); !choices.empty()) {
      out_ += row("choice", nameOf(f), l.text, l.line,
                  wide("<select" + attr("id", nameOf(f)) + attr("name", nameOf(f)) + ">" +
                       optionsOf(choices) + "</select>"));
    } else if (isAmount(f)) {
      const std::string cell = "<td class=\"amount\">" + textInput(f) + "</td>";
      const std::string empty = "<td class=\"amount\"></td>";
      // An inner amount takes the first of the two amount columns, other amounts the second; the
      // empty cell keeps the columns aligned.
      out_ += row("amount", nameOf(f), l.text, l.line,
                  showOf(f).column == Column::Inner ? cell + empty : empty + cell);
    } else {
      out_ += row(typeClass(f), nameOf(f), l.text, l.line, wide(textInput(f)));
    }
  }

  // The year, month and day boxes of one date on one line, in that order,
  // worded by its first part.
  void date(const std::vector<std::size_t>& parts) {
    open();
    const FieldData& f = *fields_[parts.front()];
    std::string inputs;
    for (std::size_t j : parts) {
      const FieldData& d = *fields_[j];
      if (!inputs.empty()) inputs += " ";
      // The row's visible label points at the first box only, so each box carries its own wording
      // as an aria-label.
      inputs += textInput(d, attr("placeholder", datePlaceholder(d)) + attr("aria-label", lineLabel(d).text),
                          PageDates::boxSize(d), "date");
    }
    const LineLabel l = dates_.wording(parts);
    out_ += row("date", nameOf(f), l.text, l.line, wide(inputs));
  }

  // The boxes of one group, wherever they are declared on the page, as one
  // drop-down at the first of them.
  void group(const FieldData& f) {
    // The first box of a group writes the whole drop-down; later ones find the group in the set
    // and add nothing.
    if (!shownGroups_.insert(showOf(f).group).second) return;
    open();
    std::string options = "<option value=\"\"></option>";
    std::string boxes;
    std::string names;
    for (const FieldData* b : fields_) {
      // Groups are compared by address, so boxes belong together only when they share the same
      // BoxGroup object.
      if (showOf(b).group != showOf(f).group) continue;
      const FieldShow& shown = showOf(b);
      const std::string answer = shown.answer ? shown.answer : lineLabel(*b).text;
      options += "<option" + attr("value", nameOf(b)) + ">" + htmlEscape(answer) + "</option>";
      // The boxes themselves become hidden inputs, each naming the group's first box. The select
      // has an id but no name, so the browser does not submit it as a field.
      boxes += "<input type=\"hidden\"" + attr("name", nameOf(b)) + attr("data-group", nameOf(f)) +
               ">";
      // Names are joined by blanks: boxes "a" and "b" give "a b".
      names += (names.empty() ? "" : " ") + nameOf(b);
    }
    const std::string id = nameOf(f) + "_choice";
    out_ += row("choice", id, showOf(f).group->question, lineLabel(f).line,
                wide("<select class=\"group\"" + attr("id", id) + attr("data-boxes", names) + ">" +
                     options + "</select>" + boxes));
  }

  // Must stay declared before dates_, which is built from it; members are initialised in
  // declaration order.
  std::vector<const FieldData*> fields_;
  std::string out_;
  bool open_ = false;
  std::set<const BoxGroup*> shownGroups_;
  PageDates dates_;
};

}  // namespace

// The BLANK form returns before its fields are looked at. Other forms get a heading, with the form
// name standing in for a missing title, and a short notice when no field is left on the page.
std::string formPageHtml(const PageHeading& h, const FormData& copy, int page, int pages,
                         const RowsShown& shown) {
  std::string html;
  html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<title>" + htmlEscape(h.form) + " - Page " + std::to_string(page) + "</title>\n";
  html += "<link rel=\"stylesheet\" href=\"../CSS/form.css\">\n";
  html += "<script src=\"form.js\"></script>\n</head>\n<body>\n";
  if (h.form == "BLANK") return html + "</body>\n</html>\n";  // the empty page
  html += "<div class=\"form-head\">\n";
  html += "  <div class=\"form-number\">" + htmlEscape(h.number) + "</div>\n";
  html += "  <h1>" + htmlEscape(h.title.empty() ? h.form : h.title) + "</h1>\n";
  html += "  <div class=\"form-page\">Page " + std::to_string(page) + " of " +
          std::to_string(pages) + "</div>\n</div>\n";

  const auto fields = pageFields(copy, page, shown);
  if (fields.empty())
    html += "<p class=\"form-empty\">No entries on this page.</p>\n";
  else
    html += PageWriter(fields).html();
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace ledger
