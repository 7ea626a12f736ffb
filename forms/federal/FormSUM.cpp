// Form SUM, page 1: the main amounts of the T1 in five columns. Column 1 is
// this return, column 2 the other return of a couple (spouse fields, so only
// while the file holds both returns), column 3 the family, column 4 last
// year's amounts that carry-forward writes, column 5 the change from last
// year. Nothing here clamps: losses, a refund and a decrease are negative.
#include "forms/federal/FormSUM.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FieldTypes.h"
#include "engine/FormBase.h"
#include "engine/FormData.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

struct ChartRow {
  const char* name;
  std::vector<const char*> lines;  // the T1 lines whose sum fills columns 1 and 2
};

// Rows 22 and 35 have rules of their own (below).
const ChartRow kRows[] = {
    {"employment_income", {"line10100", "line10400"}},
    {"pension_income", {"line11300", "line11400", "line11500", "line11600"}},
    {"EI", {"line11900"}},
    {"investment_income", {"line12000", "line12100"}},
    {"partner_income", {"line12200"}},
    {"rental_income", {"line12600"}},
    {"capital_gain", {"line12700"}},
    {"support_payment", {"line12800"}},
    {"RRSP_income", {"line12900"}},
    {"other_income", {"line13000", "line13010", "line11700", "line12500"}},
    {"selfEmployment_income", {"line13500", "line13700", "line13900", "line14100", "line14300"}},
    {"social_assistance", {"line14700"}},
    {"total_income", {"line15000"}},
    {"RPP_deduction", {"line20700", "line20800", "line21000"}},
    {"union", {"line21200"}},
    {"child_care", {"line21400"}},
    {"disability_support", {"line21500"}},
    {"ABIL", {"line21700"}},
    {"moving", {"line21900"}},
    {"supportPayment", {"line22000"}},
    {"carrying_charge", {"line22100"}},
    {"selfEmploy_CPP", {"line22200", "line22215", "line22300"}},
    {"EDE", {"line22400"}},
    {"employment_expenses", {"line22900"}},
    {"clergy_residence", {"line23100"}},
    {"social_benefits", {"line23500"}},
    {"net_income", {"line23600"}},
    {"security_options", {"line24900"}},
    {"other_year_losses", {"line25100", "line25200", "line25300"}},
    {"capital_gains_deduction", {"line25400"}},
    {"other_deductions", {"line23200", "line24400", "line25000", "line25600", "line21300"}},
    {"northern_residents", {"line25500"}},
    {"taxable_income", {"line26000"}},
    {"federal_credits", {"line35000"}},
    {"provincial_credits", {}},
    {"federal_tax", {"line42000"}},
    {"selfEmployment_CPP", {"line42100"}},
    {"selfEmployment_EI", {"line42120"}},
    {"socialBenefits_repayment", {"line42200"}},
    {"provincial_tax", {"line42800"}},
    {"total_payable", {"line43500"}},
    {"tax_deducted", {"line43700"}},
    {"cppEI_overpayment", {"line44800", "line45000"}},
    {"medial_supplement", {"line45200"}},
    {"other_credits", {"line44100", "line45110", "line45300", "line45400", "line45600", "line45700", "line46900"}},
    {"instalments", {"line47600"}},
    {"provincal_credits", {"line47900"}},
    {"total_credits", {"line48200"}},
    {"balance", {"line48400_48500"}},
};

constexpr int kColumns = 5;
constexpr const char* kQuebecOnlyLine = "line22300";  // row selfEmploy_CPP
constexpr const char* kProvinces428[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"};

std::string cell(const char* row, int column) { return std::string(row) + std::to_string(column); }

const ChartRow* rowOf(const std::string& cellName) {
  const std::string stem = cellName.substr(0, cellName.size() - 1);
  for (const ChartRow& r : kRows)
    if (stem == r.name) return &r;
  return nullptr;
}

// Columns 1 and 2: the T1 lines of the row (of the other return for column 2).
double fromT1(const ChartRow& row) {
  const std::string name = row.name;
  const std::string& province = engine().currProvince;
  if (name == "provincial_credits") {
    if (province.empty() || province == "QC") return 0;
    return fieldValue("line61500", province + "428").num();
  }
  double sum = 0;
  for (const char* line : row.lines) {
    if (name == "selfEmploy_CPP" && std::string(line) == kQuebecOnlyLine && province != "QC") continue;
    sum += amount(line, "T1");
  }
  return sum;
}

}  // namespace

void FormSUM::chart_cal(int column) {
  const FieldData* current = engine().currCalculationField;
  const ChartRow* row = current ? rowOf(current->fieldName) : nullptr;
  if (!row) return;
  switch (column) {
    case 1:
    case 2:
      if (std::string(row->name) == "provincial_credits" &&
          (engine().currProvince.empty() || engine().currProvince == "QC"))
        return storeWhole(0);
      return store(fromT1(*row));
    case 3: return store(amount(cell(row->name, 1).c_str()) + amount(cell(row->name, 2).c_str()));
    case 5: return store(amount(cell(row->name, 1).c_str()) - amount(cell(row->name, 4).c_str()));
    default:
      MsgBox("Invalid column number: " + std::to_string(column));
      return store(0);
  }
}

void FormSUM::estimate_cal() {
  if (const FieldData* current = engine().currCalculationField) sum::calculateEstimate(current->fieldName);
}

void FormSUM::add_fields() {
  FormData::add_fields();
  pageNum = 3;
  new_field("childCare_deduction_1", kMoney);
}

void FormSUM::add_internal_fields() {
  sum::declareEstimateFields(*this, 0);
  pageNum = 1;
  for (int column = 1; column <= kColumns; ++column)
    for (const ChartRow& r : kRows)
      new_field(cell(r.name, column), kMoney, kSigned, nullptr, nullptr, true, column == 2);
  for (int page : {2, 3, 4}) sum::declareEstimateFields(*this, page);
}

// The basic GST/HST credit, and the children counted on the other return's
// summary when that one is already in use.
void FormSUM::init_value() {
  if (FieldData* basic = field("line1")) basic->setFieldValue("290");
  const Taxpayer* own = taxpayer();
  Engine& e = engine();
  if (!own || e.taxpayers.size() < 2) return;
  const int other = own->index == 0 ? 1 : 0;
  FormBase* otherSum = e.taxpayer(other).form("SUM");
  if (!otherSum || otherSum->internalField || !otherSum->copy(0)) return;
  for (const char* count : {"under6", "6to17"})
    if (FieldData* f = field(count))
      if (const FieldData* theirs = otherSum->copy(0)->field(count)) f->setFieldValue(fixedText(theirs->numValue, 6));
}

const MethodTable& FormSUM::methods() const {
  static const MethodTable table = [] {
    MethodTable t;
    for (const ChartRow& r : kRows) t.add(std::string(r.name) + "_cal", &FormSUM::chart_cal);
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
      for (int column : {1, 2}) {
        const std::string c = cell(r.name, column);
        for (const char* line : r.lines) add_field_src(c, line, "T1");
        // Both rows read the province of residence.
        const std::string name = r.name;
        if (name == "selfEmploy_CPP" || name == "provincial_credits")
          add_field_src(c, "dec31_province_internal", "ID");
        if (name == "provincial_credits")
          for (const char* p : kProvinces428) add_field_src(c, "line61500", std::string(p) + "428");
      }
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
