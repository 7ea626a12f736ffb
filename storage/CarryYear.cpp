// Whether last year's file is last year's: the file holds no year of its
// own, but its dates do. A statement's fiscal period, a slip's year and the
// date the return was filed each name the tax year they belong to; when one
// names another year than last year's, the person is asked before anything
// is carried (another year's closing balances are not this year's opening
// ones).

#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "storage/CarryForward.h"
#include "storage/LastYearFile.h"
#include "storage/StatementPeriods.h"
#include "storage/TaxFileFormat.h"

namespace ledger {

namespace {

constexpr int kLastYear = currTaxYear - 1;
// Lines of the question that name a date of another year.
constexpr std::size_t kFindingsShown = 5;

// A slip's year, and how many years after last year it may name: a
// contribution receipt covers the first sixty days of the next year too.
struct SlipYear {
  const char* form;
  const char* field;
  int later = 0;
};
constexpr SlipYear kSlipYears[] = {
    {"T4", "year"},       {"T4A", "year"},       {"T4A(OAS)", "year"}, {"T4A(P)", "year"},
    {"T4A-RCA", "year"},  {"T4E", "year"},       {"T4PS", "year"},     {"T4RIF", "year"},
    {"T4RSP", "year"},    {"T3", "year"},        {"T5", "year"},       {"T5003", "year"},
    {"T5004", "year"},    {"T5007", "year"},     {"T5008", "year"},    {"T1204", "year"},
    {"T2202", "year"},    {"RC62", "year"},      {"RC210", "year"},    {"T3", "trust_year_ending_year"},
    {"RRSP(R)", "year", 1}, {"PRPP(R)", "year", 1},
};

// The filing dates of form ID ("yyyy-MM-dd"): last year's return is filed
// once that year is over.
constexpr const char* kFilingDates[] = {"returnNetfiled", "returnReNetfiled", "returnAmended"};

// The year a text names: four digits, alone or opening a date; 0 otherwise
// (a text that names no year is not a year of another return).
int yearOf(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || text.size() < first + 4) return 0;
  int year = 0;
  for (std::size_t i = first; i < first + 4; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    year = year * 10 + (text[i] - '0');
  }
  const std::size_t after = first + 4;
  const bool alone = text.find_first_not_of(" \t\r\n", after) == std::string::npos;
  return alone || text[after] == '-' ? year : 0;
}

}  // namespace

bool CarryForward::otherYearDeclined() {
  std::vector<std::string> findings;
  const auto note = [&](const std::string& form, int copy, const std::string& what) {
    findings.push_back("form " + copyCaption(form, static_cast<std::size_t>(copy)) + ": " + what);
  };
  // A statement's or a partnership's fiscal period is of last year when it
  // ends in that year (or in the next, a period begun in that year) and
  // begins in that year or the one before, as the review holds this year's.
  // Last year's file names a statement by last year's form (an older
  // business statement by its own), with the period fields of this year's.
  const auto period = [&](const std::string& form, const EPSPeriodForm& p) {
    for (int j = 1, count = file_.xmlFormDataCount(form, n_); j <= count; ++j) {
      const int start = yearOf(text(p.year1, form, j));
      const int end = yearOf(text(p.year2, form, j));
      if (end != 0 && end != kLastYear && end != kLastYear + 1)
        note(form, j, "a fiscal period ending in " + std::to_string(end));
      else if (start != 0 && start != kLastYear && start != kLastYear - 1)
        note(form, j, "a fiscal period beginning in " + std::to_string(start));
    }
  };
  for (const EPSPeriodForm& p : statementPeriods()) {
    bool carried = false;
    for (const CarriedStatement& s : carriedStatements())
      if (p.sheetName == s.thisYear) {
        period(s.lastYear, p);
        carried = true;
      }
    if (!carried) period(p.sheetName, p);
  }
  for (const SlipYear& s : kSlipYears)
    for (int j = 1, count = file_.xmlFormDataCount(s.form, n_); j <= count; ++j) {
      const int year = yearOf(text(s.field, s.form, j));
      if (year != 0 && (year < kLastYear || year > kLastYear + s.later))
        note(s.form, j, "a slip of " + std::to_string(year));
    }
  for (const char* date : kFilingDates) {
    const std::string filed = text(date, "ID");
    const int year = yearOf(filed);
    if (year != 0 && year <= kLastYear)
      findings.push_back("form ID: filed on " + readableName(filed) + ", before " + std::to_string(kLastYear) +
                         " was over");
  }
  if (findings.empty()) return false;
  std::string question = "Last year's file may not hold the return of " + std::to_string(kLastYear) +
                         ": its dates name another year.";
  for (std::size_t i = 0; i < findings.size() && i < kFindingsShown; ++i) question += "\n" + findings[i];
  if (findings.size() > kFindingsShown)
    question += format("\n... and %zu more.", findings.size() - kFindingsShown);
  question += "\n\nDo you want to carry forward from it all the same?";
  return getMsgBoxDefaultNo(question) != 1;
}

}  // namespace ledger
