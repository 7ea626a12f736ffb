// Form NU428, Nunavut tax and credits: the shared 428 frame with Nunavut's
// amounts and its amount for young children (counted from the children
// listed on page 2), the shared lines after the tax on taxable income, and
// the Nunavut tax (line 59), which reaches T1 line 42800 through T1206 and
// limits the political contribution credit of NU479.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nu/Nunavut.h"

namespace ledger {

using namespace prov;

namespace {

// Works from one constant table: nunavut428() holds amounts, rates and field names, and the class
// passes it to Form428, which adds the shared fields and calculations. The class then adds its own
// cells: the children listed on page 2 are counted into line63710, that count gives line58230, and
// line57 less line62290 gives line59. buildFields and buildCalcs refer to fields by name, so a
// rename has to reach both. NU(S2) and NU(S11) build their own tables from nunavut428(), so a
// change here reaches them too.
const TaxAfterCredits kAfterCredits{.first = 48, .minimumTaxShare = 0.45, .name = "Nunavut"};

// Subtracted from the tax year to get the earliest birth year counted: 2019 - 6 = 2013, the year
// the field labels spell out.
constexpr int kYoungChildAge = 6;
// Bounds the count, the page 2 rows and the list of sources alike, so that a listed child is also
// counted and watched.
constexpr int kChildren = 10;

// Row 3 with "_year" gives "child3_year". The count, the SIN fields and the sources of line63710
// all rely on this pattern.
std::string childField(int i, const char* suffix) { return "child" + std::to_string(i) + suffix; }

}  // namespace

const Jurisdiction428& prov::nunavut428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 13618;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Building it calls nunavutWS(), which therefore must not call back into nunavut428().
  // The supplement brings disabilityMax to 13618 + 4909 = 18527. Each chart row holds a bracket's
  // start, its rate and the tax already due at that start: 45414 x 0.04 gives 1817, and 1817 +
  // (90829 - 45414) x 0.07 gives 4996. A changed rate or threshold therefore changes the third
  // figure of the rows after it.
  static const Jurisdiction428 j{
      .code = "NU",
      .number = "5014-C",
      .basic = 16000,
      .spouseBase = 16000,
      .spouseCap = 0,
      .pensionMax = 2000,
      .disability = kDisability,
      .disabilityMax = kDisability + nunavutWS().supplementMax,
      .medicalMax = 2352,
      .donationLowRate = 0.04,
      .donationHighRate = 0.115,
      .credits =
          {
              {"line58200"}, {"line58230", nullptr, "58230 Amount for young children less than 6 years of age"},
              {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr}, {"line58305", nullptr},
              {"line58360"}, {"line58400"}, {"line58440"}, {"line58480"}, {"line58520"}, {"line58560"},
              {"line58600"}, {"line58640"},
          },
      .subtotal = "line24",
      .subtotalCopy = "line25",
      .rateField = "line32",
      .rateDefault = "4",
      .donationLow = "line34",
      .donationLowBase = "line34_1",
      .donationHigh = "line35",
      .donationHighBase = "line35_1",
      .taxable = "line38",
      .taxOnIncome = "line46",
      .s2Transfer = "line10",
      .s11Claim = "line17",
      .chart = {{0, 0.04, 0}, {45414, 0.07, 1817}, {90829, 0.09, 4996}, {147667, 0.115, 10111}},
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

class FormNU428 : public AtStartCopy<FormNU428, Form428> {
 public:
  FormNU428() : AtStartCopy(nunavut428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void line63710_cal();
  void line58230_cal() {
    // Both rates scale the whole amount, so a change in either has to recalculate this line as
    // much as a change in the count.
    store(amount("line63710") * kNUYoungChildAmount * residenceRate() * bankruptRate());
  }
  // The pension income amount is the federal one, not capped again.
  void line58360_cal() { store(amount("line31400", "T1")); }
  // Medical expenses of other dependants: the federal amount, for a resident.
  void line58729_cal() {
    if (resident())
      store(fieldSumValue("line33199", "T1"));
    else
      storeWhole(0);
  }
  // The credit can bring the tax down to 0 but not below: 300 of tax less a credit of 500 stores
  // 0, and NU479 then has no tax left to set its political contribution credit against.
  void line59_cal() { store(atLeastZero(amount("line57") - amount("line62290"))); }
};

// Counts the rows of the given form that have both a name and a birth year no earlier than the tax
// year less kYoungChildAge. A row with a year but no name is left out, and gaps between rows do no
// harm because each row is tested by itself.
int prov::youngChildrenNamed(const std::string& form) {
  int count = 0;
  for (int i = 1; i <= kChildren; ++i)
    if (!fieldValue(childField(i, "_name"), form).text().empty() &&
        static_cast<int>(fieldValue(childField(i, "_year"), form).num()) >= currTaxYear - kYoungChildAge)
      ++count;
  return count;
}

void FormNU428::line63710_cal() { storeText(format("%d", youngChildrenNamed({}))); }

FieldList FormNU428::buildFields() {
  FieldList f;
  const Jurisdiction428& j = nunavut428();
  Form428::addFields(j, f);
  f.add("line63710", kNumber, nullptr, 1, nullptr, "63710 Number of children born in 2013 or later").within("Amount for young children");
  Form428::addTaxAfterCreditsFields(j, f);
  f.money("line62290", 2, "62290 Volunteer firefighters' tax credit").within("Nunavut volunteer firefighters' tax credit");
  f.money("line59", 2, "59 Nunavut tax: line 57 minus line 62290 (if negative, enter 0)");
  for (int i = 1; i <= kChildren; ++i) {
    auto name = addChildRows(f, 2, i, "", true);
    // The heading goes above the first row only and so covers the whole list.
    if (i == 1) name.under("Children born in 2013 or later");
    f.add(childField(i, "_SIN"), kSIN, nullptr, 2, nullptr, childWording(i) + "social insurance number");
  }
  return f;
}

CalcList FormNU428::buildCalcs() {
  using F = FormNU428;
  CalcList c;
  const Jurisdiction428& j = nunavut428();
  Form428::addCalcs(j, c);
  Form428::addTaxAfterCreditsCalcs(j, c);
  // Takes in the name and the year of each row, 20 sources in all, because either one can change
  // the count. The SIN is left out since the count does not read it.
  std::vector<std::string> children;
  for (int i = 1; i <= kChildren; ++i) {
    children.push_back(childField(i, "_name"));
    children.push_back(childField(i, "_year"));
  }
  c.add("line63710", &F::line63710_cal, children);
  c.add("line58230", &F::line58230_cal, {"line63710", kRate, kBankruptRate});
  c.add("line58360", &F::line58360_cal, {"T1+line31400"});
  // The province on December 31 is a source because resident() decides between the federal amount
  // and 0.
  c.add("line58729", &F::line58729_cal, {"ID+dec31_province_internal", "T1+line33199"});
  c.add("line59", &F::line59_cal, {"line57", "line62290"});
  return c;
}

class FormNU428s : public AtStartType<FormNU428> {
 public:
  // Other forms reach this one's fields by this name, as in "NU428+line59" on NU479, so it has to
  // match their references.
  FormNU428s() : AtStartType("NU428", "5014-C") {}
};

LEDGER_FORM_FACTORY(FormNU428s)

}  // namespace ledger
