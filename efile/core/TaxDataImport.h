#pragma once
// The import of a downloaded tax-data file (".TD9") into the current return.
//
// The file is checked against the SIN of form "ID" by its hash and turned by
// the style sheet "cratdd/tdd.xsl" into a page of check-box lists; the import
// window shows the page, and Import hands the walk a picture of the page as
// it then stands (which boxes are ticked, what the rate inputs hold). The
// walk writes what the page assigns, each value entered as the user would
// enter it, and the import notes follow each write (TaxDataNotes.h).
//
// What an import may write is the program's own table (TaxDataTable.h):
// the page's rows are made from it and every write is asked of it again,
// so no file decides a destination, and identification, banking, filing
// and review fields are never written.
//
// The page's grammar, as the walk reads it:
//   - a text "Slips" opens the slips section, "Summary" closes it;
//   - an "ol"/"ul" whose first item begins with a check box is taken only
//     when that box is ticked (and then counts as a ticked list);
//   - a "span" whose second child is an input with a value gives the
//     current slip's currency rate;
//   - a "title" of "|"-separated parts, "key=value" (set) or "key+value"
//     (add); a key "FORM.field" names copy 0 of a form, a bare field the
//     current slip copy (inside the slips section only);
//   - inside the slips section an "li" without a title starts a slip: its
//     kind is the first word of the list's text ("T4Slip"), its text for
//     "CRATDDHTML" the HTML of its fourth child.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "efile/core/TaxDataTable.h"

namespace ledger::taxdata {

// One node of the import page, as the page reports it.
struct PageNode {
  enum class Kind { Element, Text, Other };
  Kind kind = Kind::Other;
  std::string name;                  // an element's tag name, lower case
  std::string text;                  // a text node's text
  std::optional<std::string> title;  // an element's "title" attribute
  bool checked = false;              // an input: ticked
  std::string value;                 // an input: its value as it stands
  std::string lead;                  // an element holding "li" items: the first line of its text
  std::string html;                  // the fourth child of an "li": the HTML inside it (a text: the text)
  std::vector<PageNode> children;
};

// Where the import stands: whether the last walk met a ticked list (the
// import window asks for a tick when not), whether the walk is inside the
// slips section (kept from one walk to the next, as the page's section texts
// left it), and the slip being imported with its currency rate (0: none).
// The items of the file the table does not name, as the page was made
// (`importPage`), are named among what was passed over.
struct ImportState {
  bool TDDChecked = false;
  bool inTDDSlip = false;
  std::string currSlipName;
  int currSlipIndex = 0;
  double currSlipRate = 0.0;
  std::vector<std::string> unknownItems;
};
ImportState& importState();

// The page of a downloaded tax-data file of the current return: parsed
// safely (TaxDataFiles.h), its SIN hash compared exactly with `sinDigest`
// ("Different SIN found in file. You cannot import the file.\n"), then the
// style sheet "cratdd/tdd.xsl" of the help folder. None after its message;
// nothing is written anywhere.
std::optional<std::string> importPage(const std::string& path, const std::string& sinDigest);

// The import window's Import: walks the page (its "body" element) and
// writes as it goes, only into the table's destinations. When the walk met a ticked list (`TDDChecked`), the
// form shown is refreshed, the summary chart, the form lists, and form "ID"
// records the import ("AFRFlag" "Done", "AFRDate" today; "returnAmended"
// today when the return was filed). An import that wrote anything marks the
// file unsaved. One closing message lists what was written, each by the
// form and line it filled, and what was passed over (an item the table does
// not name, a form or field the return lacks, a calculated field, a value
// its entry check refuses). A slip whose currency rate is no number is not
// taken: no copy is made of it.
void importTDDFile(const PageNode& body);

// The day the import is dated, "yyyy-MM-dd" in the computer's time zone;
// tests set their own (an empty function: the system's clock).
void setImportToday(std::function<std::string()> today);

}  // namespace ledger::taxdata
