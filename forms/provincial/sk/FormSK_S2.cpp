// Form SK(S2), Saskatchewan amounts transferred from the spouse or
// common-law partner: the shared schedule with Saskatchewan's limits, no
// tuition line, and two transfers of its own: the amount for the spouse's
// dependent children (line 59010) and the senior supplementary amount (line
// 59030), prorated like the age amount. Its multiple-jurisdiction twin
// SK(S2)MJ numbers the same amounts lines 1 to 10 and takes them, for a
// taxpayer who does not live in Saskatchewan, from the spouse's T2203 block
// and SK428MJ.
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/common/Worksheet428.h"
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
      .ageMax = saskatchewanWS().ageMax,
      .pensionMax = saskatchewan428().pensionMax,
      .disability = saskatchewan428().disability,
      .disabilityMinor = saskatchewan428().disabilityMax,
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

const Schedule2MJ kMJ{
    .lines = {.age = "line2", .pension = "line4", .disability = "line5", .balance = "line9", .balanceCopy = "line9_1"},
    .residentCredits = {"line58040", "line58240", "line58280", "line58300", "line58305", "line58357", "line58560"},
    .blockCredits = {"SK_line58040", "SK_line58240", "SK_line58280", "SK_line58300", "SK_line58305",
                     "SK_line58357", "SK_line58560"},
    .blockAge = "SK_line58080",
    .blockDisability = "line56330",
    .tax = "line13",
    .keepsZero = "line8",
    .worksheet = &saskatchewanWS,
};

const Schedule2_428& saskatchewanS2MJ() {
  static const Schedule2_428 s = [] {
    Schedule2_428 mj = saskatchewanS2();
    mj.number = "9408-S2";
    mj.mj = &kMJ;
    return mj;
  }();
  return s;
}

// Saskatchewan's own two transfers: their lines on the schedule.
struct OwnLines {
  const char* children;
  const char* senior;
};
constexpr OwnLines kResidentLines{"line59010", "line59030"};
constexpr OwnLines kMJLines{"line1", "line3"};

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}

const char kNoSpouseBirthYear[] = "Date of birth for your spouse on form ID has not been entered.";

}  // namespace

// What both Saskatchewan schedules 2 add to the frame: the children and
// senior supplementary amounts, prorated with the age amount, and their
// entry checks.
class SaskatchewanS2 : public FormSchedule2_428 {
 public:
  SaskatchewanS2(const Schedule2_428& s, const OwnLines& own) : FormSchedule2_428(s), own_(own) {}

  bool form_validate(FieldData& f) override;

  // The spouse's children and senior amounts: the resident forms' lines, or
  // on the other branch of a multiple-jurisdiction schedule the block's.
  void children_cal() {
    store(residentBranch() ? amount("line58210", "SK428") : amount("SK_line58210", "T2203"));
  }
  void senior_cal() {
    store(residentBranch() ? amount("line58220", "SK428") : amount("SK_line58220", "T2203"));
  }
  // The spouse's children, age and senior amounts are prorated; the
  // pension and disability amounts are not.
  void total_cal() {
    const Schedule2Lines& n = s_.lines();
    const double rate = amount("rateS2", "ID");
    store((amount(own_.children) + amount(n.age) + amount(own_.senior)) * rate + amount(n.pension) +
          amount(n.disability));
  }

  template <class F>
  static void addOwnCalcs(const Schedule2_428& s, const OwnLines& own, CalcList& c) {
    const Schedule2Lines& n = s.lines();
    const auto branch = [&s](std::vector<std::string> sources, const char* block) {
      if (s.mj) {
        sources.insert(sources.begin(), "ID+dec31_province_internal");
        sources.push_back(sourceKey("T2203", block));
      }
      return sources;
    };
    c.add(own.children, &F::children_cal, branch({"SK428+line58210"}, "SK_line58210"));
    c.add(own.senior, &F::senior_cal, branch({"SK428+line58220"}, "SK_line58220"));
    c.add(s.total, &F::total_cal, {own.children, n.age, own.senior, "ID+rateS2", n.pension, n.disability});
  }

 private:
  const OwnLines& own_;
};

bool SaskatchewanS2::form_validate(FieldData& f) {
  const double value = leadingNumber(checkedEntry());
  if (value == 0) return true;
  const std::string& name = nameOf(f);
  if (name == own_.children) {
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
  if (name == own_.senior) {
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
      setMsgBox("Line " + std::string(own_.senior + 4) + " can't be more than $1,292.");
      return false;
    }
    return married();
  }
  return FormSchedule2_428::form_validate(f);
}

class FormSK_S2_ : public DeferredCopy<FormSK_S2_, SaskatchewanS2> {
 public:
  FormSK_S2_() : DeferredCopy(saskatchewanS2(), kResidentLines) {}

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
    CalcList c;
    FormSchedule2_428::addCalcs(saskatchewanS2(), c);
    addOwnCalcs<FormSK_S2_>(saskatchewanS2(), kResidentLines, c);
    return c;
  }
};

class FormSK_S2_s : public DeferredType<FormSK_S2_> {
 public:
  FormSK_S2_s() : DeferredType("SK(S2)", "5008-S2") {}
};

LEDGER_FORM_FACTORY(FormSK_S2_s)

// Lines 1 to 10 in the form's order: the children, age and senior amounts,
// the pension and disability amounts, their total, the spouse's income and
// own credits, the balance and the amount transferred (declared at
// registration, for T2203).
class FormSK_S2_MJ : public DeferredCopy<FormSK_S2_MJ, SaskatchewanS2> {
 public:
  FormSK_S2_MJ() : DeferredCopy(saskatchewanS2MJ(), kMJLines) {}

  static FieldList buildResults() {
    FieldList f;
    FormSchedule2_428::addResultFields(saskatchewanS2MJ(), f);
    return f;
  }
  static FieldList buildFields() {
    constexpr bool kSpouse = true;
    FieldList f;
    f.add("line1", kMoney, "0", 1, nullptr, "1 Amount for dependent children born in 2001 or later", kSpouse);
    f.add("line2", kMoney, "0", 1, nullptr, "2 Age amount", kSpouse);
    f.add("line3", kMoney, "0", 1, nullptr, "3 Senior supplementary amount", kSpouse);
    f.add("line4", kMoney, "0", 1, nullptr, "4 Pension income amount");
    f.add("line5", kMoney, "0", 1, nullptr, "5 Disability amount", kSpouse);
    f.money("line6", 1, "6 Total of the amounts above");
    f.add("line7", kMoney, nullptr, 1, nullptr, "7 Spouse's or common-law partner's taxable income", kSpouse);
    f.add("line8", kMoney, nullptr, 1, nullptr, "8 Spouse's or common-law partner's non-refundable tax credits",
          kSpouse);
    f.add("line9", kMoney, "0", 1, nullptr, "9 Line 7 minus line 8 (if negative, enter 0)");
    f.money("line9_1", 1, "Amount from line 9");
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    FormSchedule2_428::addCalcs(saskatchewanS2MJ(), c);
    addOwnCalcs<FormSK_S2_MJ>(saskatchewanS2MJ(), kMJLines, c);
    return c;
  }
};

class FormSK_S2_MJs : public DeferredType<FormSK_S2_MJ> {
 public:
  FormSK_S2_MJs() : DeferredType("SK(S2)MJ", "9408-S2") {}
};

LEDGER_FORM_FACTORY(FormSK_S2_MJs)

}  // namespace ledger
