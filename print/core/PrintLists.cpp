/*
 * Decides which forms a print run contains and whether the return gets its 2D barcode. Both runs
 * go through barcodeGate first, which fills or clears the shared barcode texts, and then through
 * buildList, which writes the chosen copies and their page names into the workbook. That order
 * matters, because a mailing run picks its forms by whether the first barcode text exists. The
 * reason for a missing barcode is kept beside the texts, so that the page can print it in the
 * barcode's place.
 */
#include "print/core/PrintLists.h"

#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "print/core/Barcode2D.h"
#include "print/core/Condense.h"
#include "print/core/PrintNames.h"
#include "print/core/PrintText.h"
#include "storage/WorkBook.h"

namespace ledger {

// One store for the whole program, created at first use: the builders here write it and the page
// filling reads it.
Barcodes& barcodes() {
  static Barcodes b;
  return b;
}

// At most one question is asked, the missing review before its open items. The run goes on only
// with the answer 1, or when neither applies.
bool checkReviewed(bool withBarcodes) {
  const Taxpayer& t = engine().current();
  if (!t.returnReviewed) {
    const char* q =
        withBarcodes
            ? "You haven't reviewed your tax return after the latest change. 2D barcode will not be "
              "printed.\nPlease first use the menu Tax Return > Review Tax Return.\n\nContinue to print "
              "without review?"
            : "You haven't reviewed your tax return after the latest change.\nPlease first use the menu "
              "Tax Return > Review Tax Return.\n\nContinue to print without review?";
    return getMsgBox(q) == 1;
  }
  if (!t.barcodeReviewDone)
    return getMsgBox(
               "There are Errors or unticked Review items. 2D barcode will not be printed.\nPlease "
               "first use the menu Tax Return > Review Tax Return.\n\nContinue to print?") == 1;
  return true;
}

namespace {

// Month and day must both be given; a date with one of them still zero does not count as an entry.
bool enteredCanada() {
  return static_cast<int>(getFieldValue("entry_month", "ID").num()) != 0 &&
         static_cast<int>(getFieldValue("entry_day", "ID").num()) != 0;
}

}  // namespace

// Tests the review in the same order as checkReviewed, then the date of entry. An empty result
// means that the barcode may be printed.
std::string barcodeWithheld() {
  const Taxpayer& t = engine().current();
  if (!t.returnReviewed)
    return "No 2D barcode: the return was not reviewed after its latest change (Tax Return > Review Tax Return).";
  if (!t.barcodeReviewDone)
    return "No 2D barcode: the review of the return has Errors or unticked Review items (Tax Return > Review Tax "
           "Return).";
  if (enteredCanada())
    return "No 2D barcode: form ID gives a date of entry into Canada in " + std::to_string(currTaxYear) +
           ", and the return of a newcomer to Canada is mailed without it.";
  return {};
}

void buildBarcodes(const std::string& withheld, const std::string& helpDir) {
  Barcodes& b = barcodes();
  b.withheld = withheld;
  if (!withheld.empty()) {
    // Clears the texts of an earlier run, which would otherwise still be drawn and would make
    // buildList leave out forms as if a barcode carried them.
    for (std::string& s : b.text) s.clear();
    return;
  }
  // The flags of the last run are reset before the generators run, so that an old split does not
  // mark a new text as a segment.
  b.split.fill(false);
  generate_2D(helpDir);
  run_generate_SFD_2D(helpDir);
}

void barcodeGate(const std::string& helpDir) {
  const Taxpayer& t = engine().current();
  // The review said nothing of it: a return left without its barcode for a
  // date of entry says so, or the filer takes the paper for faulty.
  if (t.returnReviewed && t.barcodeReviewDone && enteredCanada())
    MsgBox("Form ID gives a date of entry into Canada in " + std::to_string(currTaxYear) +
           ": the 2D barcode is not printed on the return of a newcomer to Canada. Mail the printed return "
           "without it.");
  buildBarcodes(barcodeWithheld(), helpDir);
}

namespace {

// A form waiting for its first use holds none of its working lines: it is
// not in use, and has nothing to print.
bool inUse(const FormBase& type) { return !type.internalField; }

// The first two letters of a provincial form's name are compared with the province: with "ON", a
// form named "BC428" is foreign. Names ending in "MJ" are exempt, and a province not of two
// letters makes all the rest foreign.
bool otherJurisdiction(const FormBase& type, const std::string& province) {
  const std::string& n = type.formName;
  return type.formType == "P" && !printtext::endsWith(n, "MJ") &&
         (province.size() != 2 || n.compare(0, 2, province) != 0);
}

// The mailed return leaves out what its barcode carries. Without the
// barcode nothing would carry those schedules and forms: they are printed
// with the return, as a print of every form prints them.
bool skippedForMailing(const FormBase& type, const std::string& province, bool carried) {
  const std::string& n = type.formName;
  if (!carried)
    return (otherJurisdiction(type, province) && n != "YT432") ||
           printtext::oneOf(n, {"ID", "BLANK", "Field", "Sfield", "Condense"});
  // With a barcode, even the filer's own provincial forms stay out, except those ending in "MJ"
  // and YT432.
  if (type.formType == "P" && !printtext::endsWith(n, "MJ") && n != "YT432") return true;
  return printtext::oneOf(n, {"ID",    "BLANK", "Field", "Sfield", "S2",    "S3",    "S6",    "S7",    "S8",
                   "S9",    "S10",   "S11",   "S13",    "S14",   "MOTOR", "T691",  "T778",  "T936",
                   "T1170", "T1206", "T1212", "T2017",  "T2209", "T2222", "T5004", "RC267", "RC268",
                   "RC269", "RC359", "RC381", "RC383"});
}

bool skippedForAll(const FormBase& type, const std::string& province) {
  return otherJurisdiction(type, province) ||
         printtext::oneOf(type.formName, {"ID", "BLANK", "Field", "Sfield", "Condense"});
}

void buildList(PrintRun run) {
  WorkBook& wb = thisWorkBook();
  wb.formCol.clear();
  wb.printFileCol.clear();
  const std::string province = engine().currProvince;
  // Read once, after the barcodes were built or cleared; building the list earlier would judge by
  // the previous run.
  const bool carried = !barcodes().text[0].empty();
  for (FormBase* type : engine().current().allForms.values()) {
    if (!inUse(*type) ||
        (run == PrintRun::Mailing ? skippedForMailing(*type, province, carried) : skippedForAll(*type, province)))
      continue;
    const bool t1 = type->formName == "T1";
    for (FormData* copy : type->formDatas) {
      // A negative print number keeps a copy out of the run, but the T1 goes in whatever its
      // number.
      if (!t1 && copy->printNum() < 0) continue;
      if (type->formName == "T1170") {
        // The form is announced and skipped, so it never enters a list and has to be printed by
        // itself.
        MsgBox("Use menu File->Print to print form T1170 individually. Use menu File->Page Setup "
               "to change page orientation before printing form T1170.");
        continue;
      }
      if (run == PrintRun::Mailing && type->formName == "T1032")
        MsgBox("Please print an additional copy of T1032 for your spouse's tax return.");
      // Both lists grow together, since the print job pairs them by index.
      wb.formCol.push_back(copy);
      wb.printFileCol.push_back(printPageName(*copy, run, province, wb.pageCount));
    }
  }
}

}  // namespace

void print4CRA(const std::string& formsDir, const std::string& helpDir,
               const std::string& condensedDir) {
  // The barcodes must be settled before buildList, which depends on them.
  barcodeGate(helpDir);
  generate_condense(formsDir, helpDir, condensedDir);
  buildList(PrintRun::Mailing);
}

void printAll(const std::string& helpDir) {
  barcodeGate(helpDir);
  buildList(PrintRun::AllForms);
}

}  // namespace ledger
