// The fiscal period of every business, rental, farming, fishing and
// partnership statement, driven by a table naming each form's date fields.
#include <string>
#include <vector>

#include "engine/model/Dates.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"
#include "storage/StatementPeriods.h"
#include "storage/WorkBook.h"

namespace ledger::review {

namespace {

// The count returns to 0 first, so a second fill overwrites the list instead of adding to it. No
// bound is tested here: EPSPeriodFormList must have room for every record of statementPeriods().
void fillTable(WorkBook& wb) {
  wb.EPSPeriodFormCount = 0;
  for (const EPSPeriodForm& f : statementPeriods())
    wb.EPSPeriodFormList[static_cast<std::size_t>(wb.EPSPeriodFormCount++)] = f;
}

// Gives nullptr for a form without a record. The loop does not stop at a match, so the last of two
// records with the same name would win. The pointer leads into the workbook's own list and must
// not be kept after EPSPeriod1 clears it.
const EPSPeriodForm* recordOf(const WorkBook& wb, const std::string& form) {
  const EPSPeriodForm* found = nullptr;
  for (int i = 0; i < wb.EPSPeriodFormCount; ++i)
    if (wb.EPSPeriodFormList[static_cast<std::size_t>(i)].sheetName == form)
      found = &wb.EPSPeriodFormList[static_cast<std::size_t>(i)];
  return found;
}

// The cast drops any fraction. The callers take 0 to mean that the part was not entered.
long long dateField(const std::string& form, int copy, const std::string& field) {
  return static_cast<long long>(copyAmount(form, copy, field));
}

// Needs the table that EPSPeriod1 has just filled; with a count of 0 no form has a record and
// nothing is checked. Missing date parts are passed over here, and EPSPeriodMissing asks for them
// on statements that hold amounts.
bool EPSPeriod2() {
  const WorkBook& wb = thisWorkBook();
  Taxpayer& t = engine().current();
  const std::string T = std::to_string(currTaxYear);
  // The forms in registry order, the copies of each in copy order.
  for (std::size_t i = 0; i < t.allForms.count(); ++i) {
    const std::string form = t.allForms.objectAtIndex(i)->formName;
    const EPSPeriodForm* r = recordOf(wb, form);
    if (!r || !inUse(form)) continue;
    for (int c = 0; c < copies(form); ++c) {
      const int n = c + 1;
      // The shared ending of the messages; the copy at c = 1 ends in "(2)".
      const std::string where = " on form " + form + " (" + std::to_string(n) + ")";
      // The record supplies the field names, so the same code reads forms that name their dates
      // differently.
      const long long y1 = dateField(form, c, r->year1), m1 = dateField(form, c, r->month1);
      const long long d1 = dateField(form, c, r->day1), y2 = dateField(form, c, r->year2);
      const long long m2 = dateField(form, c, r->month2), d2 = dateField(form, c, r->day2);
      // Narrows the three parts to the int that isDate takes.
      const auto real = [](long long y, long long m, long long d) {
        return isDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
      };
      // Judged only when all three parts are entered. A start on 31 April is reported here.
      if (y1 && m1 && d1 && !real(y1, m1, d1)) {
        add_review_list(noSuchDate("The fiscal period start date" + where, static_cast<int>(y1), static_cast<int>(m1),
                                   static_cast<int>(d1)),
                        kError, r->year1, form, n);
        // An impossible date ends the whole check, not just this copy: later copies and forms are
        // looked at once it has been corrected. Findings already added stay.
        return true;
      }
      if (y2 && m2 && d2 && !real(y2, m2, d2)) {
        add_review_list(noSuchDate("The fiscal period end date" + where, static_cast<int>(y2), static_cast<int>(m2),
                                   static_cast<int>(d2)),
                        kError, r->year2, form, n);
        return true;
      }
      // Both dates are known to be real here, because an impossible one has returned above. Equal
      // day numbers count as an error too, so a period that starts and ends on the same day is
      // reported.
      if (y1 && m1 && d1 && y2 && m2 && d2 &&
          DateSerial(static_cast<int>(y1), static_cast<int>(m1), static_cast<int>(d1)).dayNumber >=
              DateSerial(static_cast<int>(y2), static_cast<int>(m2), static_cast<int>(d2)).dayNumber)
        add_review_list("The fiscal period start date cannot be equal to or later than the fiscal period end date" + where,
                        kError, r->year1, form, n);
      // The year ranges are tested even when month or day is blank. With a tax year of 2020, a
      // start in 2019 or 2020 and an end in 2020 or 2021 pass.
      if (y1 && (y1 < currTaxYear - 1 || y1 > currTaxYear))
        add_review_list("The fiscal period start year can only be " + std::to_string(currTaxYear - 1) + " or " + T +
                            where,
                        kError, r->year1, form, n);
      if (y2 && (y2 < currTaxYear || y2 > currTaxYear + 1))
        add_review_list("The fiscal period end year can only be " + T + " or " + std::to_string(currTaxYear + 1) + where,
                        kError, r->year2, form, n);
      if (y1 && y1 < y2 && m1 <= m2)
        add_review_list("The total number of months of a fiscal period cannot exceed 12" + where, kError, r->year2, form,
                        n);
    }
  }
  return true;
}

// The order matters: fill the table, run the check that reads it, then clear it. EPSPeriod2
// fetches the workbook for itself, so the table is handed over through that shared object and not
// as an argument. The answer is kept before the clearing, and the table is empty again afterwards.
bool EPSPeriod1() {
  WorkBook& wb = thisWorkBook();
  fillTable(wb);
  const bool answer = EPSPeriod2();
  wb.EPSPeriodFormList = {};
  wb.EPSPeriodFormCount = 0;
  return answer;
}

// A business, rental, farming or fishing statement that holds amounts is
// filed with its fiscal period: one left out is named, as the province of
// self-employment is. (A T5013 is the partnership's slip, not a statement.)
bool EPSPeriodMissing() {
  for (const EPSPeriodForm& r : statementPeriods()) {
    const std::string& form = r.sheetName;
    if (form == "T5013" || !inUse(form)) continue;
    for (int c = 0; c < copies(form); ++c) {
      // A copy without amounts may leave its period blank.
      if (!copyHoldsAmount(form, c)) continue;
      // Keeps the first blank part in the order start year, month, day, then end year, month, day.
      // With the start complete and only the end year entered, the finding points at month2. The
      // pointer refers to a field name inside r, so nothing is copied.
      const std::string* missing = nullptr;
      for (const std::string* part : {&r.year1, &r.month1, &r.day1, &r.year2, &r.month2, &r.day2})
        if (!missing && dateField(form, c, *part) == 0) missing = part;
      if (!missing) continue;
      const int n = c + 1;
      add_review_list("You entered amounts on form " + form + " (" + std::to_string(n) +
                          ") but did not enter its fiscal period: the dates it starts and ends.",
                      kError, *missing, form, n);
    }
  }
  return true;
}

// EPSPeriod2 is left out because it depends on the table; it is reached through EPSPeriod1.
constexpr ReviewCheck kChecks[] = {{"EPSPeriod1", &EPSPeriod1}, {"EPSPeriodMissing", &EPSPeriodMissing}};

}  // namespace

std::span<const ReviewCheck> fiscalPeriodChecks() { return kChecks; }

}  // namespace ledger::review
