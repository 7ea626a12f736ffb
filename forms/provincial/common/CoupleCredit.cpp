/*
 * Decides when a spouse counts for a family credit, takes back a second claim within a couple, and
 * builds and calculates the two-column family income chart. The chart's fields, sources and values
 * meet through the names made by FamilyIncomeChart::cell, which familyIncomeCell reads back into a
 * column and a row. Values run down a column from rows 1 and 2 to row 3, then with row 4 to row 5,
 * where familyIncome picks them up. familyIncomeSources and familyIncomeCell branch on the same
 * options, so a change to one has to be matched in the other.
 */
#include "forms/common/LineBasics.h"
#include "forms/common/SourceFilled.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/CoupleCredit.h"

#include <algorithm>
#include <cstdlib>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/mj/OtherJurisdictions.h"

namespace ledger::prov {

namespace {

using lines::amount;

}  // namespace

bool spouseOfTheYear() {
  return marriedOnID() || (filled("widowed", "ID") &&
                           (filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX")));
}

bool spouseAmountClaimed() { return filled("claim30300", "T1") || filled("spouse_claim30300", "T1"); }

bool spouseIncomeCounts() {
  // Tested first, so a non-resident spouse is left out even when ID says married.
  if (filled("spouseNonResident", "APPENDIX")) return false;
  if (marriedOnID()) return true;
  // Here ID shows no marriage or common-law union, so spouseOfTheYear can hold only through the
  // widowed case; the claimed spouse amount matters for that case alone.
  return spouseOfTheYear() && spouseAmountClaimed();
}

// The fields behind spouseIncomeCounts, which familyIncomeTotalSources appends to its own; a
// condition added to that test needs its field here as well.
const std::vector<std::string> kSpouseIncomeCountsSources = {
    "APPENDIX+spouseNonResident", "ID+married",     "ID+common_law",        "ID+widowed",
    "APPENDIX+marriedThisYear",   "APPENDIX+commonLawThisYear", "T1+claim30300", "T1+spouse_claim30300"};

// The other return claims on the form it files: a multiple-jurisdiction
// return on the jurisdiction's 428MJ form while T2203 allocates income to
// the jurisdiction (without it, on neither form), any other on the 428 form.
// The initial amount of a form that return does not use is no claim.
namespace {
double claimOfTheOtherReturn(const std::string& field, const std::string& form, const std::string& other) {
  if (getFieldValue("self_employ_province", "ID", "0", other).text() != "MJ")
    return getFieldValue(field, form, "0", other).num();
  // The first two letters of the form name are the jurisdiction: "PE428" gives "PE", and from it
  // "PE428MJ".
  const std::string code = form.substr(0, 2);
  if (getFieldValue(lineFromProvMJ(code), "T2203", "0", other).num() == 0) return 0;
  return getFieldValue(field, code + "428MJ", "0", other).num();
}
}  // namespace

void oneClaimPerCouple(FieldData& f, const std::string& form) {
  // An entry of 0 claims nothing, and without a form and its taxpayer there is no index to find
  // the other return by.
  if (numValueOf(f) == 0 || !FormFrame::isCouple() || !parentOf(f) || !parentOf(f)->taxpayer()) return;
  // The two returns are numbered 0 and 1, so index 0 looks at return 1 and index 1 at return 0.
  const std::string other = std::to_string(1 - parentOf(f)->taxpayer()->index);
  if (claimOfTheOtherReturn(nameOf(f), form, other) == 0) return;
  MsgBox("You cannot claim the credit since your spouse has claimed.");
  // The claim entered second gives way; the other return is only read, so its claim stands.
  setValueOf(f, "0");
}

bool exclusiveClaimValid(FieldData& f, const char* other, const std::string& message) {
  // The amount judged is the entry being checked; f serves only to reach the form that holds the
  // other line.
  if (leadingNumber(FormFrame::checkedEntry()) == 0) return true;
  const FieldData* o = parentOf(f) ? parentOf(f)->field(other) : nullptr;
  if (o && numValueOf(o) != 0) {
    setMsgBox(message);
    return false;
  }
  return true;
}

// ------------------------------------------------ adjusted family net income

void addFamilyIncomeFields(const FamilyIncomeChart& c, FieldList& out, int page, const char* heading,
                           const char* netIncome) {
  const auto line = [&c](int row) { return std::to_string(c.firstLine + row - 1); };
  const std::string rdsp = c.withDeductions ? " and registered disability savings plan income" : "";
  const std::string labels[] = {
      netIncome ? netIncome : "Net income (line 23600 of the return) minus line 52300 of schedule 3",
      "Universal child care benefit repayment (line 21300)" +
          (c.withDeductions ? rdsp + " repayment (included on line 23200)" : std::string()),
      "Line " + line(1) + " plus line " + line(2),
      "Universal child care benefit (line 11700)" + (c.withDeductions ? rdsp + " (line 12500)" : std::string()),
      "Line " + line(3) + " minus line " + line(4) + " (if negative, enter 0)"};
  static const char* const kColumns[] = {"Column 1 - You", "Column 2 - Your spouse or common-law partner"};
  for (int column = 1; column <= 2; ++column)
    for (int row = 1; row <= 5; ++row) {
      RowShow shown = out.money(c.cell(column, row), page, line(row) + " " + labels[row - 1]);
      // Headings hang on the first row of a column, and the section heading on column 1 alone,
      // where the chart opens.
      if (row != 1) continue;
      shown.within(kColumns[column - 1]);
      if (column == 1 && heading) shown.under(heading);
    }
}

std::vector<std::string> familyIncomeSources(const FamilyIncomeChart& c, int column, int row) {
  const bool own = column == 1;
  switch (row) {
    case 1: {
      std::vector<std::string> v;
      if (!c.splitIncome)
        v = own ? std::vector<std::string>{"T1+line23600", "S3+line52300"}
                : std::vector<std::string>{"ID+spouse_net_income", "APPENDIX+line52300"};
      else
        v = own ? std::vector<std::string>{"T1+line23600_TOSI", "S3+line52300"}
                : std::vector<std::string>{"ID+spouse_net_income_TOSI", "APPENDIX+line52300"};
      // familyIncomeCell sets this cell to 0 by jurisdiction, so the province is a source next to
      // the amounts.
      if (own && c.jurisdiction) v.push_back("ID+dec31_province_internal");
      return v;
    }
    case 2: {
      std::vector<std::string> v{own ? "T1+line21300" : "ID+spouse_UCCB_repayment"};
      if (c.withDeductions) v.push_back(own ? "APPENDIX+line23200_23" : "APPENDIX+line55380");
      return v;
    }
    case 3:
    case 5:
      // Both rows combine the two above them: row 3 takes rows 1 and 2, row 5 takes rows 3 and 4.
      return {c.cell(column, row - 2), c.cell(column, row - 1)};
    case 4: {
      std::vector<std::string> v =
          own ? std::vector<std::string>{"T1+adjusted_line11700"}
              : std::vector<std::string>{"ID+spouse_UCCB", "ID+spouse_net_income", "ID+spouse_UCCB_repayment"};
      if (c.withDeductions) v.push_back(own ? "T1+line12500" : "APPENDIX+line55370");
      return v;
    }
    default:
      return {};
  }
}

// One method serves the ten cells by parsing the name of the line being worked out. With firstLine
// 61, "col2_line64" gives column 2 and row 64 - 61 + 1 = 4. A name of another shape, or a row
// outside 1 to 5, returns before anything is stored.
void familyIncomeCell(const FamilyIncomeChart& c) {
  const FieldData* f = FormFrame::lineWorkedOut();
  if (!f || nameOf(f).rfind("col", 0) != 0) return;
  const int column = std::atoi(nameOf(f).c_str() + 3);
  const std::size_t cut = nameOf(f).find("_line");
  if (cut == std::string::npos) return;
  const int row = std::atoi(nameOf(f).c_str() + cut + 5) - c.firstLine + 1;
  const bool own = column == 1;
  double v = 0;
  switch (row) {
    case 1:
      if (c.splitIncome)
        v = own ? amount("line23600_TOSI", "T1") - amount("line52300", "S3")
                : amount("spouse_net_income_TOSI", "ID") - amount("line52300", "APPENDIX");
      else
        v = own ? amount("line23600", "T1") - amount("line52300", "S3")
                : amount("spouse_net_income", "ID") - amount("line52300", "APPENDIX");
      v = atLeastZero(v);
      if (own && c.jurisdiction && !jurisdictionCalculates(c.jurisdiction)) v = 0;
      break;
    case 2:
      v = own ? amount("line21300", "T1") : amount("spouse_UCCB_repayment", "ID");
      if (c.withDeductions) v += own ? amount("line23200_23", "APPENDIX") : amount("line55380", "APPENDIX");
      break;
    case 3:
      v = amount(c.cell(column, 1)) + amount(c.cell(column, 2));
      break;
    case 4:
      // The spouse's benefit is held to net income plus repayment: a benefit of 1,200 with income
      // of 800 and a repayment of 100 counts as 900. That is why all three fields are sources of
      // this cell.
      v = own ? amount("adjusted_line11700", "T1")
              : std::min(amount("spouse_UCCB", "ID"),
                         amount("spouse_net_income", "ID") + amount("spouse_UCCB_repayment", "ID"));
      // Added after the minimum, so the plan income is not held down by that ceiling.
      if (c.withDeductions) v += own ? amount("line12500", "T1") : amount("line55370", "APPENDIX");
      break;
    case 5:
      v = atLeastZero(amount(c.cell(column, 3)) - amount(c.cell(column, 4)));
      break;
    default:
      return;
  }
  FormData::store(v);
}

// Column 2 is calculated whether or not the spouse counts; the choice falls here. Row 5 amounts of
// 40,000 and 25,000 give 65,000, or 40,000 when the spouse is left out.
double familyIncome(const FamilyIncomeChart& c) {
  return amount(c.cell(1, 5)) + (spouseIncomeCounts() ? amount(c.cell(2, 5)) : 0);
}

std::vector<std::string> familyIncomeTotalSources(const FamilyIncomeChart& c) {
  std::vector<std::string> v{c.cell(1, 5), c.cell(2, 5)};
  v.insert(v.end(), kSpouseIncomeCountsSources.begin(), kSpouseIncomeCountsSources.end());
  return v;
}

}  // namespace ledger::prov
