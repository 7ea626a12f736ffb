#pragma once
// Which page file shows a form page. The program asks for one name in the
// situation at hand; the page generator asks for every name a page can take,
// so that each page the program can load exists. Both go through the same
// rules, so they cannot drift apart.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/field/RowMarks.h"

namespace ledger {

class FormData;

// What the choice depends on besides the form and the page.
struct PageSituation {
  std::string province;  // province of residence on December 31
  int copyIndex = 0;     // the copy shown
  // A field of the current return: (form, field, copy) -> its text.
  std::function<std::string(const std::string&, const std::string&, int)> field;
};

// The page name ("T1-2", "ID-ON", ...) of page `page` (0 or 1: the first).
std::string idFormName(const std::string& form, int page, const PageSituation& situation);

// Every page name that `idFormName` can give for that form and page.
std::vector<std::string> pageNameVariants(const std::string& form, int page);

// Whether the page file `name` of that form and page shows the rows marked
// for the jurisdiction `code` ("QC", "YT"): the page's variant for that
// jurisdiction does, the others do not; a page without a variant of its own
// for it shows them under every name. Rows of several jurisdictions ("BC MB
// YT") are shown on the pages those jurisdictions are given, and on no
// other jurisdiction's own variant.
bool pageShowsRowsOf(const std::string& form, int page, const std::string& name,
                     const std::string& code);
bool pageShowsQuebecRows(const std::string& form, int page, const std::string& name);

// The page name each residence gets for that form and page (the first and a
// later copy, and the answers the rules test): (province, name) pairs, the
// province "" for a residence outside Canada. For S5AMJ the province is the
// copy's own jurisdiction, which chooses its pages.
std::vector<std::pair<std::string, std::string>> pageNamesByResidence(const std::string& form,
                                                                      int page);

// Number of pages of a form: the highest page its fields are declared on
// (at least 1: every form has a first page, even one showing no field).
int formPageCount(const FormData& copy);

}  // namespace ledger
