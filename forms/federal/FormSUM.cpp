// Form SUM, page 1: the main amounts of the T1 in five columns. Column 1 is
// this return, column 2 the other return of a couple (spouse fields, so only
// while the file holds both returns), column 3 the family, column 4 last
// year's amounts that carry-forward writes, column 5 the change from last
// year. Nothing here clamps: losses, a refund and a decrease are negative.
#include "engine/model/FieldAccess.h"
#include "forms/federal/FormSUM.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/SourceRows.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// Fills the five-column chart from one table: a row of kRows gives the stem of its field names,
// the words of its label and the T1 lines to add up. The stem and a column digit make a cell name,
// such as total_income3. The fields, the sources, the method table and the calculation all go
// through this same table, so a new row gets all four at once. A calculation runs the other way,
// from the current field back to its row, and then reads through source lists built once for each
// row.
struct ChartRow {
  const char* name;
  const char* words;               // what the row shows, for the page
  // Empty for provincial_credits, whose amount comes from a 428 form instead; summing an empty
  // list would only give 0.
  std::vector<const char*> lines;  // the T1 lines whose sum fills columns 1 and 2
};

// Rows 22 and 35 have rules of their own (below).
const ChartRow kRows[] = {
    {"employment_income", "Employment income and other employment income", {"line10100", "line10400"}},
    {"pension_income", "Old age security pension, CPP or QPP benefits, other pensions and elected split-pension amount", {"line11300", "line11400", "line11500", "line11600"}},
    {"EI", "Employment insurance and other benefits", {"line11900"}},
    {"investment_income", "Taxable dividends, interest and other investment income", {"line12000", "line12100"}},
    {"partner_income", "Net partnership income of a limited or non-active partner", {"line12200"}},
    {"rental_income", "Net rental income", {"line12600"}},
    {"capital_gain", "Taxable capital gains", {"line12700"}},
    {"support_payment", "Support payments received", {"line12800"}},
    {"RRSP_income", "RRSP income", {"line12900"}},
    {"other_income", "Other income, taxable scholarships, universal child care benefit and RDSP income", {"line13000", "line13010", "line11700", "line12500"}},
    {"selfEmployment_income", "Net business, professional, commission, farming and fishing income", {"line13500", "line13700", "line13900", "line14100", "line14300"}},
    {"social_assistance", "Workers' compensation, social assistance and net federal supplements", {"line14700"}},
    {"total_income", "Total income", {"line15000"}},
    {"RPP_deduction", "Pension plan, RRSP and PRPP, and split-pension deductions", {"line20700", "line20800", "line21000"}},
    {"union", "Union and professional dues", {"line21200"}},
    {"child_care", "Child care expenses", {"line21400"}},
    {"disability_support", "Disability supports deduction", {"line21500"}},
    {"ABIL", "Allowable business investment loss", {"line21700"}},
    {"moving", "Moving expenses", {"line21900"}},
    {"supportPayment", "Support payments made: allowable deduction", {"line22000"}},
    {"carrying_charge", "Carrying charges and interest expenses", {"line22100"}},
    {"selfEmploy_CPP", "Deductions for CPP or QPP contributions on self-employment income, enhanced contributions and PPIP premiums", {"line22200", "line22215", "line22300"}},
    {"EDE", "Exploration and development expenses", {"line22400"}},
    {"employment_expenses", "Other employment expenses", {"line22900"}},
    {"clergy_residence", "Clergy residence deduction", {"line23100"}},
    {"social_benefits", "Social benefits repayment (deduction)", {"line23500"}},
    {"net_income", "Net income", {"line23600"}},
    {"security_options", "Security options deductions", {"line24900"}},
    {"other_year_losses", "Limited partnership, non-capital and net capital losses of other years", {"line25100", "line25200", "line25300"}},
    {"capital_gains_deduction", "Capital gains deduction", {"line25400"}},
    {"other_deductions", "Other deductions, Canadian Armed Forces and police deduction, other payments deduction, additional deductions and UCCB repayment", {"line23200", "line24400", "line25000", "line25600", "line21300"}},
    {"northern_residents", "Northern residents deductions", {"line25500"}},
    {"taxable_income", "Taxable income", {"line26000"}},
    {"federal_credits", "Total federal non-refundable tax credits", {"line35000"}},
    {"provincial_credits", "Provincial or territorial non-refundable tax credits", {}},
    {"federal_tax", "Net federal tax", {"line42000"}},
    {"selfEmployment_CPP", "CPP contributions payable on self-employment and other earnings", {"line42100"}},
    {"selfEmployment_EI", "EI premiums payable on self-employment and other eligible earnings", {"line42120"}},
    {"socialBenefits_repayment", "Social benefits repayment (payable)", {"line42200"}},
    {"provincial_tax", "Provincial or territorial tax", {"line42800"}},
    {"total_payable", "Total payable", {"line43500"}},
    {"tax_deducted", "Total income tax deducted", {"line43700"}},
    {"cppEI_overpayment", "CPP overpayment and EI overpayment", {"line44800", "line45000"}},
    {"medial_supplement", "Refundable medical expense supplement", {"line45200"}},
    {"other_credits", "Yukon First Nations abatement, climate action incentive, Canada workers benefit and other refundable credits", {"line44100", "line45110", "line45300", "line45400", "line45600", "line45700", "line46900"}},
    {"instalments", "Tax paid by instalments", {"line47600"}},
    {"provincal_credits", "Provincial or territorial credits (refundable)", {"line47900"}},
    {"total_credits", "Total credits", {"line48200"}},
    {"balance", "Total payable minus total credits (a refund is below zero)", {"line48400_48500"}},
};

// The column is the last character of a cell name and rowOf cuts exactly one character, so the
// chart can't grow past nine columns without changing both.
constexpr int kColumns = 5;
constexpr const char* kQuebecOnlyLine = "line22300";  // row selfEmploy_CPP
// The order counts: fromT1 uses a code's place in this list as the index of its source in
// provincialCreditSources(), which is built by walking the same list. Quebec is absent, and fromT1
// answers 0 for it before searching.
constexpr const char* kProvinces428[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"};

std::string cell(const char* row, int column) { return std::string(row) + std::to_string(column); }

constexpr const char* kColumnHeadings[kColumns] = {"This return", "Spouse's or common-law partner's return",
                                                  "Family", "Last year", "Change from last year"};

// "15000 Total income: last year": a row that shows one line of the return
// leads with that line's number.
std::string cellLabel(const ChartRow& r, int column) {
  std::string column_words = kColumnHeadings[column - 1];  // its heading, read within a sentence
  // std::tolower is undefined for a negative char, hence the step through unsigned char. Only the
  // first letter changes: "Last year" becomes "last year" after the colon.
  column_words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(column_words[0])));
  std::string label = std::string(r.words) + ": " + column_words;
  // Nine characters are "line" and five digits, so line15000 gives "15000 Total income: last
  // year". The balance row also has one line, but line48400_48500 is longer and its label stays
  // without a number, as do the labels of rows that add several lines.
  if (r.lines.size() == 1 && std::string(r.lines[0]).size() == 9) label = std::string(r.lines[0] + 4) + " " + label;
  return label;
}

const ChartRow* rowOf(const std::string& cellName) {
  // total_income3 gives the stem total_income. The stem must match a name exactly: support_payment
  // and supportPayment are two different rows, and so are provincial_credits and
  // provincal_credits. The null result tells the caller that the field isn't a chart cell.
  const std::string stem = cellName.substr(0, cellName.size() - 1);
  for (const ChartRow& r : kRows)
    if (stem == r.name) return &r;
  return nullptr;
}

// What a row reads, named once: its T1 lines (of the other return for
// column 2) and its own cells of columns 1, 2 and 4.
struct RowReads {
  SourceRows lines;
  SourceRows cells;
  // Stays -1 in rows without such a line, a value no index in the summing loop can equal.
  int quebecOnly = -1;  // the place among the lines of the one Quebec alone adds
  bool provincialCredits = false;
};
// These are places in RowReads::cells, not column numbers: the list holds columns 1, 2 and 4, so
// kColumn4 is 2. Change this order and the list built in readsOf together.
enum CellSource { kColumn1, kColumn2, kColumn4 };

// Builds the lists for all rows at the first call and then returns the entry at the row's own
// place. The argument must be an element of kRows itself, since the place comes from its address;
// a copy of a row would give a meaningless index.
const RowReads& readsOf(const ChartRow& row) {
  static const std::vector<RowReads> all = [] {
    std::vector<RowReads> reads;
    for (const ChartRow& r : kRows) {
      std::vector<std::string> lines;
      int quebecOnly = -1;
      for (const char* line : r.lines) {
        // Taken before the push, the size is the index the line is about to get: line22300 is
        // third in its row, so quebecOnly becomes 2.
        if (std::string(r.name) == "selfEmploy_CPP" && std::string(line) == kQuebecOnlyLine)
          quebecOnly = static_cast<int>(lines.size());
        lines.push_back(std::string("T1+") + line);
      }
      reads.push_back({SourceRows(lines), SourceRows({cell(r.name, 1), cell(r.name, 2), cell(r.name, 4)}),
                       quebecOnly, std::string(r.name) == "provincial_credits"});
    }
    return reads;
  }();
  return all[static_cast<std::size_t>(&row - kRows)];
}

// The 428 forms' line 61500, by the jurisdiction's place in kProvinces428.
const SourceRows& provincialCreditSources() {
  static const SourceRows sources = [] {
    std::vector<std::string> keys;
    for (const char* p : kProvinces428) keys.push_back(std::string(p) + "428+line61500");
    return SourceRows(keys);
  }();
  return sources;
}

// The row of the cell being calculated, by the cell's name once for each cell.
const ChartRow* rowOfCell(const FieldData& cell) {
  static ByFieldPlace<const ChartRow*> rows(&rowOf);
  return rows.of(cell);
}

// Columns 1 and 2: the T1 lines of the row (of the other return for column 2).
double fromT1(const ChartRow& row) {
  const RowReads& reads = readsOf(row);
  const std::string& province = FormFrame::residenceProvince();
  if (reads.provincialCredits) {
    if (province.empty() || province == "QC") return 0;
    // A jurisdiction without a 428 form has no source: it reads as 0.
    const auto* at = std::find_if(std::begin(kProvinces428), std::end(kProvinces428),
                                  [&](const char* p) { return province == p; });
    // The end of the list isn't a valid source index, so an unlisted code has to leave here,
    // before the read.
    if (at == std::end(kProvinces428)) return 0;
    SourceRows::Reads read(provincialCreditSources());
    // The place in kProvinces428 picks the form: AB is 0 and reads AB428, while ON is 8 and reads
    // ON428.
    return read.number(static_cast<std::size_t>(at - std::begin(kProvinces428)));
  }
  SourceRows::Reads read(reads.lines);
  double sum = 0;
  for (std::size_t i = 0; i < reads.lines.size(); ++i) {
    // A resident of Ontario gets line22200 plus line22215 in row selfEmploy_CPP; a resident of
    // Quebec gets line22300 on top. An empty province counts as not Quebec.
    if (static_cast<int>(i) == reads.quebecOnly && province != "QC") continue;
    sum += read.number(i);
  }
  return sum;
}

}  // namespace

// Works out one cell: the field being calculated gives the row and the argument gives the column.
// Without a current field, or when its name has no row, it returns without storing anything.
void FormSUM::chart_cal(int column) {
  const FieldData* current = lineWorkedOut();
  const ChartRow* row = current ? rowOfCell(*current) : nullptr;
  if (!row) return;
  SourceRows::Reads cells(readsOf(*row).cells);
  switch (column) {
    case 1:
    case 2:
      if (readsOf(*row).provincialCredits && (residenceProvince().empty() || residenceProvince() == "QC"))
        return storeWhole(0);
      return store(fromT1(*row));
    // Columns 3 and 5 read cells of this chart, not the T1, so they rest on columns 1 and 2 having
    // been worked out; add_internal_srcs declares that dependence.
    case 3: return store(cells.number(kColumn1) + cells.number(kColumn2));
    // This year less last year: 52000 against 50000 gives 2000, and 48000 against 50000 gives
    // -2000.
    case 5: return store(cells.number(kColumn1) - cells.number(kColumn4));
    // Column 4 has no case because it is written from outside, not calculated; a call for it would
    // end here with the message and a 0.
    default:
      MsgBox("Invalid column number: " + std::to_string(column));
      return store(0);
  }
}

void FormSUM::estimate_cal() {
  // calculateEstimate stores the result itself. Its false, for a field that is no estimate, is
  // dropped, and the field then keeps what it had.
  if (const FieldData* current = lineWorkedOut()) sum::calculateEstimate(*current);
}

void FormSUM::add_fields() {
  FormData::add_fields();
  pageNum = 3;
  new_field("childCare_deduction_1", kMoney);
  labelOf(field("childCare_deduction_1")) = "Child care expenses deduction";
}

void FormSUM::add_internal_fields() {
  // The order matters: declareEstimateFields sets pageNum on this copy, here to 0, so page 1 has
  // to be set after this call and before the chart's fields are created.
  sum::declareEstimateFields(*this, 0);
  pageNum = 1;
  for (int column = 1; column <= kColumns; ++column)
    for (const ChartRow& r : kRows) {
      // The last argument is true for column 2 alone and makes its cells spouse fields. That is
      // what lets fromT1 use the same T1 keys for both columns and still reach the other return.
      new_field(cell(r.name, column), kMoney, kSigned, nullptr, nullptr, true, column == 2);
      FieldData* f = field(cell(r.name, column));
      labelOf(f) = cellLabel(r, column);
      // The fields are created column by column, so the first row of each column is where its
      // heading belongs.
      if (&r == &kRows[0]) showOf(f).heading = kColumnHeadings[column - 1];
    }
  for (int page : {2, 3, 4}) sum::declareEstimateFields(*this, page);
}

// The basic GST/HST credit, and the children counted on the other return's
// summary when that one is already in use.
void FormSUM::init_value() {
  // Page 2 declares line1 with 0 and no estimate rule calculates it, so the amount that line13 and
  // line19 add comes from here.
  if (FieldData* basic = field("line1")) setValueOf(basic, "290");
  const Taxpayer* own = taxpayer();
  if (!own) return;
  // The two returns of a couple have the indexes 0 and 1, so the other one is whichever this
  // return is not.
  const int other = own->index == 0 ? 1 : 0;
  FormBase* otherSum = findForm("SUM", other);
  if (!otherSum || otherSum->internalField || !otherSum->copy(0)) return;
  // The counts are copied once as starting values. No source ties them to the other summary, so
  // this code doesn't carry a later change there over to this return.
  for (const char* count : {"under6", "6to17"})
    if (FieldData* f = field(count))
      if (const FieldData* theirs = otherSum->copy(0)->field(count)) setValueOf(f, fixedText(numValueOf(theirs), 6));
}

const MethodTable& FormSUM::methods() const {
  static const MethodTable table = [] {
    MethodTable t;
    // One entry serves a whole row: the key has no column digit, and chart_cal gets the column as
    // its argument.
    for (const ChartRow& r : kRows) t.add(std::string(r.name) + "_cal", &FormSUM::chart_cal);
    // The callback is a plain function pointer, so the lambda can't capture the table; it gets the
    // table's address through the context pointer and casts it back.
    sum::forEachEstimate(
        [](const std::string& field, void* context) {
          static_cast<MethodTable*>(context)->add(field + "_cal", &FormSUM::estimate_cal);
        },
        &t);
    return t;
  }();
  return table;
}

class FormSUMs : public FormTypeOf<FormSUM> {
 public:
  FormSUMs() : FormTypeOf("SUM", "", true) {}
  void add_internal_srcs() override {
    for (const ChartRow& r : kRows) {
      // Declares what fromT1 reads for columns 1 and 2. A read added there needs its source here
      // too, or the cell has a dependence that isn't declared.
      for (int column : {1, 2}) {
        const std::string c = cell(r.name, column);
        for (const char* line : r.lines) add_field_src(c, line, "T1");
        // Both rows read the province of residence.
        const std::string name = r.name;
        if (name == "selfEmploy_CPP" || name == "provincial_credits")
          add_field_src(c, "dec31_province_internal", "ID");
        // The province can change, so all twelve 428 forms are declared as sources although one
        // calculation reads at most one of them.
        if (name == "provincial_credits")
          for (const char* p : kProvinces428) add_field_src(c, "line61500", std::string(p) + "428");
      }
      // Column 3 depends on columns 1 and 2, and column 5 on columns 1 and 4, matching the cases
      // of chart_cal. Column 4 gets no source, since nothing here calculates it.
      add_field_src(cell(r.name, 3), cell(r.name, 1));
      add_field_src(cell(r.name, 3), cell(r.name, 2));
      add_field_src(cell(r.name, 5), cell(r.name, 1));
      add_field_src(cell(r.name, 5), cell(r.name, 4));
    }
    sum::declareEstimateSources(*this);
  }
};

LEDGER_FORM_FACTORY(FormSUMs)

}  // namespace ledger
