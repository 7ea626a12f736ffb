// Business income earned in more than one jurisdiction: T2203, the
// multiple-jurisdiction schedules and tax forms, and S5AMJ.
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Taxpayer.h"
#include "forms/common/IndustryCodes.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// The three lists differ only in QC and NR: this one has neither, kFourteen has both and kThirteen
// has just NR. Picking another list for a loop changes which jurisdictions it sees. The order of
// kFourteen also decides which leftover entry EPST2203 points at.
constexpr const char* kTwelve[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"};
constexpr const char* kFourteen[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "QC", "PE", "SK", "YT", "NR"};
constexpr const char* kThirteen[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT", "NR"};

bool multipleJurisdictions() { return text("ID", "self_employ_province") == "MJ"; }
// A code for which lineFromProvMJ gives no line counts as not allocated, and T2203 is then not
// read at all.
bool allocated(const std::string& code) {
  const std::string line = lineFromProvMJ(code);
  return !line.empty() && amount("T2203", line) != 0;
}
std::string column2(const std::string& code) { return "column2_" + code; }
// Looks at the shown text, not the amount, because the messages of EPST2203 tell the filer to
// enter 0 for a loss and that 0 has to count as an entry.
bool column2Entered(const std::string& code) { return !shown("T2203", column2(code)).empty(); }

void s2ProvincialMJ(const std::string& code) {
  const std::string form = code + "(S2)MJ";
  const int n[3] = {code == "NU" ? 2 : code == "SK" ? 2 : 1, code == "SK" ? 4 : code == "NU" || code == "YT" ? 3 : 2,
                    code == "SK" ? 5 : code == "NU" || code == "YT" ? 4 : 3};
  const char* lines[3] = {"line35200", "line35500", "line35700"};
  for (int i = 0; i < 3; ++i) {
    const std::string line = "line" + std::to_string(n[i]);
    const bool federal = amount("S2", lines[i]) != 0;
    // Only the presence of a claim is matched: both present or both zero passes, whatever the
    // amounts. When they differ, the row leads to the side that is still zero.
    if (federal == (amount(form, line) != 0)) continue;
    const std::string message = std::string("A claim at line ") + (lines[i] + 4) +
                                " (Schedule S2) requires a corresponding claim at line " + std::to_string(n[i]) +
                                " (Schedule " + code + "(S2)MJ) and vice versa.";
    if (!federal)
      add_review_list(message, kError, lines[i], "S2");
    else
      add_review_list(message, kError, line, form);
  }
}

bool EPSS2MJ() {
  if (!multipleJurisdictions()) return true;
  for (const char* code : kTwelve)
    if (allocated(code)) s2ProvincialMJ(code);
  return true;
}

bool EPSBC428MJ() {
  if (multipleJurisdictions() && allocated("BC") && amount("T2203", "BC_line58980_1") > amount("S9", "line34000"))
    add_review_list("Farmers' food donation amount on T2203 can't be greater than line 34000 of S9.", kError,
                    "BC_line58980_1", "T2203");
  return true;
}

// One jurisdiction's multiple-jurisdiction tax form.
struct TaxFormMJ {
  const char* code;
  const char* form;
  // The list refers to an array it does not own. That array lasts for the taxFormMJ call it is
  // written in, so a TaxFormMJ must not be stored for later use.
  std::initializer_list<const char*> residentOnly;
  bool donationCap;
  const char* childMonths;  // nullptr: no children
  int tooOld;
};

void taxFormMJ(const TaxFormMJ& t) {
  if (!multipleJurisdictions() || !allocated(t.code)) return;
  if (province() != t.code)
    for (const char* line : t.residentOnly)
      if (amount(t.form, line) != 0)
        add_review_list(std::string("Only ") + t.code + " resident can claim line " + (line + 4) + " of " + t.form + ".",
                        kError, line, t.form);
  if (t.donationCap && amount(t.form, "line62150") > amount("S9", "line34000"))
    add_review_list(std::string("Line 62150 of ") + t.form + " can't be greater than line 34000 of S9.", kError,
                    "line62150", t.form);
  if (t.childMonths) youngChildren(t.form, t.childMonths, t.tooOld);
}

bool EPSON428MJ() {
  taxFormMJ({"ON", "ON428MJ", {"line60970", "line62150", "line62140", "line60969"}, true, nullptr, 0});
  return true;
}
// The month field and the last number differ between NS and PE ("_month1" with 6, "_months" with
// 7), so neither call can stand in for the other.
bool EPSNS428MJ() {
  taxFormMJ({"NS", "NS428MJ", {"line62150", "line60999", "line61950", "line62400"}, true, "_month1", 6});
  return true;
}
bool EPSNU428MJ() {
  taxFormMJ({"NU", "NU428MJ", {"line62290"}, false, nullptr, 0});
  return true;
}
bool EPSPE428MJ() {
  taxFormMJ({"PE", "PE428MJ", {"line60999", "line63370", "line63360"}, false, "_months", 7});
  return true;
}
bool EPSNL428MJ() {
  taxFormMJ({"NL", "NL428MJ", {"line61860", "line61870"}, false, nullptr, 0});
  return true;
}

// Without MJ the form should be empty, and the check ends after at most one row. With MJ it goes
// on to test the number of jurisdictions, the income on T1, the column 4 total and the column 2
// entries.
bool EPST2203() {
  if (!multipleJurisdictions()) {
    for (const char* code : kFourteen) {
      const double c2 = amount("T2203", column2(code));
      // Column 2 is preferred and column 3 is the fallback. Exactly 0.01 in column 2 is not taken
      // as an entry, so 0.01 there with nothing in column 3 leaves field empty and the loop moves
      // on.
      const std::string field = c2 != 0 && c2 != 0.01 ? column2(code)
                                : amount("T2203", std::string("column3_") + code) != 0 ? "column3_" + std::string(code)
                                                                                        : std::string();
      if (field.empty()) continue;
      add_review_list("Do not complete Form T2203 UNLESS the province or territory of self-employment (form ID) is MJ.",
                      kError, field, "T2203");
      break;
    }
    return true;
  }
  int jurisdictions = 0;
  for (const char* code : kThirteen)
    if (jurisdictionOnT2203(code, engine().currTaxpayer)) ++jurisdictions;
  if (jurisdictions < 2 && province() != "QC")
    add_review_list("When the province or territory of self-employment (form ID) is MJ, an entry is required in at least "
                    "two of the lines at column 4 of T2203.",
                    kError, "line52100", "T2203");
  if (province() == "QC" && amount("T2203", "line52220") != 0)
    add_review_list("When the province of residence on December 31 is Quebec (form ID), field 52220 of T2203 cannot have "
                    "an entry as any business income earned outside Canada must be allocated to Quebec.",
                    kError, "line52220", "T2203");
  if (amount("T1", "line12200") == 0 && !t1SelfEmployment())
    add_review_list("When the province or territory of self-employment is MJ (form ID), at least one of fields 12200, "
                    "13500, 13700, 13900, 14100 and/or 14300 on form T1 is required.",
                    kError, "self_employ_province", "ID");
  const double total = amount("T2203", "column4_total"), line1 = amount("T2203", "line1");
  if (total > line1 + 0.01 || total < line1 - 0.01)
    add_review_list("The total income allocated to all jurisdictions at column 4 of T2203 must be equal to line 1 of "
                    "T2203.",
                    kError, "column4_total", "T2203");
  // The statements in registry order; the copies of each in copy order.
  for (const char* form : {"T1163", "T1164", "T1273", "T1274", "T2042", "T2121", "T2125", "T5013"}) {
    for (int c = 0; c < copies(form); ++c) {
      const std::string postal = copyText(form, c, "postal_code");
      if (postal.empty()) continue;
      // The first three characters decide the jurisdiction; a shorter code is passed as it is,
      // since substr stops at the end. Several copies from the same province each add a row while
      // its column 2 is blank.
      const std::string code = provinceOfPostalCode(postal.substr(0, 3));
      if (!code.empty() && !column2Entered(code))
        add_review_list("You have claimed self-employment income for province/territory " + code +
                            ".\nYou need to enter self-employment income allocated to " + code +
                            " in column 2 of T2203. Enter 0 in column 2 if you have self-employment loss.",
                        kError, column2(code), "T2203");
    }
  }
  // Only a jurisdiction of T2203 has a column 2 to point at.
  const std::string home = province();
  if (!lineFromProvMJ(home).empty() && !column2Entered(home))
    add_review_list("Your province of resident on Dec. 31 on form ID is " + home +
                        ".\nYou need to enter self-employment income allocated to " + home +
                        " in column 2 of T2203. Enter 0 in column 2 if you have no self-employment income or have "
                        "self-employment loss.",
                    kError, column2(home), "T2203");
  return true;
}

// Runs in two passes: first it looks for repeated S5AMJ copies, then for S5AMJ copies that the
// dependants on S5A still need.
bool EPSS5AMJ() {
  if (!multipleJurisdictions()) return true;
  // Two copies for one dependant and jurisdiction would count the amounts twice.
  for (int m = 0; m < copies("S5AMJ"); ++m) {
    const std::string last = copyText("S5AMJ", m, "chart2_last_name");
    const std::string first = copyText("S5AMJ", m, "chart2_first_name");
    const std::string code = copyText("S5AMJ", m, "part3_province");
    // Unfinished copies are passed over; otherwise two blank ones would be taken as duplicates.
    if (last.empty() || first.empty() || code.empty()) continue;
    // Comparing with earlier copies only puts the row on the later one. With three identical
    // copies, the second and third each name copy 1, and the break keeps the third from naming
    // copy 2 as well.
    for (int k = 0; k < m; ++k)
      if (copyText("S5AMJ", k, "chart2_last_name") == last && copyText("S5AMJ", k, "chart2_first_name") == first &&
          copyText("S5AMJ", k, "part3_province") == code) {
        add_review_list(first + " " + last + " already has form S5AMJ (" + std::to_string(k + 1) + ") for " + code + ".",
                        kError, "part3_province", "S5AMJ", m + 1);
        break;
      }
  }
  if (!inUseOrUnlisted("S5A")) return true;
  for (int c = 0; c < copies("S5A"); ++c) {
    const std::string last = copyText("S5A", c, "chart2_last_name");
    const std::string first = copyText("S5A", c, "chart2_first_name");
    // The names are the key for the S5AMJ match below, so a copy lacking one gets a row and is not
    // matched. With both missing, only the last name is asked for at first.
    if (last.empty()) {
      add_review_list("Please enter last name of dependent on S5A (" + std::to_string(c + 1) + ")", kError,
                      "chart2_last_name", "S5A", c + 1);
      continue;
    }
    if (first.empty()) {
      add_review_list("Please enter first name of dependent on S5A (" + std::to_string(c + 1) + ")", kError,
                      "chart2_first_name", "S5A", c + 1);
      continue;
    }
    for (const char* code : kTwelve) {
      // A jurisdiction matters if income is allocated to it, if if_self_employ_province accepts
      // it, or if it is the filer's own province.
      if (!allocated(code) && !if_self_employ_province(code) && province() != code) continue;
      bool found = false;
      // Names and code must match exactly, including letter case. For a dependant with ON and BC
      // to cover and an S5AMJ for ON alone, one row is added, for BC, without a copy number
      // because there is no copy to lead to.
      for (int m = 0; m < copies("S5AMJ") && !found; ++m)
        found = copyText("S5AMJ", m, "chart2_last_name") == last && copyText("S5AMJ", m, "chart2_first_name") == first &&
                copyText("S5AMJ", m, "part3_province") == code;
      if (!found)
        add_review_list("Please add form S5AMJ for dependent " + first + " " + last + " for province/territory " + code +
                            ".",
                        kError, "part3_province", "S5AMJ");
    }
  }
  return true;
}

constexpr ReviewCheck kChecks[] = {
    {"EPSS2MJ", &EPSS2MJ},       {"EPSBC428MJ", &EPSBC428MJ}, {"EPSON428MJ", &EPSON428MJ},
    {"EPSNS428MJ", &EPSNS428MJ}, {"EPSNU428MJ", &EPSNU428MJ}, {"EPSPE428MJ", &EPSPE428MJ},
    {"EPSNL428MJ", &EPSNL428MJ}, {"EPST2203", &EPST2203},     {"EPSS5AMJ", &EPSS5AMJ},
};

}  // namespace

std::span<const ReviewCheck> multiJurisdictionChecks() { return kChecks; }

}  // namespace ledger::review
