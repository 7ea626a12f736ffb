// Form BC479, British Columbia credits: the sales tax credit from the
// family's adjusted income (75 each for the taxpayer and a spouse, less 2 %
// of the income above 15,000, or 18,000 with a spouse), the seniors' home
// renovation credit (10 % of BC(S12)), the venture capital credit, the
// mining exploration credit of T88 and the training and shipbuilding
// credits. Line 28 reaches T1 line 47900. The form waits for its first use.
#include <algorithm>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/common/SourceFilled.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kSalesTaxCredit = 75;        // lines 60330 and 60350, each
constexpr double kThresholdSingle = 15000;    // line 7
constexpr double kThresholdFamily = 18000;
constexpr double kReductionRate = 0.02;       // line 12
constexpr double kRenovationRate = 0.10;      // line 60480_1
constexpr double kVentureFirstMax = 60000;    // lines 17 and 60489 together
constexpr double kVentureMax = 120000;        // line 21
constexpr int kMinimumAge = 14;               // line 60330

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}

// Lines 1 to 5 for each spouse, with the deductions of lines 23200 and
// 12500; the return's income only while British Columbia's forms follow
// their sources.
const FamilyIncomeChart kFamilyIncome{.firstLine = 1, .withDeductions = true, .jurisdiction = "BC"};

// A spouse counts when the taxpayer is married or living common-law and the
// appendix does not say the spouse is non-resident.
bool residentSpouse() {
  return !filled("spouseNonResident", "APPENDIX") && (filled("married", "ID") || filled("common_law", "ID"));
}

// Nobody claims the sales tax credit for a person who died in the year: on
// a final return line 60330 counts for nothing, whatever it holds (a file
// of an earlier version may still hold the 75 it preset).
double basicCredit() { return lines::diedInTheYear() ? 0 : amount("line60330"); }
// Nor for a spouse who died in the year, whose date of death the appendix
// gives (on a couple's file, the one the spouse's own return holds).
bool spouseDiedInTheYear() {
  return lines::diedInTheYear(amount("decease_year", "APPENDIX"), amount("decease_month", "APPENDIX"),
                              amount("decease_day", "APPENDIX"));
}

}  // namespace

class FormBC479 : public DeferredCopy<FormBC479> {
 public:
  static FieldList buildResults() {
    FieldList f;
    // It exists before the form's first use (the return reads it), so it
    // leads its page.
    f.money("line28", 2,
            "28 British Columbia credits: add lines 16, 21, 60510 and 27 (enter on line 47900 of your return)")
        .under("Total British Columbia credits");
    return f;
  }
  static FieldList buildFields();
  static CalcList buildCalcs();

  // The credit is preset, except for a taxpayer too young for it or one who
  // died in the year (the identification form zeroes it for either when the
  // date is entered after the form came into use).
  void init_value() override {
    const auto id = [](const char* name) { return getFieldValue(name, "ID").num(); };
    const bool barred = id("DOB_year") > currTaxYear - kMinimumAge ||
                        lines::diedInTheYear(id("deceased_year"), id("deceased_month"), id("deceased_day"));
    if (FieldData* f = field("line60330")) setValueOf(f, barred ? "0" : format("%.0f", kSalesTaxCredit));
  }
  bool form_validate(FieldData& f) override;
  int printNum() override { return 0; }

  // ---- adjusted family income
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }

  // ---- sales tax credit
  void line6_cal() {
    double v = amount("col1_line5");
    if (!filled("spouse_in_prison") && residentSpouse()) v += amount("col2_line5");
    store(v);
  }
  void line7_cal() { store(residentSpouse() ? kThresholdFamily : kThresholdSingle); }
  void line8_cal() { store(atLeastZero(amount("line6") - amount("line7"))); }
  void line60350_cal() {
    const bool spouseClaim = filled("claim30300", "T1") || filled("spouse_claim30300", "T1");
    if (!filled("spouse_in_prison") && basicCredit() != 0 && spouseClaim &&
        !filled("spouseNonResident", "APPENDIX") && !spouseDiedInTheYear())
      store(kSalesTaxCredit);
    else
      storeWhole(0);
  }
  void line11_cal() { store(basicCredit() + amount("line60350")); }
  void line12_1_cal() { store(amount("line8")); }
  void line12_cal() { store(amount("line12_1") * kReductionRate); }
  void line13_cal() { store(atLeastZero(amount("line11") - amount("line12"))); }

  // ---- other credits
  void line60480_cal() { store(amount("line5", "BC(S12)")); }
  void line60480_1_cal() { store(amount("line60480") * kRenovationRate); }
  void line15_cal() { store(amount("line13") + amount("line60480_1")); }
  void line16_cal() { store(amount("line15")); }
  void line21_1_cal() {
    const double first = std::min(kVentureFirstMax, amount("line17") + amount("line60489"));
    store(std::min(kVentureMax, first + amount("line60490") + amount("line60495")));
  }
  void line21_cal() { store(amount("line21_1")); }
  void line60510_cal() { store(amount("line23", "T88")); }
  void line60530_cal() { store(amount("line22", "T88")); }
  void line60550_cal() { store(amount("line16", "T1014")); }
  void line60560_cal() { store(amount("line4", "T10141")); }
  // The two employers' credits are never both claimed.
  void line60570_cal() {
    if (amount("line60560") == 0)
      store(amount("line4", "T10142"));
    else
      storeWhole(0);
  }
  void line27_1_cal() { store(amount("line60550") + amount("line60560") + amount("line60570")); }
  void line27_cal() { store(amount("line27_1")); }

  // A resident of another province (income allocated to British Columbia)
  // claims the venture capital credit only; line 60530 is part of 60510.
  void line28_cal() {
    if (residenceProvince() == "BC")
      store(amount("line16") + amount("line21") + amount("line60510") + amount("line27"));
    else
      store(amount("line21"));
  }
};

FieldList FormBC479::buildFields() {
  FieldList f;
  addFamilyIncomeFields(kFamilyIncome, f, 1, "British Columbia sales tax credit");
  f.money("line6", 1, "6 Adjusted family income: line 5 of column 1 plus line 5 of column 2").within("Sales tax credit");
  f.money("line7", 1, "7 Base amount ($15,000, or $18,000 if you had a spouse or common-law partner)");
  f.money("line8", 1, "8 Line 6 minus line 7 (if negative, enter 0)");
  f.money("line60330", 1, "60330 Basic sales tax credit ($75)", "0").inner();
  f.money("line60350", 1, "60350 Additional credit for your spouse or common-law partner ($75)", "0").inner();
  f.money("line11", 1, "11 Line 60330 plus line 60350");
  f.money("line12", 1, "12 Line 8 multiplied by 2 %");
  f.money("line12_1", 1, "Amount from line 8").inner();
  f.money("line13", 1, "13 Sales tax credit: line 11 minus line 12 (if negative, enter 0)");
  f.text("spouse_in_prison", 1,
         "Your spouse or common-law partner was confined to a prison or similar institution for 90 days or more in 2019")
      .tick();
  f.text("line60890", 1, "60890 You and your spouse or common-law partner lived apart for reasons beyond your control")
      .tick();
  f.money("line60480", 1, "60480 Eligible seniors' home renovation expenses (line 5 of schedule BC(S12))")
      .under("Seniors' home renovation tax credit")
      .inner();
  f.money("line60480_1", 1, "Seniors' home renovation tax credit: line 60480 multiplied by 10 %");
  f.money("line15", 1, "15 Line 13 plus the seniors' home renovation tax credit");
  f.money("line16", 2, "16 Amount from line 15").under("British Columbia credits");
  f.money("line17", 2, "17 Venture capital tax credit").within("Venture capital tax credit").inner();
  f.money("line60489", 2, "60489 Venture capital tax credit from certificates issued in the first 60 days of 2020")
      .inner();
  f.text("line60489_1", 2, "Certificate number for line 60489");
  f.money("line60490", 2, "60490 Venture capital tax credit (certificate number on line 60491)").inner();
  f.text("line60491", 2, "60491 Certificate number (9 digits)");
  f.money("line60495", 2, "60495 Venture capital tax credit (certificate number on line 60496)").inner();
  f.text("line60496", 2, "60496 Certificate number (9 digits)");
  f.money("line21_1", 2, "Add lines 17 to 60495 (maximum $60,000 for lines 17 and 60489)").inner();
  f.money("line21", 2, "21 Venture capital tax credit (maximum $120,000)");
  f.money("line60510", 2, "60510 Mining exploration tax credit (form T88)").within("Other credits");
  f.money("line60530", 2, "60530 Part of line 60510 from a partnership", "0").inner();
  f.money("line60550", 2, "60550 Training tax credit (individuals) (form T1014)").inner();
  f.money("line60560", 2, "60560 Training tax credit (employers) (form T1014-1)").inner();
  f.money("line60570", 2, "60570 Shipbuilding and ship repair industry tax credit (employers) (form T1014-2)")
      .inner();
  f.money("line27", 2, "27 Add lines 60550 to 60570");
  f.money("line27_1", 2, "Total of lines 60550 to 60570").inner();
  return f;
}

CalcList FormBC479::buildCalcs() {
  using F = FormBC479;
  CalcList c;
  const std::vector<std::string> spouse = {"APPENDIX+spouseNonResident", "ID+married", "ID+common_law"};
  auto with = [&spouse](std::vector<std::string> v) {
    v.insert(v.end(), spouse.begin(), spouse.end());
    return v;
  };
  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("line6", &F::line6_cal, with({"col1_line5", "col2_line5", "spouse_in_prison"}));
  c.add("line7", &F::line7_cal, spouse);
  c.add("line8", &F::line8_cal, {"line6", "line7"});
  c.add("line60350", &F::line60350_cal,
        {"spouse_in_prison", "line60330", LEDGER_DATE_OF_DEATH_SOURCES, "T1+claim30300", "T1+spouse_claim30300",
         "APPENDIX+spouseNonResident", "APPENDIX+decease_year", "APPENDIX+decease_month", "APPENDIX+decease_day"});
  c.add("line11", &F::line11_cal, {"line60330", LEDGER_DATE_OF_DEATH_SOURCES, "line60350"});
  c.add("line12_1", &F::line12_1_cal, {"line8"});
  c.add("line12", &F::line12_cal, {"line12_1"});
  c.add("line13", &F::line13_cal, {"line11", "line12"});
  c.add("line60480", &F::line60480_cal, {"BC(S12)+line5"});
  c.add("line60480_1", &F::line60480_1_cal, {"line60480"});
  c.add("line15", &F::line15_cal, {"line13", "line60480_1"});
  c.add("line16", &F::line16_cal, {"line15"});
  c.add("line21_1", &F::line21_1_cal, {"line17", "line60489", "line60490", "line60495"});
  c.add("line21", &F::line21_cal, {"line21_1"});
  c.add("line60510", &F::line60510_cal, {"T88+line23"});
  c.add("line60530", &F::line60530_cal, {"T88+line22"});
  c.add("line60550", &F::line60550_cal, {"T1014+line16"});
  c.add("line60560", &F::line60560_cal, {"T10141+line4"});
  c.add("line60570", &F::line60570_cal, {"line60560", "T10142+line4"});
  c.add("line27_1", &F::line27_1_cal, {"line60550", "line60560", "line60570"});
  c.add("line27", &F::line27_cal, {"line27_1"});
  c.add("line28", &F::line28_cal, {"ID+dec31_province_internal", "line16", "line21", "line60510", "line27"});
  return c;
}

bool FormBC479::form_validate(FieldData& f) {
  const std::string& text = checkedEntry();
  if (text.empty()) return true;
  const std::string& name = nameOf(f);
  auto refuse = [](const char* message) {
    setMsgBox(message);
    return false;
  };
  const double value = leadingNumber(text);
  const FieldData* partnership = field("line60530");
  const FieldData* mining = field("line60510");
  if (name == "line60510" && partnership && numValueOf(partnership) > value)
    return refuse("Line 60530 can't be greater than line 60510.");
  if (name == "line60530" && mining && value > numValueOf(mining))
    return refuse("Line 60530 can't be greater than line 60510.");
  if (name == "line60330" && getFieldValue("DOB_year", "ID").num() > currTaxYear - kMinimumAge)
    return refuse("You must be 14 or older to claim line 60330.");
  if (name == "line60890" && !getFieldValue("spouseNonResident", "APPENDIX").text().empty())
    return refuse(
        "You've indicated on form APPENDIX that your spouse is non-resident therefore you can't select line "
        "60890.");
  return true;
}

class FormBC479s : public DeferredType<FormBC479> {
 public:
  FormBC479s() : DeferredType("BC479", "5010-TC") {}
};

LEDGER_FORM_FACTORY(FormBC479s)

}  // namespace ledger
