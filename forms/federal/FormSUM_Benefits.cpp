// Form SUM, pages 0, 2, 3 and 4: the benefit estimates. Each line is a row
// of one kind (a copy, a sum, an amount by child, a rate by children, an
// income over a threshold, a reduction, a net amount, a payment), worked out
// by the shared routines of forms/common/BenefitEstimates.h from the
// constants of its benefit and jurisdiction; a reduction that belongs to one
// province is 0 elsewhere. The rates are percent fields (read as fractions).
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/SourceRows.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/WholeCount.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Taxpayer.h"
#include "forms/common/BenefitEstimates.h"
#include "forms/common/FieldRows.h"
#include "forms/common/ResidenceSource.h"
#include "forms/federal/FormSUM.h"
#include "forms/common/LineReads.h"

namespace ledger::sum {

namespace {

using namespace benefits;
using lines::amount;
using lines::ticked;

// ------------------------------------------------------------------ fields

using rows::money;
using rows::number;
using rows::percent;
using rows::spouse;

// Declares the fields of the benefit estimates and holds one rule for each calculated line. The
// page tables give names, labels and starting values; buildEstimates pairs a field name with a
// rule and with the sources that rule reads. The form type declares those sources, and
// calculateEstimate later finds the rule by the current field's name, runs it and stores the
// result. Rules pass values to one another only through the form's fields, so a rule and its
// source list must name the same fields. The hidden page 0 fields feed the visible pages with
// child counts and the other return's figures.
const FieldSpec kPage0[] = {
    number("childNumber", 0),
    spouse(number("disability_child_spouse", 0)),
    spouse(number("spouse_working_income", 0)),
};

const std::vector<FieldSpec>& page2() {
  static const std::vector<FieldSpec> f = {
      money("line1", 2, "1 Basic credit", "0").under("GST/HST credit estimate - Benefit year July 2019 to June 2020"),
      money("line2", 2, "2 Credit for the spouse or common-law partner"),
      number("line3", 2, "3 Number of children for the credit"),
      money("line4", 2, "4 Credit for the first child"),
      number("line5_1", 2, "Number of further children"),
      money("line5", 2, "5 Credit for the further children"),
      money("line6", 2, "6 Supplement of a single parent"),
      money("line7", 2, "7 Net income of a single person without children"),
      money("line8", 2, "8 Supplement threshold", gstCredit().supplementThreshold),
      money("line9", 2, "9 Income over the supplement threshold"),
      percent("line10", 2, nullptr, "10 Supplement rate", gstCredit().supplementRate),
      money("line11_1", 2, "Supplement before its cap, entered"),
      money("line11", 2, "11 Supplement before its cap"),
      money("line12", 2, "12 Supplement of a single person without children"),
      money("line13", 2, "13 Credit before the reduction"),
      money("line14", 2, "14 Adjusted family net income"),
      money("line15", 2, "15 Reduction threshold", gstCredit().reductionThreshold),
      money("line16", 2, "16 Income over the reduction threshold"),
      percent("line17", 2, nullptr, "17 Reduction rate", gstCredit().reductionRate),
      money("line18_1", 2, "Reduction, worked out"),
      money("line18", 2, "18 Reduction"),
      money("line19", 2, "19 Annual credit"),
      money("line20", 2, "20 Quarterly payment"),
  };
  return f;
}

// under6 and 6to17 are inputs without a rule, and almost everything on this page and the next
// follows from them. base_amount1 and base_amount2 keep the starting values given here, while
// base_amount3 and the three reduction rates have rules, because they depend on the number of
// children.
const std::vector<FieldSpec>& page3() {
  static const std::vector<FieldSpec> f = {
      number("under6", 3, "Number of children under 6").under("Canada child benefit estimate - Benefit year July 2019 to June 2020"),
      money("amount_under6", 3, "Basic benefit for the children under 6"),
      number("6to17", 3, "Number of children aged 6 to 17"),
      money("amount_6to17", 3, "Basic benefit for the children aged 6 to 17"),
      money("subtotal1", 3, "Basic benefit"),
      money("family_net_income1", 3, "Family net income, first reduction step"),
      money("base_amount1", 3, "First threshold", childBenefit().firstThreshold),
      money("difference1", 3, "Income over the first threshold"),
      percent("deduction_rate1", 3, "1", "First reduction rate"),
      money("base_amount_deduction_1", 3, "First reduction, worked out"),
      money("base_amount_deduction", 3, "First reduction"),
      money("family_net_income2", 3, "Family net income, second step"),
      money("base_amount2", 3, "Second threshold", childBenefit().secondThreshold),
      money("difference2", 3, "Income over the second threshold"),
      percent("deduction_rate2", 3, "1", "Second reduction rate"),
      money("base_amount_deduction1_1", 3, "Second reduction, worked out"),
      money("base_amount_deduction1", 3, "Second reduction"),
      money("net_basic_benefit", 3, "Basic benefit after both reductions"),
      money("total_CDB", 3, "Child disability benefit before its reduction").within("Child disability benefit"),
      money("family_net_income3", 3, "Family net income, disability step"),
      money("base_amount3", 3, "Disability benefit threshold"),
      money("difference3", 3, "Income over the disability benefit threshold"),
      percent("deduction_rate3", 3, "1", "Disability benefit reduction rate"),
      money("CDB_deduction_1", 3, "Disability benefit reduction, worked out"),
      money("CDB_deduction", 3, "Disability benefit reduction"),
      money("net_CDB_1", 3, "Disability benefit after its reduction, worked out"),
      money("net_CDB", 3, "Disability benefit after its reduction"),
      money("total_CCB", 3, "Annual Canada child benefit").within("Canada child benefit"),
      money("monthly_CCB", 3, "Canada child benefit: monthly payment"),
  };
  return f;
}

// The first block holds the steps of the province of residence, shared by the benefits below.
// difference4 and deduction_rate4, or difference5 and deduction_rate5, mean something different
// for each residence, which is why most reductions that use them also name their province. Where a
// field ending in _1 is "worked out", a second field copies it, and the lines further down read
// that second field.
const FieldSpec kPage4[] = {
    money("family_working_income", 4, "Working income of the family").under("Provincial and territorial benefit steps"),
    money("working_base_amount", 4, "Working income threshold of the province"),
    money("working_difference", 4, "Working income over the threshold"),
    percent("working_rate", 4, nullptr, "Phase-in rate of the province"),
    money("family_net_income4", 4, "Family net income, step 4"),
    money("base_amount4", 4, "Step 4 threshold of the province"),
    money("difference4", 4, "Income over the step 4 threshold"),
    percent("deduction_rate4", 4, "4", "Step 4 rate of the province"),
    money("family_net_income5", 4, "Family net income, step 5"),
    money("base_amount5", 4, "Step 5 threshold of the province"),
    money("difference5", 4, "Income over the step 5 threshold"),
    percent("deduction_rate5", 4, "4", "Step 5 rate of the province"),
    money("family_net_income6", 4, "Family net income, step 6"),
    money("base_amount6", 4, "Step 6 threshold of the province"),
    money("difference6", 4, "Income over the step 6 threshold"),
    percent("deduction_rate6", 4, "1", "Step 6 rate of the province"),
    money("NCBS", 4, "National child benefit supplement"),
    // Alberta
    money("ACB_child1", 4, "Alberta child benefit for the first child").under("Alberta"),
    money("ACB_child2", 4, "Alberta child benefit for the second child"),
    money("ACB_child3", 4, "Alberta child benefit for the third child"),
    money("ACB_child4", 4, "Alberta child benefit for the fourth child"),
    money("total_ACB", 4, "Alberta child benefit before its reduction"),
    money("ACB_deduction_1", 4, "Alberta child benefit: reduction, worked out"),
    money("ACB_deduction", 4, "Alberta child benefit: reduction"),
    money("net_ACB", 4, "Alberta child benefit"),
    money("ACB_payment", 4, "Alberta child benefit: quarterly payment"),
    money("AFETC_child1", 4, "Alberta family employment tax credit for the first child"),
    money("AFETC_child2", 4, "Alberta family employment tax credit for the second child"),
    money("AFETC_child3", 4, "Alberta family employment tax credit for the third child"),
    money("AFETC_child4", 4, "Alberta family employment tax credit for the fourth child"),
    money("total_AFETC", 4, "Alberta family employment tax credit: credit by children"),
    money("AFETC_maximum", 4, "Alberta family employment tax credit: credit earned by working income"),
    money("AFETC_allowable", 4, "Alberta family employment tax credit: credit before its reduction"),
    money("AFETC_deduction_1", 4, "Alberta family employment tax credit: reduction, worked out"),
    money("AFETC_deduction", 4, "Alberta family employment tax credit: reduction"),
    money("net_AFETC", 4, "Alberta family employment tax credit"),
    money("AFETC_payment", 4, "Alberta family employment tax credit: half-yearly payment"),
    // British Columbia
    money("BCECTB_amount", 4, "British Columbia early childhood tax benefit before its reduction").under("British Columbia"),
    money("BCECTB_deduction_1", 4, "British Columbia early childhood tax benefit: reduction, worked out"),
    money("BCECTB_deduction", 4, "British Columbia early childhood tax benefit: reduction"),
    money("total_BCECTB", 4, "British Columbia early childhood tax benefit: annual benefit"),
    money("monthly_BCECTB", 4, "British Columbia early childhood tax benefit: monthly payment"),
    // New Brunswick
    money("total_NBCTB", 4, "New Brunswick child tax benefit before its reduction").under("New Brunswick"),
    money("NBCTB_deduction_1", 4, "New Brunswick child tax benefit: reduction, worked out"),
    money("NBCTB_deduction", 4, "New Brunswick child tax benefit: reduction"),
    money("net_NBCTB", 4, "New Brunswick child tax benefit"),
    money("NBWIS_earnedIncome", 4, "New Brunswick working income supplement: earned income"),
    money("NBWIS_baseAmount", 4, "New Brunswick working income supplement: threshold", "3750"),
    money("NBWIS_difference", 4, "New Brunswick working income supplement: earned income over the threshold"),
    percent("NBWIS_rate", 4, nullptr, "New Brunswick working income supplement: rate", "4"),
    money("total_NBWIS", 4, "New Brunswick working income supplement: amount earned by working income"),
    money("NBWIS_deduction_1", 4, "New Brunswick working income supplement: reduction, worked out"),
    money("NBWIS_deduction", 4, "New Brunswick working income supplement: reduction"),
    money("net_NBWIS_1", 4, "New Brunswick working income supplement, worked out"),
    money("net_NBWIS", 4, "New Brunswick working income supplement"),
    money("total_CTB_WIS", 4, "New Brunswick child tax benefit and working income supplement: annual total of the two"),
    money("monthly_CTB_WIS", 4, "New Brunswick child tax benefit and working income supplement: monthly payment"),
    // Newfoundland and Labrador
    money("NLCB_child1", 4, "Newfoundland and Labrador child benefit for the first child").under("Newfoundland and Labrador"),
    money("NLCB_child2", 4, "Newfoundland and Labrador child benefit for the second child"),
    money("NLCB_child3", 4, "Newfoundland and Labrador child benefit for the third child"),
    money("NLCB_addChild", 4, "Newfoundland and Labrador child benefit for the fourth and further children"),
    money("net_NLCB_child1", 4, "Newfoundland and Labrador child benefit for the first child, after its reduction"),
    money("net_NLCB_child2", 4, "Newfoundland and Labrador child benefit for the second child, after its reduction"),
    money("net_NLCB_child3", 4, "Newfoundland and Labrador child benefit for the third child, after its reduction"),
    money("net_NLCB_addChild", 4, "Newfoundland and Labrador child benefit for the fourth and further children, after their reduction"),
    money("total_NLCB", 4, "Newfoundland and Labrador child benefit: annual benefit"),
    money("monthly_NLCB", 4, "Newfoundland and Labrador child benefit: monthly payment"),
    // Northwest Territories
    number("NT_under6", 4, "Northwest Territories: number of children under 6").under("Northwest Territories"),
    money("NWTCB_under6", 4, "Northwest Territories child benefit: benefit for the children under 6"),
    number("NT_6to17", 4, "Northwest Territories: number of children aged 6 to 17"),
    money("NWTCB_6to17", 4, "Northwest Territories child benefit: benefit for the children aged 6 to 17"),
    money("NWTCB_subtotal", 4, "Northwest Territories child benefit: benefit before its reduction"),
    money("NWTCB_1", 4, "Northwest Territories child benefit: reduction, worked out"),
    money("NWTCB_2", 4, "Northwest Territories child benefit: reduction"),
    money("total_NWTCB", 4, "Northwest Territories child benefit: annual benefit"),
    money("monthly_NWTCB", 4, "Northwest Territories child benefit: monthly payment"),
    // Nunavut
    money("basic_NUCB", 4, "Nunavut child benefit, basic amount").under("Nunavut"),
    money("TWS_lineB", 4, "Territorial workers' supplement, maximum by children"),
    money("TWS_lineD", 4, "Territorial workers' supplement: working income, capped"),
    money("TWS_lineE", 4, "Territorial workers' supplement: supplement reduction"),
    money("TWS_1", 4, "Territorial workers' supplement, worked out"),
    money("TWS", 4, "Territorial workers' supplement"),
    money("total_NUCB", 4, "Nunavut child benefit: annual benefit"),
    money("monthly_NUCB", 4, "Nunavut child benefit: monthly payment"),
    // Nova Scotia
    money("NSCB_child1", 4, "Nova Scotia child benefit for the first child").under("Nova Scotia"),
    money("NSCB_child2", 4, "Nova Scotia child benefit for the second child"),
    money("NSCB_addChild", 4, "Nova Scotia child benefit for the third and further children"),
    money("total_NSCB", 4, "Nova Scotia child benefit: benefit before its reduction"),
    percent("NSCB_rate", 4, "4", "Nova Scotia child benefit: reduction rate"),
    money("NSCB_deduction_1", 4, "Nova Scotia child benefit: reduction, worked out"),
    money("NSCB_deduction", 4, "Nova Scotia child benefit: reduction"),
    money("net_NSCB", 4, "Nova Scotia child benefit: annual benefit"),
    money("monthly_NSCB", 4, "Nova Scotia child benefit: monthly payment"),
    // Ontario
    money("total_OCB", 4, "Ontario child benefit for one month, before its reduction").under("Ontario"),
    money("OCB_deduction_1", 4, "Ontario child benefit: monthly reduction, worked out"),
    money("OCB_deduction", 4, "Ontario child benefit: monthly reduction"),
    money("net_OCB", 4, "Ontario child benefit: monthly benefit"),
    money("monthly_OCB", 4, "Ontario child benefit: monthly payment"),
    // Yukon
    money("total_YCB", 4, "Yukon child benefit before its reduction").under("Yukon"),
    money("YCB_deduction_1", 4, "Yukon child benefit: reduction, worked out"),
    money("YCB_deduction", 4, "Yukon child benefit: reduction"),
    money("net_YCB", 4, "Yukon child benefit: annual benefit"),
    money("monthly_YCB", 4, "Yukon child benefit: monthly payment"),
};

// ------------------------------------------------------------------- rules

using Sources = std::vector<std::string>;

// One calculated line: the field it fills, the function that works it out and the fields that
// function reads. The three are only held together by hand, so a field read in the rule but left
// out of the sources is a dependence nobody declares.
struct Estimate {
  std::string field;
  std::function<double()> rule;  // not a finite number: the line shows empty
  // A bare name is a field of this form; a name with a plus sign names another form first, as in
  // T1+line23600.
  Sources sources;
};

// One list serves workingSources and workingIncome, so a form added here is both declared as a
// source and added to the sum.
constexpr const char* kWorkingForms[] = {"T1163", "T1164", "T1273", "T1274", "T2042", "T2121", "T2125", "T5013"};

// Reads a field of this form by name; other forms are read by calling amount with the form's code.
double value(const std::string& f) { return amount(f.c_str()); }
// Children are counted as whole numbers, since the count picks amounts and rates from the benefit
// scales.
int count(const std::string& f) { return wholeCount(value(f)); }
int children() { return count("childNumber"); }
bool resident(const char* province) { return FormFrame::residenceProvince() == province; }
// Looked up again at each call, so a changed residence takes effect the next time a rule runs.
const ProvincialSteps& steps() { return provincialSteps(FormFrame::residenceProvince().c_str()); }

// The kinds of lines, each built from its fields' names.
Estimate copyOf(const char* field, const char* from) {
  // The name is copied into a string owned by the lambda, because the rule runs long after this
  // call has returned.
  return {field, [f = std::string(from)] { return value(f); }, {from}};
}
Estimate sumOf(const char* field, std::initializer_list<const char*> parts) {
  // The same list becomes both the terms of the sum and the declared sources, so the two can't
  // drift apart.
  Sources s(parts.begin(), parts.end());
  return {field, [s] {
            double total = 0;
            for (const std::string& p : s) total += value(p);
            return total;
          },
          s};
}
// An amount by a rate (a percent field); with a province, 0 for any other.
Estimate product(const char* field, const char* amountField, const char* rateField, const char* province = nullptr) {
  Sources s{amountField, rateField};
  // A rule tied to a province also depends on the residence: without this source, a move from
  // Alberta to Ontario would not be a declared reason to work the reduction out again.
  if (province) s.push_back(kResidenceSource);
  // The two field names are copied, but province is kept as a bare pointer, so it must point to
  // text that lives as long as the program, such as a literal or a benefit constant.
  return {field, [a = std::string(amountField), r = std::string(rateField), province] {
            if (province && !resident(province)) return 0.0;
            // The rate field reads as a fraction: an excess of 5000 at 4 percent gives 5000 * 0.04
            // = 200. No division by 100 belongs here.
            return value(a) * value(r);
          },
          s};
}
Estimate net(const char* field, const char* gross, const char* reduction) {
  // The reduction is passed as a positive amount and netOf takes it off the gross amount; both are
  // also the line's sources.
  return {field, [g = std::string(gross), r = std::string(reduction)] { return netOf(value(g), value(r)); },
          {gross, reduction}};
}
Estimate payment(const char* field, const char* annual, int periods) {
  return {field, [a = std::string(annual), periods] { return perPayment(value(a), periods); }, {annual}};
}
Estimate excess(const char* field, const char* income, const char* threshold) {
  // Both numbers come from fields, so an excess follows its threshold line when that line changes,
  // as it does for the steps of a province.
  return {field, [i = std::string(income), t = std::string(threshold)] { return excessOver(value(i), value(t)); },
          {income, threshold}};
}
// The amount for the nth child, or (n 0) for every child after the listed ones.
Estimate childAmount(const char* field, const ChildScale& scale, int n) {
  // The scale is captured by reference and read each time the rule runs, so it must outlive the
  // list of estimates. The callers pass parts of the benefit constants; a local scale would leave
  // the rule with a dangling reference.
  return {field, [&scale, n] {
            return n > 0 ? amountForChild(scale, children(), n) : amountForFurtherChildren(scale, children());
          },
          {"childNumber"}};
}
// The amounts for all the children counted in `counted`.
Estimate perChild(const char* field, const ChildScale& scale, const char* counted = "childNumber") {
  // The scale is held by reference here as well. The counted field is also the only source, so the
  // line follows that count alone: under6 for one age group, childNumber for all the children.
  return {field, [&scale, c = std::string(counted)] { return amountForChildren(scale, count(c)); }, {counted}};
}
// For the lines that fit none of the kinds above. Nothing compares the sources with what the rule
// reads, so they have to be kept in step by hand.
Estimate fixed(const char* field, std::function<double()> rule, Sources sources) {
  return {field, std::move(rule), std::move(sources)};
}

// Working income of one return: employment, other employment, the working
// income of a registered disability savings plan and the earned income of
// the business, farming, fishing and partnership statements.
Sources workingSources() {
  // Must name what workingIncome reads: the three T1 lines and earnedIncome of each form in
  // kWorkingForms.
  Sources s{"T1+line10100", "T1+line10400", "T1+line11410"};
  for (const char* form : kWorkingForms) s.push_back(std::string(form) + "+earnedIncome");
  return s;
}
// With ret null the statements are totalled by lines::total; otherwise ret is the index of a
// return as text, and the statements of that return are summed. The T1 lines take no index: for
// the other return they rely on the field being calculated being a spouse field, as
// spouse_working_income is.
double workingIncome(const char* ret) {
  double sum = amount("line10100", "T1") + amount("line10400", "T1") + amount("line11410", "T1");
  for (const char* form : kWorkingForms)
    sum += ret ? getFieldSumValue("earnedIncome", form, std::string(ret)) : lines::total(form, "earnedIncome");
  // The floor is on the whole sum, not on each statement: employment of 30000 with a farming loss
  // of 5000 gives 25000, while a loss of 40000 gives 0.
  return std::max(0.0, sum);
}

// The adjusted family net income of the GST/HST credit.
double adjustedFamilyIncome() {
  const double own = amount("line23600", "T1") - amount("line11700", "T1") - amount("line12500", "T1") +
                     amount("line21300", "T1") + amount("line23200_23", "APPENDIX");
  // A nonzero line2 stands for a couple, since its rule gives an amount only when married or
  // common law is ticked. With 40000 as own income, 25000 for the spouse, 1000 of spouse_UCCB and
  // no other amounts, the result is 64000.
  if (value("line2") != 0)
    return std::max(0.0, own + amount("spouse_net_income", "ID") - amount("spouse_UCCB", "ID") -
                             amount("line55370", "APPENDIX") + amount("spouse_UCCB_repayment", "ID") +
                             amount("line55380", "APPENDIX"));
  // No spouse but children: own adjusted income alone, not below zero.
  if (value("line3") != 0) return std::max(0.0, own);
  // A single person without children: plain net income, with neither the adjustments nor the
  // floor.
  return amount("line23600", "T1");
}

// A provincial benefit by children, reduced in its own province by a step's
// income excess and rate, then paid in instalments (`payment` null: paid
// with another benefit).
struct ReducedBenefitLines {
  const char* gross;
  // deduction1 receives the excess times the rate; deduction copies it, and net is worked out from
  // the copy.
  const char* deduction1;
  const char* deduction;
  const char* net;
  const char* payment;
  // Picks the pair of shared fields the reduction multiplies: difference4 with deduction_rate4, or
  // difference5 with deduction_rate5.
  int step;  // 4 or 5
  // The field that holds the number of children the benefit is paid for. British Columbia's
  // benefit names under6 instead, so its older children add nothing to the gross amount.
  const char* counted = "childNumber";
};
// Appends the chain gross, reduction, its copy, net and payment. Each estimate reads the field the
// one before it fills, so the names must agree along the chain. b must outlive the estimates,
// because its scale and its province text are kept by reference and by pointer.
void addReducedBenefit(std::vector<Estimate>& e, const ProvincialChildBenefit& b, const ReducedBenefitLines& l) {
  e.push_back(perChild(l.gross, b.scale, l.counted));
  // Any step other than 4 takes the fields of step 5. The province makes the reduction 0 for
  // residents elsewhere, whose step fields hold another province's threshold and rate.
  e.push_back(product(l.deduction1, l.step == 4 ? "difference4" : "difference5",
                      l.step == 4 ? "deduction_rate4" : "deduction_rate5", b.province));
  e.push_back(copyOf(l.deduction, l.deduction1));
  e.push_back(net(l.net, l.gross, l.deduction));
  // Without a payment field the net amount is the last line: New Brunswick's is added to the
  // working income supplement, and monthly_CTB_WIS pays the two together.
  if (l.payment) e.push_back(payment(l.payment, l.net, b.payments));
}

// Builds the full list once, for estimates(). The place of an estimate in the list has no bearing
// on its result: rules read other lines by field name, and calculateEstimate finds a rule by field
// name. What does matter is that a field appears once, since byField would keep only the last
// entry.
std::vector<Estimate> buildEstimates() {
  // These references are captured by the lambdas below and used long after this function returns,
  // so they must refer to the lasting benefit constants and not to local copies.
  const GstCredit& gst = gstCredit();
  const ChildBenefit& ccb = childBenefit();
  const WorkingSupplement& tws = nunavutWorkersSupplement();
  const ReducedByChild& nl = newfoundlandChildBenefit();
  // Static because perChild keeps a reference to the scale. No child is listed separately, so the
  // one amount applies to each child counted: two children under 6 give twice the under6 amount.
  static const ChildScale kGstChildren{{}, 0, gstCredit().child};
  static const ChildScale kUnder6{{}, 0, childBenefit().under6};
  static const ChildScale k6to17{{}, 0, childBenefit().aged6to17};

  std::vector<Estimate> e = {
      // ---- page 0
      sumOf("childNumber", {"under6", "6to17"}),
      fixed("disability_child_spouse", [] { return amount("disability_child", "T1"); }, {"T1+disability_child"}),
      fixed("spouse_working_income",
            [] {
              // The rule gets no argument, so it finds its own return through the field being
              // calculated and has to run while a line is being worked out.
              const Taxpayer* own = parentOf(FormFrame::lineWorkedOut())->taxpayer();
              // The index of the other return as text: taxpayer 0 asks for 1, and taxpayer 1 asks
              // for 0. A field without a taxpayer also asks for 0.
              return workingIncome(own && own->index == 0 ? "1" : "0");
            },
            workingSources()),

      // ---- page 2: the GST/HST credit
      fixed("line2", [&gst] { return ticked("married", "ID") || ticked("common_law", "ID") ? gst.spouse : 0; },
            {"ID+married", "ID+common_law"}),
      // A single parent's first child counts as a spouse would.
      fixed("line4",
            [&gst] {
              // Without this test a childless single person, whose line2 is also 0, would get the
              // first-child amount.
              if (value("line3") == 0) return 0.0;
              return value("line2") == 0 ? gst.spouse : gst.child;
            },
            {"line2", "line3"}),
      fixed("line5_1", [] { return value("line3") != 0 ? value("line3") - 1 : 0; }, {"line3"}),
      perChild("line5", kGstChildren, "line5_1"),
      fixed("line6", [&gst] { return value("line2") == 0 && value("line3") != 0 ? gst.singleSupplement : 0; },
            {"line2", "line3"}),
      fixed("line7",
            [] { return value("line2") == 0 && value("line3") == 0 ? amount("line23600", "T1") : 0; },
            {"line2", "line3", "T1+line23600"}),
      excess("line9", "line7", "line8"),
      product("line11", "line9", "line10"),
      fixed("line12", [&gst] { return std::min(value("line11"), gst.singleSupplement); }, {"line11"}),
      sumOf("line13", {"line1", "line2", "line4", "line5", "line6", "line12"}),
      fixed("line14", adjustedFamilyIncome,
            {"T1+line23600", "T1+line11700", "T1+line12500", "T1+line21300", "ID+spouse_net_income",
             "ID+spouse_UCCB",
             "ID+spouse_UCCB_repayment",
             "APPENDIX+line55370",
             "APPENDIX+line23200_23",
             "APPENDIX+line55380", "line2", "line3"}),
      excess("line16", "line14", "line15"),
      product("line18_1", "line16", "line17"),
      copyOf("line18", "line18_1"),
      fixed("line19",
            [] {
              // Adds the same six lines as line13 instead of reading it, so a part added to line13
              // has to be added here and to the sources below as well.
              return netOf(value("line1") + value("line2") + value("line4") + value("line5") + value("line6") +
                               value("line12"),
                           value("line18"));
            },
            {"line1", "line2", "line4", "line5", "line6", "line12", "line18"}),
      payment("line20", "line19", gst.payments),

      // ---- page 3: the Canada child benefit
      perChild("amount_under6", kUnder6, "under6"),
      perChild("amount_6to17", k6to17, "6to17"),
      sumOf("subtotal1", {"amount_under6", "amount_6to17"}),
      fixed("family_net_income1", [] { return amount("line23600", "T1") + amount("spouse_net_income", "ID"); },
            {"T1+line23600", "ID+spouse_net_income"}),
      // The first step reduces the benefit for the income between the two
      // thresholds only; the second step takes the income above.
      fixed("difference1",
            [] {
              // The third argument limits the excess to the width of the first band. With
              // thresholds of, say, 30000 and 65000, an income of 80000 gives 35000 here and 15000
              // in difference2, so no part of the income is reduced at both rates.
              return excessOver(value("family_net_income1"), value("base_amount1"),
                                value("base_amount2") - value("base_amount1"));
            },
            {"family_net_income1", "base_amount1", "base_amount2"}),
      fixed("deduction_rate1", [&ccb] { return rateForChildren(ccb.firstRates, children()); }, {"childNumber"}),
      product("base_amount_deduction_1", "difference1", "deduction_rate1"),
      copyOf("base_amount_deduction", "base_amount_deduction_1"),
      copyOf("family_net_income2", "family_net_income1"),
      excess("difference2", "family_net_income2", "base_amount2"),
      fixed("deduction_rate2", [&ccb] { return rateForChildren(ccb.secondRates, children()); }, {"childNumber"}),
      product("base_amount_deduction1_1", "difference2", "deduction_rate2"),
      copyOf("base_amount_deduction1", "base_amount_deduction1_1"),
      fixed("net_basic_benefit",
            [] { return netOf(value("subtotal1"), value("base_amount_deduction") + value("base_amount_deduction1")); },
            {"subtotal1", "base_amount_deduction", "base_amount_deduction1"}),
      fixed("total_CDB",
            [&ccb] { return (amount("disability_child", "T1") + value("disability_child_spouse")) * ccb.disabilityAmount; },
            {"T1+disability_child", "disability_child_spouse"}),
      copyOf("family_net_income3", "family_net_income1"),
      fixed("base_amount3", [&ccb] { return children() != 0 ? ccb.disabilityThreshold : 0; }, {"childNumber"}),
      excess("difference3", "family_net_income3", "base_amount3"),
      fixed("deduction_rate3", [&ccb] { return rateForChildren(ccb.disabilityRates, children()); }, {"childNumber"}),
      product("CDB_deduction_1", "difference3", "deduction_rate3"),
      copyOf("CDB_deduction", "CDB_deduction_1"),
      net("net_CDB_1", "total_CDB", "CDB_deduction"),
      copyOf("net_CDB", "net_CDB_1"),
      sumOf("total_CCB", {"net_basic_benefit", "net_CDB"}),
      payment("monthly_CCB", "total_CCB", ccb.payments),

      // ---- page 4: the steps of the province of residence
      fixed("family_working_income", [] { return workingIncome(nullptr) + value("spouse_working_income"); },
            [] {
              // The lambda is called on the spot to extend the list of one return. The other
              // return comes in as a finished amount, already floored at zero, so a loss there
              // can't lower this return's working income: 30000 here and a loss of 10000 there
              // still give 30000.
              Sources s = workingSources();
              s.push_back("spouse_working_income");
              return s;
            }()),
      fixed("working_base_amount", [] { return steps().workingBase; }, {kResidenceSource}),
      excess("working_difference", "family_working_income", "working_base_amount"),
      fixed("working_rate", [] { return steps().workingRate; }, {kResidenceSource}),
      copyOf("family_net_income4", "family_net_income1"),
      fixed("base_amount4", [] { return steps().base4; }, {kResidenceSource}),
      fixed("difference4",
            [] { return excessOver(value("family_net_income4"), value("base_amount4"), steps().cap4); },
            {"family_net_income4", "base_amount4", kResidenceSource}),
      fixed("deduction_rate4",
            [] {
              const ProvincialSteps& s = steps();
              // Three parts add up, and one that a province doesn't use has to be zero in its
              // steps. A flat 1, a 2 by number of children and 0.5 for each of two children under
              // 6 give 1 + 2 + 1 = 4.
              return s.flatRate4 + rateForChildren(s.rate4, children()) + s.rate4PerUnder6 * value("under6");
            },
            {"childNumber", "under6", kResidenceSource}),
      copyOf("family_net_income5", "family_net_income1"),
      fixed("base_amount5", [] { return steps().base5; }, {kResidenceSource}),
      excess("difference5", "family_net_income5", "base_amount5"),
      fixed("deduction_rate5",
            [] {
              const ProvincialSteps& s = steps();
              // Comes first, so that without children neither the spread rate nor the table of
              // rates is consulted.
              if (children() == 0) return 0.0;
              // A nonzero spread5To marks a province whose rate isn't fixed but follows from the
              // benefit itself and the income range from base_amount5 to spread5To. It reads
              // NWTCB_subtotal, the amount before the reduction; reading total_NWTCB would make
              // the rate depend on its own result.
              if (s.spread5To != 0) return spreadRate(value("NWTCB_subtotal"), value("base_amount5"), s.spread5To);
              return rateForChildren(s.rate5, children());
            },
            {"childNumber", "NWTCB_subtotal", "base_amount5", kResidenceSource}),

      // ---- Alberta child benefit and family employment tax credit
      childAmount("ACB_child1", albertaChildBenefit().scale, 1),
      childAmount("ACB_child2", albertaChildBenefit().scale, 2),
      childAmount("ACB_child3", albertaChildBenefit().scale, 3),
      childAmount("ACB_child4", albertaChildBenefit().scale, 4),
      sumOf("total_ACB", {"ACB_child1", "ACB_child2", "ACB_child3", "ACB_child4"}),
      product("ACB_deduction_1", "difference5", "deduction_rate5", "AB"),
      copyOf("ACB_deduction", "ACB_deduction_1"),
      net("net_ACB", "total_ACB", "ACB_deduction"),
      payment("ACB_payment", "net_ACB", albertaChildBenefit().payments),
      childAmount("AFETC_child1", albertaEmploymentCredit().scale, 1),
      childAmount("AFETC_child2", albertaEmploymentCredit().scale, 2),
      childAmount("AFETC_child3", albertaEmploymentCredit().scale, 3),
      childAmount("AFETC_child4", albertaEmploymentCredit().scale, 4),
      sumOf("total_AFETC", {"AFETC_child1", "AFETC_child2", "AFETC_child3", "AFETC_child4"}),
      product("AFETC_maximum", "working_difference", "working_rate", "AB"),
      fixed("AFETC_allowable",
            [] {
              // The smallest of three limits: by children, by working income and the fixed
              // maximum. With 1500 by children and 1200 earned, the credit is 1200 unless the
              // fixed maximum is lower. AFETC_maximum is 0 outside Alberta, so this line can't be
              // above 0 there.
              return std::min({value("total_AFETC"), value("AFETC_maximum"), kAlbertaEmploymentCreditMaximum});
            },
            {"total_AFETC", "AFETC_maximum"}),
      product("AFETC_deduction_1", "difference4", "deduction_rate4", "AB"),
      copyOf("AFETC_deduction", "AFETC_deduction_1"),
      net("net_AFETC", "AFETC_allowable", "AFETC_deduction"),
      payment("AFETC_payment", "net_AFETC", albertaEmploymentCredit().payments),

  };
  // ---- British Columbia early childhood tax benefit (children under 6)
  addReducedBenefit(e, bcEarlyChildhoodBenefit(),
                    {"BCECTB_amount", "BCECTB_deduction_1", "BCECTB_deduction", "total_BCECTB", "monthly_BCECTB", 4,
                     "under6"});
  // ---- New Brunswick child tax benefit and working income supplement
  addReducedBenefit(e, newBrunswickChildBenefit(),
                    {"total_NBCTB", "NBCTB_deduction_1", "NBCTB_deduction", "net_NBCTB", nullptr, 4});
  // New Brunswick's supplement shares working_difference and working_rate with Alberta's credit,
  // and its reduction uses step 5 while the child benefit uses step 4. The maximum is applied
  // after the reduction: 900 earned less 100 is 800, and only then is that compared with the
  // maximum. Capping first would take the reduction off the maximum and pay less.
  const std::vector<Estimate> eastern = {
      product("total_NBWIS", "working_difference", "working_rate", "NB"),
      product("NBWIS_deduction_1", "difference5", "deduction_rate5", "NB"),
      copyOf("NBWIS_deduction", "NBWIS_deduction_1"),
      fixed("net_NBWIS_1",
            [] { return std::min(kNewBrunswickSupplementMaximum, netOf(value("total_NBWIS"), value("NBWIS_deduction"))); },
            {"total_NBWIS", "NBWIS_deduction"}),
      copyOf("net_NBWIS", "net_NBWIS_1"),
      sumOf("total_CTB_WIS", {"net_NBCTB", "net_NBWIS"}),
      payment("monthly_CTB_WIS", "total_CTB_WIS", newBrunswickChildBenefit().payments),

      // ---- Newfoundland and Labrador child benefit: each child's own reduction
      childAmount("NLCB_child1", nl.scale, 1),
      childAmount("NLCB_child2", nl.scale, 2),
      childAmount("NLCB_child3", nl.scale, 3),
      childAmount("NLCB_addChild", nl.scale, 0),
  };
  e.insert(e.end(), eastern.begin(), eastern.end());
  // The two lists run in parallel, and the same index also picks the rate in nl.rates, so the
  // first, second and third child must stay in this order in all three.
  const char* const kNlAmounts[] = {"NLCB_child1", "NLCB_child2", "NLCB_child3"};
  const char* const kNlNets[] = {"net_NLCB_child1", "net_NLCB_child2", "net_NLCB_child3"};
  for (int n = 1; n <= 3; ++n)
    e.push_back(fixed(kNlNets[n - 1],
                      [&nl, n, a = std::string(kNlAmounts[n - 1])] {
                        // A family with two children has no third-child line, and so nothing to
                        // take a reduction from.
                        if (children() < n) return 0.0;
                        // nl.rates holds percentages straight from the constants, not from a
                        // percent field, so the division by 100 is needed here. An excess of 2000
                        // at a rate of 5 takes 100 off this child's amount.
                        return netOf(value(a), value("difference4") * nl.rates[n - 1] / 100);
                      },
                      {"childNumber", kNlAmounts[n - 1], "difference4"}));
  e.push_back(fixed("net_NLCB_addChild",
                    [&nl] {
                      // Children beyond those the scale lists: with three listed, a family of five
                      // has two further children, and a family of three or fewer leaves at the
                      // next line with 0.
                      const int further = children() - nl.scale.listed;
                      if (further <= 0) return 0.0;
                      // One combined rate for all further children, growing with their number: two
                      // of them give furtherRate plus twice furtherRateStep. It is applied once to
                      // the amount of the whole group, not child by child.
                      const double rate = nl.furtherRate + nl.furtherRateStep * further;
                      return netOf(value("NLCB_addChild"), value("difference4") * rate / 100);
                    },
                    {"childNumber", "NLCB_addChild", "difference4"}));
  // The Northwest Territories lines copy the two age counts into fields of their own and work out
  // each group from its copy. NWTCB_subtotal then serves twice: as the amount to be reduced and as
  // an input of deduction_rate5.
  const std::vector<Estimate> rest = {
      sumOf("total_NLCB", {"net_NLCB_child1", "net_NLCB_child2", "net_NLCB_child3", "net_NLCB_addChild"}),
      payment("monthly_NLCB", "total_NLCB", nl.payments),

      // ---- Northwest Territories child benefit
      copyOf("NT_under6", "under6"),
      fixed("NWTCB_under6", [] { return amountForGroup(northwestTerritoriesChildBenefit().under6, count("NT_under6")); },
            {"NT_under6"}),
      copyOf("NT_6to17", "6to17"),
      fixed("NWTCB_6to17",
            [] { return amountForGroup(northwestTerritoriesChildBenefit().aged6to17, count("NT_6to17")); },
            {"NT_6to17"}),
      sumOf("NWTCB_subtotal", {"NWTCB_under6", "NWTCB_6to17"}),
      product("NWTCB_1", "difference5", "deduction_rate5", "NT"),
      copyOf("NWTCB_2", "NWTCB_1"),
      net("total_NWTCB", "NWTCB_subtotal", "NWTCB_2"),
      payment("monthly_NWTCB", "total_NWTCB", northwestTerritoriesChildBenefit().payments),

      // ---- Nunavut child benefit and territorial workers' supplement
      perChild("basic_NUCB", nunavutChildBenefit().scale),
      fixed("TWS_lineB", [&tws] { return supplementMaximum(tws, children()); }, {"childNumber"}),
      fixed("TWS_lineD", [&tws] { return std::min(value("family_working_income"), tws.phaseInTo); },
            {"family_working_income"}),
      product("TWS_lineE", "difference5", "deduction_rate5", "NU"),
      fixed("TWS_1",
            [&tws] {
              // The supplement as a whole belongs to one territory, so the test stands before the
              // calculation; the reduction in TWS_lineE alone being 0 elsewhere would leave the
              // supplement unreduced.
              if (!resident(tws.province)) return 0.0;
              // TWS_lineB is the maximum for the number of children, and TWS_lineD is working
              // income stopped at the end of the phase-in, so income above that point can't raise
              // the supplement. The reduction comes off the phased-in amount, not off the maximum.
              return netOf(phasedIn(tws, value("TWS_lineB"), value("TWS_lineD")), value("TWS_lineE"));
            },
            {"TWS_lineB", "TWS_lineD", "TWS_lineE", kResidenceSource}),
      copyOf("TWS", "TWS_1"),
      sumOf("total_NUCB", {"basic_NUCB", "TWS"}),
      payment("monthly_NUCB", "total_NUCB", nunavutChildBenefit().payments),

      // ---- Nova Scotia child benefit
      childAmount("NSCB_child1", novaScotiaChildBenefit().scale, 1),
      childAmount("NSCB_child2", novaScotiaChildBenefit().scale, 2),
      childAmount("NSCB_addChild", novaScotiaChildBenefit().scale, 0),
      sumOf("total_NSCB", {"NSCB_child1", "NSCB_child2", "NSCB_addChild"}),
      fixed("NSCB_rate", [] { return rateForChildren(novaScotiaRates(), children()); }, {"childNumber"}),
      product("NSCB_deduction_1", "difference4", "NSCB_rate"),
      copyOf("NSCB_deduction", "NSCB_deduction_1"),
      net("net_NSCB", "total_NSCB", "NSCB_deduction"),
      payment("monthly_NSCB", "net_NSCB", novaScotiaChildBenefit().payments),

  };
  // Ontario and Yukon follow after this insertion, because addReducedBenefit appends directly to
  // e.
  e.insert(e.end(), rest.begin(), rest.end());
  // ---- Ontario child benefit, for one month
  addReducedBenefit(e, ontarioChildBenefit(),
                    {"total_OCB", "OCB_deduction_1", "OCB_deduction", "net_OCB", "monthly_OCB", 4});
  // ---- Yukon child benefit
  addReducedBenefit(e, yukonChildBenefit(),
                    {"total_YCB", "YCB_deduction_1", "YCB_deduction", "net_YCB", "monthly_YCB", 4});
  return e;
}

// Built once and never changed afterwards. byField keeps pointers into this vector, and adding to
// it later could move its elements and leave those pointers dangling.
const std::vector<Estimate>& estimates() {
  static const std::vector<Estimate> e = buildEstimates();
  return e;
}

// Index from field name to rule, built at first use from the finished list. For a repeated field
// name the later entry would silently replace the earlier one.
const std::unordered_map<std::string, const Estimate*>& byField() {
  static const auto map = [] {
    std::unordered_map<std::string, const Estimate*> m;
    for (const Estimate& e : estimates()) m[e.field] = &e;
    return m;
  }();
  return map;
}


}  // namespace

// Leaves pageNum of the copy at the given page, so a caller that goes on to create its own fields
// has to set the page again. A page without a table here changes pageNum but declares no field.
void declareEstimateFields(FormData& copy, int page) {
  copy.pageNum = page;
  switch (page) {
    case 0: copy.declare(kPage0); break;
    case 2: copy.declare(page2()); break;
    case 3: copy.declare(page3()); break;
    case 4: copy.declare(kPage4); break;
    default: break;
  }
}

void declareEstimateSources(FormBase& type) {
  // Hands each rule's source list to the form type, one key at a time. Since rules and sources
  // come from the same list, an estimate added in buildEstimates needs no change here.
  for (const Estimate& e : estimates())
    for (const std::string& key : e.sources) type.add_src_key(e.field, key);
}

// Calls add once for each calculated field. The context pointer goes through untouched, which lets
// a plain function without captures reach the caller's data.
void forEachEstimate(void (*add)(const std::string& field, void* context), void* context) {
  for (const Estimate& e : estimates()) add(e.field, context);
}

// Runs the rule of the given field and stores its result in the field being calculated. The rules
// and the store call take no field argument, so the field passed in has to be the one currently
// worked out, as it is in estimate_cal.
bool calculateEstimate(const FieldData& field) {
  // The estimate of each field, by its name once for each field.
  static ByFieldPlace<const Estimate*> estimateOf([](const std::string& name) -> const Estimate* {
    const auto it = byField().find(name);
    return it == byField().end() ? nullptr : it->second;
  });
  const Estimate* estimate = estimateOf.of(field);
  // An input such as under6 or line3 has no rule; false is returned and nothing is stored.
  if (!estimate) return false;
  const double v = estimate->rule();
  // A result that isn't a finite number, such as a division by zero could give, clears the line
  // rather than showing a misleading 0. The function still returns true, because the field was an
  // estimate and has been dealt with.
  if (workedOut(v))
    FormData::store(v);
  else
    FormData::storeText("");
  return true;
}

}  // namespace ledger::sum
