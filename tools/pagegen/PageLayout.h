#pragma once
// The HTML of one generated form page: a heading with the form's number,
// title and page, then the fields declared on that page in declaration
// order, in the sections their declarations open, with the form's wording
// and line number beside the entry: amounts in the inner or the right-hand
// column, tick boxes as check boxes, fixed answers as drop-down lists, a
// group of exclusive boxes as one list, a date's boxes on one line. Inputs
// are named after the fields; the shared page script and style sheet do the
// rest.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ledger {

class FieldData;
class FormBase;
class FormData;
class Taxpayer;

// The copy a form's pages are laid out from, with every field declared: a
// form that waits for its first use is completed first (it declares most of
// its fields only then), a child form type gets its hidden copy.
FormData* pageDeclarations(Taxpayer& ret, FormBase& type);

struct PageHeading {
  std::string form;    // "T1"
  std::string number;  // the agency's form number, "" when none
  std::string title;   // the catalogue title
};

// Whether a page file shows the rows marked for one jurisdiction ("QC",
// "YT"); none given: every row is shown.
using RowsShown = std::function<bool(const std::string& jurisdiction)>;

// The fields a page shows, in declaration order; a row marked for one
// jurisdiction only when `shown` takes it.
std::vector<const FieldData*> pageFields(const FormData& copy, int page, const RowsShown& shown = {});

// Width of a field's entry box in characters (the input's "size").
int inputSize(const FieldData& field);

// Splits a field's label into its line number ("10100") and its wording.
struct LineLabel {
  std::string line;
  std::string text;
};
LineLabel lineLabel(const FieldData& field);

// How a page's date boxes stand: each date in one row, with its parts in
// the order year, month, day, at the place of its last part on the page (a
// date whose parts the form declares apart stands once, not a row for the
// month and day and another for the year). The form pages and the print
// pages both lay their dates out by it.
class PageDates {
 public:
  explicit PageDates(const std::vector<const FieldData*>& fields);
  // Whether field `i` is a box of a date row, its own or one standing elsewhere.
  bool inDateRow(std::size_t i) const;
  // The boxes (indexes into the fields) of the date row standing at field
  // `i`, year first; empty when no date row stands there.
  std::vector<std::size_t> rowAt(std::size_t i) const;
  // The wording of the date row of `parts`, from its first box's label.
  LineLabel wording(const std::vector<std::size_t>& parts) const;
  // The width of a date box in characters: a text box that holds a date's
  // part is as wide as its part, like a typed one.
  static int boxSize(const FieldData& box);

 private:
  const std::vector<const FieldData*>& fields_;
  std::map<std::string, std::vector<std::size_t>> dates_;  // a date's stem -> its parts on the page
};

std::string formPageHtml(const PageHeading& heading, const FormData& copy, int page, int pages,
                         const RowsShown& shown = {});

// Text made safe for HTML content and attribute values.
std::string htmlEscape(const std::string& text);

}  // namespace ledger
