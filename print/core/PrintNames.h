#pragma once
// Which print page shows a form copy, and the small texts the printed pages
// carry besides the field values: form numbers, province names, the form
// code and the cents separator.

#include <string>
#include <vector>

namespace ledger {

class FormBase;
class FormData;

// The three kinds of print run.
enum class PrintRun { CurrentForm, Mailing, AllForms };

// The print page of one copy in a run ("T1-ON-C4", "S5A-1", "T1273-L").
// `pageCount` is the number of condensed T1 pages written for the mailing
// run (it picks the T1 page of that run).
std::string printPageName(const FormData& copy, PrintRun run, const std::string& province,
                          int pageCount);

// Every page name printPageName can give for a form, in every run and
// province (the print page generator writes a page under each).
std::vector<std::string> printPageVariants(const std::string& form);

// The jurisdiction a print page of the form is written for ("ON" for
// "T1-ON-C5", "QC" for "S8-QC"); "" for a page the others share ("T1", "S8").
std::string printPageJurisdiction(const std::string& form, const std::string& name);

// Whether the print page `name` of the form shows the rows marked for the
// jurisdiction `code` ("QC", "YT"): the form's pages for that jurisdiction
// do and its others do not; a form with no page of its own for it shows
// them on every page (the rule of the screen pages). Rows of several
// jurisdictions ("AB MB SK") are shown on the pages of each, and on the
// shared pages when one of them has no page of its own. The page the mailed
// Schedule 5A of every residence prints from ("S5A-1") holds them all.
bool printPageShowsRowsOf(const std::string& form, const std::string& name, const std::string& code);

// Whether a T1273/T1274 copy uses the long page: one of its section 7 or
// section 8 codes 11 to 50 is filled.
bool longStatementPage(const FormData& copy);

// The form number printed on page `page` of a form (the number counts the
// header and footer blocks: page p of a copy is blocks 2p-1 and 2p).
std::string getFormNumber(const std::string& formName, const std::string& formNumber, int page,
                          const std::string& province);

// The number a form carries in a jurisdiction: the T1 of an Ontario resident
// is the 5006-R, a Quebec resident's Schedule 1 the 5005-S1; any other
// number, or any other jurisdiction, comes back unchanged. The window's
// page head and the printed page both show it.
std::string jurisdictionFormNumber(const std::string& formNumber, const std::string& province);

// "AB" gives "Alberta" and so on; any other text comes back unchanged.
std::string getProvinceLocal(const std::string& code);

// The form code text of the page footers.
std::string RCCode();

// The text with every "." written as the box-drawing line that separates
// cents on the agency's forms.
std::string replaceDecimal(const std::string& text);

// The form year printed in form numbers.
inline constexpr const char* currFormYear = "19";

}  // namespace ledger
