/*
 * Runs the checks and questions that come before printing and returns the pages to print as a
 * PrintJob. A job starts out as Stopped, so an early return means that nothing is printed.
 * Printing the current form makes a job of one page, while the mailing and all-forms commands have
 * the page list built in the shared workbook and then copy it with runOfList. Two helpers choose
 * the proposed file name and the style sheets.
 */
#include "print/core/PrintCommands.h"

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "print/core/PrintLists.h"
#include "print/core/PrintNames.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

// The entry being edited is validated first; if it is refused, the question about the review is
// not asked.
bool commonStart(bool withBarcodes) { return validateField() && checkReviewed(withBarcodes); }

void setFlags(bool inPrint, bool forCRA, bool forAll) {
  WorkBook& wb = thisWorkBook();
  wb.inPrint = inPrint;
  wb.printForCRA = forCRA;
  wb.printForAll = forAll;
}

// Reads the list left in the workbook, so print4CRA or printAll has to run first. The two columns
// are parallel: entry i of each describes the same page. An empty list gives a stopped job.
PrintJob runOfList() {
  PrintJob job;
  WorkBook& wb = thisWorkBook();
  wb.currPrintIndex = 0;
  for (std::size_t i = 0; i < wb.formCol.size(); ++i)
    job.pages.push_back({wb.formCol[i], wb.formCol[i]->formName(), wb.printFileCol[i]});
  if (!job.pages.empty()) engine().currPrintForm = job.pages.front().form;
  job.collect = true;
  job.outcome = job.pages.empty() ? PrintJob::Outcome::Stopped : PrintJob::Outcome::Start;
  return job;
}

}  // namespace

PrintJob mnuFilePrint_Click(int copyIndex, const PrintFolders& folders) {
  PrintJob job;
  if (!commonStart(false)) return job;
  Engine& e = engine();
  if (e.currForm == "BLANK" || e.currForm.empty()) {
    MsgBox("First go to the form you want to print.");
    return job;
  }
  e.currPrintForm = e.currForm == "ID" ? "T1" : e.currForm;
  setFlags(false, false, false);
  const std::string form = e.currPrintForm;
  // Only the T1 has its barcodes rebuilt here, so that they match the return as it now stands.
  if (form == "T1") {
    buildBarcodes(barcodeWithheld(), folders.help);
    thisWorkBook().pageCount = 0;
  }
  FormBase* type = e.current().form(form);
  // The identification page prints the return, filled from copy 0 of the T1.
  FormData* copy = type ? type->copy(static_cast<std::size_t>(e.currForm == "ID" ? 0 : copyIndex)) : nullptr;
  if (!copy) return job;
  job.pages.push_back({copy, form, printPageName(*copy, PrintRun::CurrentForm, e.currProvince, 0)});
  job.outcome = PrintJob::Outcome::Start;
  return job;
}

PrintJob mnuFilePrint4CRA_Click(const PrintFolders& folders) {
  PrintJob job;
  if (!commonStart(true)) return job;
  // The question comes only when year, month and day are all filled in. Any answer other than 1
  // sends the user back to the date.
  if (getFieldValue("deceased_year", "ID").num() != 0 &&
      getFieldValue("deceased_month", "ID").num() != 0 &&
      getFieldValue("deceased_day", "ID").num() != 0 &&
      getMsgBox("You have entered date of death on form ID.\n\nIs this return for a deceased "
                "person?") != 1) {
    job.outcome = PrintJob::Outcome::ShowDeathDate;
    return job;
  }
  setFlags(true, true, false);
  print4CRA(folders.forms, folders.help, folders.scratch);
  return runOfList();
}

PrintJob mnuFilePrintAll_Click(const PrintFolders& folders) {
  PrintJob job;
  if (!commonStart(false)) return job;
  setFlags(true, false, true);
  printAll(folders.help);
  return runOfList();
}

std::string printFileName(const std::string& taxFileName) {
  const std::size_t slash = taxFileName.find_last_of('/');
  // A dot in first place is no file type, so such a name stays whole and does not become empty.
  std::string name = slash == std::string::npos ? taxFileName : taxFileName.substr(slash + 1);
  // Only the file type goes: "Smith 2019.v2.X19" keeps its ".v2".
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  if (name.empty()) name = "newtaxfile";
  return name + ".pdf";
}

std::pair<std::string, std::string> printStyleSheets(const std::string& userAgent) {
  std::string v;
  const std::string tag = "AppleWebKit/";
  if (const auto at = userAgent.find(tag); at != std::string::npos) {
    const auto from = at + tag.size();
    // Without a following space the count becomes very large, and substr then takes the rest of
    // the text.
    v = userAgent.substr(from, userAgent.find(' ', from) - from);
  }
  // Versions are compared as text against rising limits, and the first that fits wins: "537.36" is
  // above "533.17.8" but below "537.73.11", giving Safari5. A user agent without the tag leaves v
  // empty and gets Safari4.
  const char* which = v <= "533.17.8" ? "Safari4" : v <= "537.73.11" ? "Safari5"
                      : v <= "601.7.8" ? "Safari6" : "Safari10";
  return {std::string("CSS/PRINT-") + which + ".css", std::string("CSS/STYLE-") + which + ".css"};
}

}  // namespace ledger
