// The farm program statements: the province of the main farmstead, the
// supplementary pages, the rows of sections 7 and 8, the main statement of
// an additional one, and the contact person and farm location of T1273.
#include <string>

#include "engine/model/Text.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// The match is exact and case-sensitive. A blank code matches none of the lists used below, so a
// statement with no province entered passes the province tests.
bool in(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

// The copy index c counts from 0. Any text at all in the netfile field marks the copy as one to
// check.
bool filed(const char* form, int c) { return !copyText(form, c, "netfile").empty(); }

// Scans 1 to 4: the statement fits the province of the main farmstead.
void farmsteadScan(const char* form, bool harmonized, const char* otherForm) {
  for (int c = 0; c < copies(form); ++c) {
    if (!filed(form, c)) continue;
    const std::string home = copyText(form, c, "province_of_main_farmstead");
    // Copies are read from 0 but reported from 1, so the copy at c = 0 is named as copy 1 in the
    // finding.
    const int n = c + 1;
    const std::string name = form;
    // The statements that are not harmonized are refused for these provinces. T1163 with home "BC"
    // gives "Use form T1273 instead of T1163".
    if (!harmonized && in(home, {"BC", "MB", "NB", "NL", "NS", "YT"})) {
      add_review_list("Use form " + std::string(otherForm) + " instead of " + name +
                          " to claim AgriStability and AgriInvest Programs income.",
                      kError, "province_of_main_farmstead", form, n);
      return;
    }
    // The reverse case: harmonized statements are refused for these four. T1273 with "ON" is sent
    // to T1163, and T1274 with "ON" to T1164. The two messages are worded differently, hence the
    // branch on the name.
    if (harmonized && in(home, {"AB", "ON", "SK", "PE"})) {
      if (name == "T1273")
        add_review_list("When the province/territory of main farmstead is " + home +
                            ", you can't use Harmonized AgriStability and AgriInvest Programs forms.\nUse form T1163 "
                            "instead of T1273 to claim AgriStability and AgriInvest Programs income.",
                        kError, "province_of_main_farmstead", form, n);
      else
        add_review_list("Use form T1164 instead of T1274 to claim AgriStability and AgriInvest Programs income.", kError,
                        "province_of_main_farmstead", form, n);
      return;
    }
    // These three are refused on all four forms, so the test does not look at harmonized. No code
    // here is in either list above, so the order of the province tests does not change which
    // message is given.
    if (in(home, {"NT", "NU", "QC"})) {
      add_review_list("When the province/territory of main farmstead is " + home +
                          ", you can't use AgriStability and AgriInvest Programs forms, including " + name + ".",
                      kError, "province_of_main_farmstead", form, n);
      return;
    }
    // Reached when the province, if entered, suits the form. The test reads the field CAIS, while
    // the finding points at PIN5.
    if (harmonized && copyText(form, c, "CAIS").empty()) {
      add_review_list("Enter AgriStability and AgriInvest Programs supplementary information in page 5-7 of form T1273.",
                      kError, "PIN5", form, n);
      return;
    }
  }
}

// Scans 5 to 8: sections 7 and 8 use their first 10 rows, and crops give units.
void sectionScan(const char* form, int section, const char* breakAfterOnly) {
  const std::string name = form;
  for (int c = 0; c < copies(form); ++c) {
    if (!filed(form, c)) continue;
    const std::string stem = "section" + std::to_string(section) + "_code";
    // The field name is the stem plus the row number: for section 7, a code in row 12 is found as
    // section7_code12. The lowest filled row past 10 is the one reported.
    for (int row = 11; row <= 50; ++row)
      if (!copyText(form, c, stem + std::to_string(row)).empty()) {
        add_review_list("Use only first 10 rows of section " + std::to_string(section) + ", " +
                            (section == 7 ? "Livestock" : "Crop") + " Inventory Valuation, on form " + name + "." +
                            breakAfterOnly + "To claim more than 10 items, please print out your tax return and mail it "
                                             "to CRA.",
                        kError, stem + std::to_string(row), form, c + 1);
        return;
      }
    // Section 7 has no units test, so the scan goes on to the next copy.
    if (section != 8) continue;
    // Rows 11 to 50 are known to be blank by now, since a code there would have ended the scan
    // above. In effect this tests rows 1 to 10: a code in section8_code3 with section8_unit3 blank
    // is reported on row 3.
    for (int row = 1; row <= 50; ++row)
      if (!copyText(form, c, stem + std::to_string(row)).empty() &&
          copyText(form, c, "section8_unit" + std::to_string(row)).empty()) {
        add_review_list("Please enter column Units for row " + std::to_string(row) + " in Section 8 of form " + name + ".",
                        kError, "section8_unit" + std::to_string(row), form, c + 1);
        return;
      }
  }
}

// The eight scans are independent: a finding that ends one does not hold back the next, so one run
// can add up to eight. Findings leave through add_review_list alone, and the return value is true
// whatever was found.
bool EPSCAIS() {
  farmsteadScan("T1163", false, "T1273");
  farmsteadScan("T1164", false, "T1274");
  farmsteadScan("T1273", true, "T1163");
  farmsteadScan("T1274", true, "T1164");
  sectionScan("T1273", 7, "\n\n");
  sectionScan("T1274", 7, "\n\n");
  sectionScan("T1273", 8, "\n\n");
  sectionScan("T1274", 8, "\n");
  return true;
}

// The T1164 is an additional statement and needs a main T1163. The finding is put on T1163, the
// form still to be completed, rather than on the T1164 that raised it.
bool EPST1164() {
  if (ticked("T1164", "netfile1") && text("T1163", "netfile").empty())
    add_review_list("To use form T1164, you must first use form T1163.", kError, "farm_loss_type", "T1163");
  return true;
}

// The same rule for the harmonized pair: T1274 needs T1273.
bool EPST1274() {
  if (ticked("T1274", "netfile1") && text("T1273", "netfile").empty())
    add_review_list("To use form T1274, you must first use form T1273.", kError, "farm_loss_type", "T1273");
  return true;
}

// Nothing is tested unless T1273 is marked for filing. After that the tests do not exclude one
// another, so one run can add several findings.
bool EPST1273() {
  if (text("T1273", "netfile").empty()) return true;
  const auto has = [](const char* f) { return ticked("T1273", f); };
  const bool contact = has("contact_person");
  bool anyContact = false;
  // One filled field is enough to set anyContact. It serves both directions below: a contact
  // declared with no details, and details given with no contact declared.
  for (const char* f : {"contact_first_name", "contact_last_name", "contact_business_name", "contact_address",
                        "contact_city", "contact_province", "contact_postal_code"})
    anyContact = anyContact || has(f);
  // With contact_person ticked and nothing else entered, this test and the next both report: the
  // letter question is unanswered and the details are missing.
  if (contact && !answered("T1273", "letter2contact_yes", "letter2contact_no"))
    add_review_list("Please designate if you want a copy of your Calculation of Programs Benefits (COB) for the "
                    "AgriStability program sent to your contact person on form T1273.",
                    kError, "letter2contact_yes", "T1273");
  if (contact && !anyContact)
    add_review_list("Please enter information of contact person on form T1273.", kError, "contact_first_name", "T1273");
  if (!contact && anyContact)
    add_review_list("Information of contact person should NOT be entered if you have no contact person on form T1273.",
                    kError, "contact_person", "T1273");
  // Complete means a name and a full address, where the name is either first and last together or
  // a business name. A business name with address, city and province but no postal code is still
  // incomplete.
  const bool complete = ((has("contact_first_name") && has("contact_last_name")) || has("contact_business_name")) &&
                        has("contact_address") && has("contact_city") && has("contact_province") &&
                        has("contact_postal_code");
  // This does not depend on contact_person. A yes to the letter asks for complete details even
  // when the contact box is not ticked.
  if (has("letter2contact_yes") && !complete)
    add_review_list("You have selected to send a copy to your contact person on form T1273. At least one of the "
                    "information of the contact person is needed:\n. first name, last name and full address\n. business "
                    "name and full address",
                    kError, "letter2contact_yes", "T1273");
  // Any one of the seven location fields counts, and only a farmstead in NL turns that into a
  // finding.
  bool location = false;
  for (const char* f : {"district_name", "district_number", "quarter", "section", "township", "range", "meridian"})
    location = location || has(f);
  if (text("T1273", "province_of_main_farmstead") == "NL" && location)
    add_review_list("When the province/territory of main farmstead is NL, you can't enter information for location of "
                    "main farmstead on form T1273.",
                    kError, "district_name", "T1273");
  // Runs for every province and does not skip a blank number, so the result for a blank is
  // whatever isNumeric gives.
  if (!isNumeric(text("T1273", "district_number")))
    add_review_list("District number on form T1273 should be a number.", kError, "district_number", "T1273");
  return true;
}

// Each entry ties the name of a check to its function; a new check in this file has to be added
// here to be reached through farmProgramChecks.
constexpr ReviewCheck kChecks[] = {
    {"EPSCAIS", &EPSCAIS}, {"EPST1164", &EPST1164}, {"EPST1273", &EPST1273}, {"EPST1274", &EPST1274}};

}  // namespace

// The span refers to the static array and copies nothing, so the array must keep static storage.
std::span<const ReviewCheck> farmProgramChecks() { return kChecks; }

}  // namespace ledger::review
