// Form SK428MJ, Saskatchewan tax on a multiple-jurisdiction return: the
// shared 428MJ frame with Saskatchewan's chart, the resident's T1237 tax
// reduction, the minimum tax lines at 50 %, the share, the resident's
// pension and dividend credits given back, the foreign tax credit, then the
// political contribution, labour-sponsored, mineral exploration and RC360
// credits down to line 46, which T2203 Part 5 adds up.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/sk/Saskatchewan.h"

namespace ledger {

using namespace prov;

namespace {

// Used in two ways: form_validate refuses a single entry above it, and line63557_cal holds the
// total of two accepted entries to it.
constexpr double kLabourCreditMax = 875;  // lines 35 and 36, and their sum

// One table, built at the first call and returned by reference, so the constructor, buildFields
// and buildCalcs all describe the same lines. Its line names must match the fields added below,
// such as line33 for the political credit and line63554 for the contributions.
const Jurisdiction428MJ& saskatchewan428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = saskatchewan428,
      .number = "9408-C",
      .chartColumns = 3,
      .first = 13,
      .minimumTaxShare = 0.5,
      .additionalFromLine120 = false,
      .addBackLines = {"_58360"},
      .splitBack = "line28_1",
      .splitBackIncome = "line12",
      .splitBackShare = "line26",
      .foreignCredit = "line29",
      .political = "line33",
      .contributions = "line63554",
      .politicalChart = "line33_col",
      .contributionCeiling = 1275,
      .contributionMax = 650,
  };
  return m;
}

// form_validate uses this list twice: to recognise an entry on one of the three lines and to find
// the other two to add to it.
const char* const kExcessLines[] = {"line63601", "line63602", "line63603"};

// Saskatchewan's tax after the foreign tax credit, the credits taken off in
// their order, and the unused mineral exploration tax credit (lines 47 to 49).
constexpr AfterTaxLine kAfterTaxLines[] = {
    copyLine("line31", "line30"),              lessLine("line34", "line31", "line33"),
    copyLine("line63557_1", "line63557"),      lessLine("line38", "line34", "line63557_1"),
    copyLine("line41", "line41_1"),            lessLine("line42", "line38", "line41"),
    lessLine("line44", "line42", "line63640"), lessLine("line46", "line44", "line45"),
    copyLine("line47", "line41"),              copyLine("line48", "line38"),
    lessLine("line49", "line47", "line48"),
};
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormSK428MJ : public AtStartCopy<FormSK428MJ, CreditsAfterTaxFrame<Form428MJ>> {
 public:
  FormSK428MJ() : AtStartCopy(kCreditsAfterTax, saskatchewan428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();
  bool form_validate(FieldData& f) override;

  // A non-resident gets 0 even when T1237 holds an amount.
  void line61499_cal() {
    if (!resident()) return storeWhole(0);
    store(amount("line28", "T1237"));
  }
  // A plain difference with no floor of its own, unlike the lines of kAfterTaxLines that stop at
  // 0.
  void line11_cal() { store(amount("line9") - amount("line61499")); }
  // The cap applies to the sum: entries of 600 and 500 each pass form_validate, yet give 875 here,
  // not 1,100.
  void line63557_cal() {
    if (!resident()) return storeWhole(0);
    store(std::min(kLabourCreditMax, amount("line35") + amount("line36")));
  }
  void line41_1_cal() { store(amount("line63600") + amount("line40")); }
  void line63640_cal() {
    if (!resident()) return storeWhole(0);
    store(amount("line10", "RC360"));
  }
};

// Returning false after the message refuses the entry; a field not named here is accepted.
bool FormSK428MJ::form_validate(FieldData& f) {
  const double value = leadingNumber(checkedEntry());
  const std::string& name = nameOf(f);
  auto refuse = [](const std::string& message) {
    setMsgBox(message);
    return false;
  };
  if (name == "line35" && value > kLabourCreditMax) return refuse("Line 35 can't be greater than $875.");
  if (name == "line36" && value > kLabourCreditMax) return refuse("Line 36 can't be greater than $875.");
  // The three lines share out what line 41 leaves over after line 38, which
  // is line 49: their sum can't be more.
  if (std::find(std::begin(kExcessLines), std::end(kExcessLines), name) != std::end(kExcessLines)) {
    // Starts from the amount being entered and skips that line in the loop, so its stored amount
    // is not counted as well.
    double sum = value;
    for (const char* other : kExcessLines)
      if (name != other)
        if (const FieldData* o = field(other)) sum += numValueOf(o);
    const FieldData* limit = field("line49");
    if (sum > (limit ? numValueOf(limit) : 0) + 1e-9)
      return refuse("Sum of lines 63601, 63602 and 63603 can't be greater than line 49.");
  }
  return true;
}

// Static, so it has no form object to ask and takes the table from saskatchewan428MJ(). The
// frame's helpers add their own groups of rows, with Saskatchewan's lines placed between them.
FieldList FormSK428MJ::buildFields() {
  const Jurisdiction428MJ& m = saskatchewan428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  f.money("line61499", 1, "61499 Saskatchewan tax reduction (form T1237), for a resident of Saskatchewan")
      .under("Part B - Saskatchewan tax");
  f.money("line11", 1, "11 Line 9 minus line 61499");
  Form428MJ::addProratedFields(m, f, "Line 58360 of the Saskatchewan block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  // ---- page 2
  f.money("line31", 2, "31 Amount from line 30").under("Saskatchewan tax");
  addPoliticalRows(f, "SK", {.contributions = "line63554", .credit = "line33", .page = 2});
  f.money("line34", 2, "34 Line 31 minus line 33 (if negative, enter 0)");
  f.money("line35", 2, "35 Labour-sponsored venture capital tax credit (first certificate, maximum $875)")
      .within("Labour-sponsored venture capital tax credit")
      .inner();
  f.money("line36", 2, "36 Labour-sponsored venture capital tax credit (second certificate, maximum $875)").inner();
  f.money("line63557", 2, "63557 Labour-sponsored venture capital tax credit (lines 35 and 36, maximum $875)");
  f.money("line63557_1", 2, "Amount from line 63557").inner();
  f.money("line38", 2, "38 Line 34 minus line 63557 (if negative, enter 0)");
  f.money("line63600", 2, "63600 Saskatchewan mineral exploration tax credit");
  f.money("line40", 2, "40 Other Saskatchewan credits");
  f.money("line41", 2, "41 Line 63600 plus line 40");
  f.money("line41_1", 2, "Total of line 63600 and line 40").inner();
  f.money("line42", 2, "42 Line 38 minus line 41 (if negative, enter 0)");
  f.money("line63640", 2, "63640 Saskatchewan graduate tuition tax credit (form RC360), for a resident of Saskatchewan");
  f.money("line44", 2, "44 Line 42 minus line 63640 (if negative, enter 0)");
  f.money("line45", 2, "45 Other amounts to deduct");
  f.money("line46", 2, "46 Saskatchewan tax: line 44 minus line 45 (if negative, enter 0)");
  f.money("line47", 2, "47 Amount from line 41").within("Unused credits");
  f.money("line48", 2, "48 Amount from line 38");
  f.money("line49", 2, "49 Line 47 minus line 48 (if negative, enter 0)");
  f.money("line63601", 2, "63601 Unused credit carried forward: first part").inner();
  f.money("line63602", 2, "63602 Unused credit carried forward: second part").inner();
  f.money("line63603", 2, "63603 Unused credit carried forward: third part").inner();
  for (int k = 1; k <= 5; ++k) {
    RowShow name = addChildRows(f, 2, k, "_DOB", true);
    // Only the first child's name row carries the heading, so it is not repeated for the other
    // four.
    if (k == 1) name.under("Children");
    f.add("child" + std::to_string(k) + "_SIN", kSIN, nullptr, 2, nullptr,
          childWording(k) + "social insurance number");
  }
  return f;
}

// Each calculation lists the fields its method reads. A method that starts reading another field
// needs it added here too, or a change to that field would not bring the line up to date.
CalcList FormSK428MJ::buildCalcs() {
  using F = FormSK428MJ;
  // Listed for the three methods that test resident(), so a change of residence recalculates them
  // and a former resident's amounts go to 0.
  const std::string province = kResidenceSource;
  CalcList c;
  Form428MJ::addCalcs(saskatchewan428MJ(), c);
  c.add("line61499", &F::line61499_cal, {province, "T1237+line28"});
  c.add("line11", &F::line11_cal, {"line9", "line61499"});
  Form428MJ::addAfterGivenBackCalcs(saskatchewan428MJ(), c);
  // Takes the same table as the constructor, so a line added to kAfterTaxLines needs no separate
  // entry here, only its field in buildFields.
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line63557", &F::line63557_cal, {province, "line35", "line36"});
  c.add("line41_1", &F::line41_1_cal, {"line63600", "line40"});
  c.add("line63640", &F::line63640_cal, {province, "RC360+line10"});
  return c;
}

class FormSK428MJs : public AtStartType<FormSK428MJ> {
 public:
  // The form number is written here and again in the table's .number; a change has to be made in
  // both.
  FormSK428MJs() : AtStartType("SK428MJ", "9408-C") {}
};

LEDGER_FORM_FACTORY(FormSK428MJs)

}  // namespace ledger
