// Form SK(S2), Saskatchewan amounts transferred from the spouse or
// common-law partner: the shared schedule with Saskatchewan's limits, no
// tuition line, and two transfers of its own: the amount for the spouse's
// dependent children (line 59010) and the senior supplementary amount (line
// 59030), prorated like the age amount.
#include <string>

#include "engine/Access.h"
#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/Helpers.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/sk/Saskatchewan.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kChildrenMax = 134068;  // 22 children of 6,094
constexpr double kSupplementMax = 1292;

const Schedule2_428& saskatchewanS2() {
  static const Schedule2_428 s{
      .form = saskatchewan428(),
      .number = "5008-S2",
      .ageMax = 4894,
      .pensionMax = 1000,
      .disability = 9464,
      .disabilityMinor = 18928,
      .tuitionMax = 0,
      .total = "line6",
      .taxable = "line7",
      .credits = "line8",
      .result = "line10",
      .spouseCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58357",
                        "line58560"},
      .taxBeforeCredits = "line51",
  };
  return s;
}

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}

const char kNoSpouseBirthYear[] = "Date of birth for your spouse on form ID has not been entered.";

}  // namespace

class FormSK_S2_ : public FormSchedule2_428 {
 public:
  FormSK_S2_() : FormSchedule2_428(saskatchewanS2()) {}

  static FieldList buildResults() {
    FieldList f;
    FormSchedule2_428::addResultFields(saskatchewanS2(), f);
    constexpr bool kSpouse = true;
    f.add("line59010", kMoney, "0", 1, nullptr, "59010 Amount for dependent children born in 2001 or later",
          kSpouse);
    f.add("line59030", kMoney, "0", 1, nullptr, "59030 Senior supplementary amount", kSpouse);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormSchedule2_428::addWorkingFields(saskatchewanS2(), f);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormSK_S2_;
    CalcList c;
    FormSchedule2_428::addCalcs(saskatchewanS2(), c);
    c.add("line59010", &F::line59010_cal, {"SK428+line58210"});
    c.add("line59030", &F::line59030_cal, {"SK428+line58220"});
    c.add("line6", &F::line6_cal, {"line59010", "line59020", "line59030", "ID+rateS2", "line59050", "line59070"});
    return c;
  }

  void add_fields() override {
    FormData::add_fields();
    static const FieldList results = buildResults();
    declare(results.rows());
  }
  void add_internal_fields() override { declare(TablesOf<FormSK_S2_>::fields().rows()); }
  const MethodTable& methods() const override { return TablesOf<FormSK_S2_>::methods(); }
  bool form_validate(FieldData& f) override;

  void line59010_cal() { store(amount("line58210", "SK428")); }
  void line59030_cal() { store(amount("line58220", "SK428")); }
  // The spouse's children, age and senior amounts are prorated; the
  // pension and disability amounts are not.
  void line6_cal() {
    const double rate = amount("rateS2", "ID");
    store((amount("line59010") + amount("line59020") + amount("line59030")) * rate + amount("line59050") +
          amount("line59070"));
  }
};

bool FormSK_S2_::form_validate(FieldData& f) {
  const double value = leadingNumber(engine().validValue);
  if (value == 0) return true;
  const std::string& name = f.fieldName;
  if (name == "line59010") {
    if (getFieldValue("line58209", "SK428").num() != 0) {
      setMsgBox("Your spouse can't claim this credit since you have claimed line 58210 on form SK428.");
      return false;
    }
    if (!married()) return false;
    if (value > kChildrenMax) {
      setMsgBox("You can't claim more than 22 children (maximum $6,094 for each child).");
      return false;
    }
    return true;
  }
  if (name == "line59030") {
    const double birthYear = getFieldValue("spouse_DOB_year", "ID").num();
    if (birthYear == 0) {
      setMsgBox(kNoSpouseBirthYear);
      return false;
    }
    if (birthYear > currTaxYear - 65) {
      setMsgBox("Your spouse must be 65 or older to claim the credit. (Form ID)");
      return false;
    }
    if (value > kSupplementMax) {
      setMsgBox("Line 59030 can't be more than $1,292.");
      return false;
    }
    return married();
  }
  return FormSchedule2_428::form_validate(f);
}

class FormSK_S2_s : public DeferredType<FormSK_S2_> {
 public:
  FormSK_S2_s() : DeferredType("SK(S2)", "5008-S2") {}
};

LEDGER_FORM_FACTORY(FormSK_S2_s)

}  // namespace ledger
