// Conditions of the identification, employment and self-employment pages.
// The self-employment pages work over one statement copy: a first page
// records two answers held in the copy, the following pages are shown by
// them and tick the copy's child-form markers, whose change handler attaches
// the reconciliation, capital cost or motor vehicle child copy.

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/CallbackBodies.h"
#include "interview/model/CallbackSupport.h"

namespace ledger::interview::body {

using namespace cb;

namespace {

bool ticked(const char* field, const char* form) { return filled(fieldOf(field, form)); }

// Married or common-law at the end of the year, or a marriage or union during it.
bool showsSpouse() {
  if (ticked("married", "ID") || ticked("common_law", "ID")) return true;
  if (!ticked("marriageChange", "APPENDIX")) return false;
  return ticked("marriedThisYear", "APPENDIX") || ticked("commonLawThisYear", "APPENDIX");
}

// Puts the farm program statement of the province into use for a farmer in
// the program; answers whether it applies.
bool farmProgram(std::initializer_list<const char*> provinces, const char* form, const CallArg& arg) {
  if (!flag("Farming") || !flag("CAIS")) return false;
  const std::string& province = engine().currProvince;
  bool here = false;
  for (const char* p : provinces) here = here || province == p;
  if (!here) return false;
  if (arg.mayWrite) {
    Taxpayer& t = engine().current();
    for (int i = 0; t.formList && i < t.formList->iFormcount; ++i)
      if (t.formList->getForm(i) == form && !t.formList->getFormUsed(i)) t.addForm(form);
  }
  return true;
}

// The first child copy's amount while the copy is reconciled to December 31.
Text reconciledAmount(const CallArg& arg, const char* field) {
  if (!filled(copyField(arg.copy, "reconciliation"))) return money(0);
  FormData* child = arg.copy ? arg.copy->childForms[0] : nullptr;
  return money(copyField(child, field).num());
}

// Writes "True" or "False" into a field of the page's copy from a flag.
void writeAnswer(const char* field, const char* flagName) {
  FormData* copy = pageCopy();
  if (FieldData* f = copy ? copy->field(field) : nullptr) enterOnPage(*f, flag(flagName) ? "True" : "False");
}

}  // namespace

bool I2mn2(const CallArg&) { return showsSpouse(); }
bool I2mn5(const CallArg&) { return !couple() && showsSpouse(); }
// A date of entry into Canada or of departure from it in the year: both its
// month and its day, as the review reads them.
bool I2mn31(const CallArg&) {
  const auto given = [](const char* month, const char* day) {
    return nonZero(fieldOf(month, "ID")) && nonZero(fieldOf(day, "ID"));
  };
  return given("entry_month", "entry_day") || given("departure_month", "departure_day");
}
bool I3mn14(const CallArg&) { return ticked("taxExempt_income_yes", "ID"); }
bool I3mn043(const CallArg&) { return flag("Farming") && !flag("CAIS"); }

bool I3mn024(const CallArg& arg) {
  return record(arg, {{"Dec31", "Dec31", true}, {"fiscalYearChange", "fiscalYearChange", true}});
}
bool recordMotor(const CallArg& arg) { return record(arg, {{"Motor", "motor", false}}); }
bool I3mn0451(const CallArg& arg) {
  return record(arg, {{"CCA", "cca", false}, {"Motor", "motor", false}});
}

bool I3mn025(const CallArg& arg) {
  if (arg.mayWrite) {
    writeAnswer("Dec31", "Dec31");
    writeAnswer("fiscalYearChange", "fiscalYearChange");
  }
  if (!flag("Dec31")) return false;
  return markField(arg, flag("fiscalYearChange"), "reconciliation");
}

bool I3mn026(const CallArg& arg) {
  if (flag("Dec31")) return false;
  return markField(arg, !flag("fiscalYearChange"), "reconciliation");
}

bool IfCCA(const CallArg& arg) { return boxTicked(arg, "CCA", "cca"); }
bool IfMotor(const CallArg& arg) { return boxTicked(arg, "Motor", "motor"); }

bool I3mn042(const CallArg& arg) { return farmProgram({"AB", "ON", "SK", "PE"}, "T1163", arg); }
bool I3mn044(const CallArg& arg) {
  return farmProgram({"BC", "MB", "NB", "NL", "NS", "YT"}, "T1273", arg);
}

bool Dec31(const CallArg& arg) {
  return copyField(arg.copy, "Dec31").text() == "True" &&
         copyField(arg.copy, "fiscalYearChange").text() == "True";
}
bool election(const CallArg& arg) {
  return copyField(arg.copy, "Dec31").text() != "True" &&
         copyField(arg.copy, "fiscalYearChange").text() != "True";
}

Text amountL(const CallArg& arg) { return reconciledAmount(arg, "business_lineL"); }
Text amountG(const CallArg& arg) { return reconciledAmount(arg, "business_lineG"); }

}  // namespace ledger::interview::body
