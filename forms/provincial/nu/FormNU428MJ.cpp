// Form NU428MJ, Nunavut tax on a multiple-jurisdiction return: the shared
// 428MJ frame with Nunavut's chart, the minimum tax lines at 45 %, the share,
// the resident's credits given back and the foreign tax credit down to line
// 28, then the resident's volunteer firefighters' credit to line 30, which
// T2203 Part 5 adds up. The ten children listed are the ones the Nunavut
// block of T2203 counts for its amount for young children.
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/nu/Nunavut.h"

namespace ledger {

using namespace prov;

namespace {

constexpr int kChildren = 10;

const Jurisdiction428MJ& nunavut428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = nunavut428,
      .number = "9414-C",
      .chartColumns = 4,
      .first = 11,
      .minimumTaxShare = 0.45,
      .additionalFromLine120 = true,
      .addBackLines = {"_58230", "_58360"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line27",
      .political = nullptr,
      .contributions = nullptr,
      .politicalChart = nullptr,
      .contributionCeiling = 0,
      .contributionMax = 0,
  };
  return m;
}

}  // namespace

class FormNU428MJ : public AtStartCopy<FormNU428MJ, Form428MJ> {
 public:
  FormNU428MJ() : AtStartCopy(nunavut428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  // Only a resident of Nunavut claims line 62290: another's claim is set
  // back to 0 as it is entered.
  void Form_Change(FieldData& f) override {
    if (nameOf(f) != "line62290" || numValueOf(f) == 0 || resident()) return;
    MsgBox("You can only claim the credit if you are resident of NU.");
    setValueOf(f, "0");
  }

  void line30_cal() {
    if (!resident()) return store(amount("line28"));
    store(atLeastZero(amount("line28") - amount("line62290")));
  }
};

FieldList FormNU428MJ::buildFields() {
  const Jurisdiction428MJ& m = nunavut428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Lines 58230 and 58360 of the Nunavut block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  f.money("line62290", 1, "62290 Volunteer firefighters' tax credit, for a resident of Nunavut")
      .within("Nunavut volunteer firefighters' tax credit");
  f.money("line30", 1, "30 Nunavut tax on multiple-jurisdiction income: line 28 minus line 62290 (if negative, enter 0)");
  for (int i = 1; i <= kChildren; ++i) {
    auto name = addChildRows(f, 1, i, "", true);
    if (i == 1) name.under("Children born in 2013 or later");
    f.add("child" + std::to_string(i) + "_SIN", kSIN, nullptr, 1, nullptr,
          childWording(i) + "social insurance number");
  }
  return f;
}

CalcList FormNU428MJ::buildCalcs() {
  using F = FormNU428MJ;
  const Jurisdiction428MJ& m = nunavut428MJ();
  CalcList c;
  Form428MJ::addCalcs(m, c);
  Form428MJ::addAfterGivenBackCalcs(m, c);
  c.add("line30", &F::line30_cal, {"line28", kResidenceSource, "line62290"});
  return c;
}

class FormNU428MJs : public AtStartType<FormNU428MJ> {
 public:
  FormNU428MJs() : AtStartType("NU428MJ", "9414-C") {}
};

LEDGER_FORM_FACTORY(FormNU428MJs)

}  // namespace ledger
