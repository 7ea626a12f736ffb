#pragma once
// The low-income tax reductions of the Atlantic forms are family credits:
// they test the same spouse of the year, count the spouse's adjusted net
// income under the same conditions, and let only one return of a couple
// claim the basic reduction. Written once here.

#include <string>
#include <vector>

#include "forms/common/CalcList.h"

namespace ledger {
class FieldData;
}

namespace ledger::prov {

// A spouse or common-law partner for the year: married or common-law on ID,
// or widowed after a union begun in the year.
bool spouseOfTheYear();
// The spouse amount is claimed on this return or on the spouse's.
bool spouseAmountClaimed();
// The spouse's adjusted net income joins the family income: a resident
// spouse, married or common-law, or widowed after a union of the year with
// the spouse amount claimed.
bool spouseIncomeCounts();
extern const std::vector<std::string> kSpouseIncomeCountsSources;

// The couple rule of a basic reduction (`field` of the jurisdiction's 428
// form `form`, "PE428", whichever of its forms the claim is entered on): a
// claim entered while the other return of the file already claims it, on
// the form that return files (its 428MJ form on a multiple-jurisdiction
// return that allocates income to the jurisdiction), is taken back to 0 with
// the message every such credit shows.
void oneClaimPerCouple(FieldData& field, const std::string& form);

// An entry into one of two lines that exclude each other (the reduction
// claimed here and the one passed over by the spouse) is refused while the
// other holds an amount; an entry of 0 gives the claim up and is always
// accepted. Answers false after showing the message.
bool exclusiveClaimValid(FieldData& field, const char* other, const std::string& message);

// The adjusted family net income chart: column 1 the taxpayer, column 2 the
// spouse, five rows numbered from `firstLine` ("col1_line61" to
// "col2_line65" on NB428):
//   row 1  net income (split income included) less line 52300 of S3
//   row 2  the universal child care benefit and disability savings plan
//          repayments (with `withDeductions`, also the part of line 23200 the
//          appendix keeps)
//   row 3  row 1 + row 2
//   row 4  the benefit and plan income (with `withDeductions`, also line 12500)
//   row 5  row 3 − row 4, at least 0
struct FamilyIncomeChart {
  int firstLine;
  bool withDeductions;
  // Row 1 on the net income with the split income (T1 line 23600_TOSI, ID
  // spouse_net_income_TOSI), or without it (Nova Scotia's forms).
  bool splitIncome = true;
  // Row 1 of column 1 is 0 while this jurisdiction's forms do not follow
  // their sources, so a credit form first used for another province keeps
  // no snapshot of the return's income (BC479); nullptr: always the income.
  const char* jurisdiction = nullptr;
  std::string cell(int column, int row) const {
    return "col" + std::to_string(column) + "_line" + std::to_string(firstLine + row - 1);
  }
};

// The chart's ten cells, column by column, worded with their line numbers
// under the two column headings; `heading` opens a section before them, and
// `netIncome` words row 1 where the form takes the net income unreduced.
void addFamilyIncomeFields(const FamilyIncomeChart& c, FieldList& out, int page, const char* heading = nullptr,
                           const char* netIncome = nullptr);
// Calculates the chart cell being calculated.
void familyIncomeCell(const FamilyIncomeChart& c);
std::vector<std::string> familyIncomeSources(const FamilyIncomeChart& c, int column, int row);
// Declares the cells with `method`, the copy class's one-line call of
// familyIncomeCell.
template <class F>
void addFamilyIncomeCalcs(const FamilyIncomeChart& c, CalcList& out, void (F::*method)()) {
  for (int column = 1; column <= 2; ++column)
    for (int row = 1; row <= 5; ++row) out.add(c.cell(column, row), method, familyIncomeSources(c, column, row));
}
// The family net income: the taxpayer's row 5, with the spouse's when it
// counts (spouseIncomeCounts), and its sources.
double familyIncome(const FamilyIncomeChart& c);
std::vector<std::string> familyIncomeTotalSources(const FamilyIncomeChart& c);

}  // namespace ledger::prov
