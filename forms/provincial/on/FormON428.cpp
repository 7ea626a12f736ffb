// Form ON428, Ontario tax and credits: the shared 428 frame with Ontario's
// amounts, then Ontario's own lines: the tax after credits, the minimum tax
// carryover, the surtax, the dividend tax credit, the tax reduction, the
// foreign tax credit, the low-income credit of ON428-A, the farmers' food
// donation credit and the health premium, to line 82, the Ontario tax that
// reaches T1 line 42800 through T1206.
#include <cmath>
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;

namespace {
// Ontario's lines after the tax on taxable income through line 49, where
// its own order (the minimum tax carryover, the surtax, then the dividend
// credit) takes over.
const TaxAfterCredits kAfterCredits{.first = 46,
                                    .minimumTaxShare = ontario::kMinimumTaxRate,
                                    .name = "Ontario",
                                    .page = 3,
                                    .copy = TaxAfterCredits::Copy::BeforeCredits,
                                    .donationsFirst = true,
                                    .through = TaxAfterCredits::Through::Copy,
                                    .provincial = true};
}  // namespace

// The table is built on the first call and the same object is handed out afterwards, so this
// form's constructor, buildFields and buildCalcs, and the lowest rate used by ON428MJ, all read
// one set of figures. Building it calls ontarioWorksheet(), which therefore must not call back
// into ontario428() while this table is still being initialised.
const Jurisdiction428& prov::ontario428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 8549;
  // Each chart row holds a lower bound, a rate and the tax already due at that bound, so a change
  // to one bound or rate means restating the third figure of the rows above it. For example,
  // 43,906 at 5.05 % gives 2,217, and the next 43,907 at 9.15 % adds 4,017, which brings the row
  // at 87,813 to 6,235 after rounding.
  static const Jurisdiction428 j{
      .code = "ON",
      .number = "5006-C",
      .basic = 10582,
      .spouseBase = 9883,
      .spouseCap = 8985,
      .dependantCap = 8985,
      .pensionMax = 1463,
      .disability = kDisability,
      .disabilityMax = kDisability + ontarioWorksheet().supplementMax,
      .medicalMax = 2395,
      .donationLowRate = 0.0505,
      .donationHighRate = 0.1116,
      .credits =
          {
              {"line58185"}, {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr},
              {"line58305", nullptr}, {"line58330"}, {"line58360"}, {"line58440"}, {"line58480"},
              {"line58520"}, {"line58560"}, {"line58640"},
          },
      .subtotal = "line22",
      .subtotalCopy = "line23",
      .rateField = "line30",
      .rateDefault = "5.05",
      .donationLow = "line32",
      .donationLowBase = "line32_1",
      .donationHigh = "line33",
      .donationHighBase = "line33_1",
      .taxable = "line36",
      .taxOnIncome = "line44",
      .s2Transfer = "line8",
      .s11Claim = "line5",
      .chart = {{0, 0.0505, 0},
                {43906, 0.0915, 2217},
                {87813, 0.1116, 6235},
                {150000, 0.1216, 13175},
                {220000, 0.1316, 21687}},
      .creditPage = 1,
      .medicalPage = 2,
      .chartPage = 2,
      .taxPage = 3,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

using namespace ontario;

// Whatever text the field holds counts as a tick, and only an empty field counts as none. Leaving
// out the form name reads the copy being calculated, as for in_prison; a tick kept on another form
// needs that form's name.
bool ticked(const std::string& field, const std::string& form = {}) {
  return !fieldValue(field, form).text().empty();
}

}  // namespace

class FormON428 : public AtStartCopy<FormON428, Form428> {
 public:
  FormON428() : AtStartCopy(ontario428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    Form428::init_value();
    if (FieldData* f = field("line67")) setValueOf(f, kReductionBasicText);
  }
  int printNum() override { return 2; }

  // ---- credits: Ontario's medical expenses include those of form MEDICAL
  void line58689_cal() {
    store(fieldSumValue("line33099", "T1") + fieldSumValue("ONcost", "MEDICAL") +
          fieldSumValue("ONvan", "MEDICAL") + fieldSumValue("ONmoving", "MEDICAL"));
  }
  void line58800_1_cal() { store(amount("line58800")); }
  // The rate field starts at 5.05, a percentage, and the product is not divided by 100 here,
  // because amount() gives a percentage as a fraction. A base of 10,000 thus yields a credit of
  // 505.00.
  void line58840_cal() { store(amount("line58800_1") * amount("line30")); }

  // ---- the Ontario tax (page 3)
  void dividendCredit_cal();
  void line51_cal() { store(atLeastZero(amount("line49") - amount("line50"))); }
  void line52_1_cal() { store(amount("line40427", "T1")); }
  void line52_cal() { store(amount("line52_1") * kMinimumTaxRate); }
  void line61540_cal() { store(std::min(amount("line51"), amount("line52"))); }
  void line54_cal() { store(atLeastZero(amount("line48") - amount("line61540"))); }
  void line55_cal() { store(amount("line54")); }
  void line56_cal() { store(amount("line61510")); }
  void line57_cal() { store(atLeastZero(amount("line55") - amount("line56"))); }
  void line58_1_cal() { store(amount("line57")); }
  void line58_cal() { store(surtaxFirstTier(amount("line58_1"))); }
  void line59_1_cal() { store(amount("line57")); }
  void line59_cal() { store(surtaxSecondTier(amount("line59_1"))); }
  void line60_1_cal() { store(amount("line58") + amount("line59")); }
  void line60_cal() { store(amount("line60_1")); }
  void line61_cal() { store(amount("line54") + amount("line60")); }
  void line63_cal() { store(atLeastZero(amount("line61") - amount("line61520"))); }
  void line64_cal() { store(amount("line64_line10", "ON428WS")); }
  void line65_cal() { store(amount("line63") + amount("line64")); }

  // ---- tax reduction and the Ontario tax (page 4)
  void line66_cal() { store(amount("line65")); }
  void line60969_1_cal() { store(amount("line60969") * kReductionPerDependant); }
  void line60970_1_cal() { store(amount("line60970") * kReductionPerDependant); }
  void line70_cal() {
    store((amount("line67") + amount("line60969_1") + amount("line60970_1")) * residenceRate());
  }
  void line71_1_cal() { store(amount("line70")); }
  void line71_cal() { store(amount("line71_1") * kReductionFactor); }
  void line72_cal() { store(amount("line66")); }
  void line73_1_cal() { store(atLeastZero(amount("line71") - amount("line72"))); }
  void line73_cal() {
    if (amount("line64") == 0) store(amount("line73_1")); else storeWhole(0);
  }
  void line74_cal() { store(atLeastZero(amount("line66") - amount("line73"))); }
  void line75_cal() { store(foreignTaxByCountry()); }
  void line76_cal() { store(atLeastZero(amount("line74") - amount("line75"))); }
  void line62140_cal();
  // Never below the Ontario tax on split income net of its credits.
  void line78_cal() {
    store(std::max(atLeastZero(amount("line76") - amount("line62140")), amount("line47", "T1206")));
  }
  void line62150_1_cal() { store(amount("line62150") * kFarmersCreditRate); }
  void line80_cal() { store(atLeastZero(amount("line78") - amount("line62150_1"))); }
  void line81_cal();
  // The health premium is added after the last credit, so no credit on this form can reduce it.
  void line82_cal() { store(amount("line80") + amount("line81")); }

  // ---- the health premium chart (page 5)
  void OHP_line1_cal() { store(amount("line26000", "T1")); }
  void premium_cal() { storePremiumCell(); }
};

// With dividends other than eligible dividends, the worksheet's chart;
// otherwise its credit on eligible dividends alone.
void FormON428::dividendCredit_cal() { store(returnDividendCredit(ontario428())); }

// Not for a person in prison, with additional tax for minimum tax purposes,
// before a bankruptcy, or who entered Canada during the year.
void FormON428::line62140_cal() {
  if (ticked("in_prison") || amount("line64") != 0 || ticked("preBankrupt", "APPENDIX") ||
      (static_cast<int>(amount("entry_month", "ID")) != 0 && static_cast<int>(amount("entry_day", "ID")) != 0)) {
    storeWhole(0);
    return;
  }
  store(amount("line20", "ON428-A") + amount("line41", "ON428-A"));
}

// No form name is passed because the premium chart is part of this form, on page 5. ON428MJ passes
// the name of its worksheet instead.
void FormON428::line81_cal() { store(healthPremium()); }

// The fields are listed in page order, with the shared frame's fields first. A heading set by
// within() or under() is attached to one field of the chain, so moving that field moves the
// heading with it.
FieldList FormON428::buildFields() {
  FieldList f;
  Form428::addFields(ontario428(), f);
  for (const char* name : {"line45Foreign", "line51Foreign", "line53Foreign", "line57Foreign",
                           "line66Foreign", "line67Foreign_1", "line67Foreign", "line68Foreign"})
    f.money(name, 0);
  f.money("line58800_1", 2, "Amount from line 58800").under("Part A - Ontario non-refundable tax credits: amounts the credit rate applies to").inner();
  f.money("cost_of_attendant_care", 2, "Ontario medical expenses: cost of attendant care").within("Ontario medical expenses");
  f.money("van_adapted_for_wheelchair", 2, "Ontario medical expenses: cost of a van adapted for a wheelchair");
  f.money("moving_expense_for_patient", 2, "Ontario medical expenses: moving expenses of a patient");
  // ---- page 3
  Form428::addTaxAfterCreditsFields(ontario428(), f);
  // row() picks up fields that addTaxAfterCreditsFields has already added, here to adjust their
  // layout and heading. These two lines must therefore stay below that call.
  f.row("line61500_1").inner();
  f.row("line49").within("Ontario minimum tax carryover");
  f.money("line50", 3, "50 Ontario dividend tax credit").inner();
  f.money("line51", 3, "51 Line 49 minus line 50 (if negative, enter 0)");
  f.money("line52_1", 3, "Federal minimum tax carryover applied (line 40427 of your return)").inner();
  f.money("line52", 3, "52 Line 40427 multiplied by 33.67 %").inner();
  f.money("line61540", 3, "61540 Ontario minimum tax carryover: line 51 or line 52, whichever is less");
  f.money("line54", 3, "54 Line 48 minus line 61540 (if negative, enter 0)");
  f.money("line55", 3, "55 Amount from line 54").within("Ontario surtax").inner();
  f.money("line56", 3, "56 Ontario tax on split income (line 61510)").inner();
  f.money("line57", 3, "57 Line 55 minus line 56 (if negative, enter 0)");
  f.money("line58_1", 3, "Amount from line 57").inner();
  f.money("line58", 3, "58 Line 57 minus $4,740 (if negative, enter 0), multiplied by 20 %").inner();
  f.money("line59_1", 3, "Amount from line 57").inner();
  f.money("line59", 3, "59 Line 57 minus $6,067 (if negative, enter 0), multiplied by 36 %").inner();
  f.money("line60_1", 3, "Line 58 plus line 59").inner();
  f.money("line60", 3, "60 Ontario surtax (line 58 plus line 59)");
  f.money("line61", 3, "61 Line 54 plus line 60");
  f.money("line61520", 3, "61520 Ontario dividend tax credit").within("Ontario tax after the dividend tax credit");
  f.money("line63", 3, "63 Line 61 minus line 61520 (if negative, enter 0)");
  f.money("line64", 3, "64 Ontario additional tax for minimum tax purposes (use the provincial worksheet)");
  f.money("line65", 3, "65 Line 63 plus line 64");
  // ---- page 4
  f.money("line66", 4, "66 Amount from line 65").within("Ontario tax reduction");
  f.money("line67", 4, "67 Basic reduction", "0").inner();
  f.add("line60969", kNumber, nullptr, 4, nullptr, "60969 Number of your dependent children born in 2001 or later").inner();
  f.money("line60969_1", 4, "Line 60969 multiplied by $452").inner();
  f.add("line60970", kNumber, nullptr, 4, nullptr, "60970 Number of your dependants with a mental or physical impairment").inner();
  f.money("line60970_1", 4, "Line 60970 multiplied by $452").inner();
  f.money("line70", 4, "70 Add line 67 and the amounts for lines 60969 and 60970").inner();
  f.money("line71_1", 4, "Amount from line 70").inner();
  f.money("line71", 4, "71 Line 70 multiplied by 2").inner();
  f.money("line72", 4, "72 Amount from line 66").inner();
  f.money("line73_1", 4, "Line 71 minus line 72 (if negative, enter 0)").inner();
  f.money("line73", 4, "73 Ontario tax reduction (no reduction with an additional tax for minimum tax purposes on line 64)");
  f.money("line74", 4, "74 Line 66 minus line 73 (if negative, enter 0)");
  f.money("line75", 4, "75 Ontario foreign tax credit (form T2036)").within("Ontario foreign tax credit");
  f.money("line76", 4, "76 Line 74 minus line 75 (if negative, enter 0)");
  f.text("in_prison", 4, "You were confined to a prison for 183 days or more in 2019").within("Low-income individuals and families tax credit").tick();
  f.money("line62140", 4, "62140 Low-income individuals and families tax credit (form ON428-A)");
  f.money("line78", 4, "78 Line 76 minus line 62140 (if negative, enter 0)");
  f.money("line62150_1", 4, "Line 62150 multiplied by 25 %").within("Community food program donation tax credit for farmers");
  f.money("line62150", 4, "62150 Qualifying value of agricultural products donated to community food programs").inner();
  f.money("line80", 4, "80 Line 78 minus the farmers' credit (if negative, enter 0)");
  f.money("line81", 4, "81 Ontario health premium (from the chart below)").within("Ontario health premium");
  f.money("line82", 4, "82 Ontario tax: line 80 plus line 81");
  // ---- page 5
  addPremiumChartFields(f, 5);
  return f;
}

// The list after each method names the fields the method reads, with "FORM+field" for a field of
// another form. When a method starts reading another field, that field belongs in its list too, or
// a change to it would not be a declared reason to work the line out again.
CalcList FormON428::buildCalcs() {
  using F = FormON428;
  CalcList c;
  const Jurisdiction428& j = ontario428();
  Form428::addCalcs(j, c);
  const std::string ws = j.worksheet();
  c.add("line58689", &F::line58689_cal,
        {"T1+line33099", "MEDICAL+ONcost", "MEDICAL+ONvan", "MEDICAL+ONmoving"});
  c.add("line58800_1", &F::line58800_1_cal, {"line58800"});
  c.add("line58840", &F::line58840_cal, {"line58800_1", "line30"});

  const std::vector<std::string> dividends = returnDividendCreditSources(j);
  Form428::addTaxAfterCreditsCalcs(j, c);
  c.add("line50", &F::dividendCredit_cal, dividends);
  c.add("line51", &F::line51_cal, {"line49", "line50"});
  c.add("line52_1", &F::line52_1_cal, {"T1+line40427"});
  c.add("line52", &F::line52_cal, {"line52_1"});
  c.add("line61540", &F::line61540_cal, {"line51", "line52"});
  c.add("line54", &F::line54_cal, {"line48", "line61540"});
  c.add("line55", &F::line55_cal, {"line54"});
  c.add("line56", &F::line56_cal, {"line61510"});
  c.add("line57", &F::line57_cal, {"line55", "line56"});
  c.add("line58_1", &F::line58_1_cal, {"line57"});
  c.add("line58", &F::line58_cal, {"line58_1"});
  c.add("line59_1", &F::line59_1_cal, {"line57"});
  c.add("line59", &F::line59_cal, {"line59_1"});
  c.add("line60_1", &F::line60_1_cal, {"line58", "line59"});
  c.add("line60", &F::line60_cal, {"line60_1"});
  c.add("line61", &F::line61_cal, {"line54", "line60"});
  c.add("line61520", &F::dividendCredit_cal, dividends);
  c.add("line63", &F::line63_cal, {"line61", "line61520"});
  // The source is built from the worksheet name in the table, while line64_cal reads the worksheet
  // by its literal name. Both must go on naming the same form if the worksheet is ever renamed.
  c.add("line64", &F::line64_cal, {sourceKey(ws, "line64_line10")});
  c.add("line65", &F::line65_cal, {"line63", "line64"});
  c.add("line66", &F::line66_cal, {"line65"});
  c.add("line60969_1", &F::line60969_1_cal, {"line60969"});
  c.add("line60970_1", &F::line60970_1_cal, {"line60970"});
  // kRate stands for the share of the year that line70_cal gets through residenceRate(). The
  // dependency is easy to miss, because the method does not read it through amount() like its
  // other inputs.
  c.add("line70", &F::line70_cal, {"line67", "line60969_1", "line60970_1", kRate});
  c.add("line71_1", &F::line71_1_cal, {"line70"});
  c.add("line71", &F::line71_cal, {"line71_1"});
  c.add("line72", &F::line72_cal, {"line66"});
  c.add("line73_1", &F::line73_1_cal, {"line71", "line72"});
  c.add("line73", &F::line73_cal, {"line64", "line73_1"});
  c.add("line74", &F::line74_cal, {"line66", "line73"});
  c.add("line75", &F::line75_cal, foreignTaxByCountrySources());
  c.add("line76", &F::line76_cal, {"line74", "line75"});
  c.add("line62140", &F::line62140_cal,
        {"in_prison", "line64", "APPENDIX+preBankrupt", "ID+entry_month", "ID+entry_day", "ON428-A+line20",
         "ON428-A+line41"});
  c.add("line78", &F::line78_cal, {"line76", "line62140", "T1206+line47"});
  c.add("line62150_1", &F::line62150_1_cal, {"line62150"});
  c.add("line80", &F::line80_cal, {"line78", "line62150_1"});
  c.add("line81", &F::line81_cal, healthPremiumSources());
  c.add("line82", &F::line82_cal, {"line80", "line81"});
  c.add("OHP_line1", &F::OHP_line1_cal, {"T1+line26000"});
  // A single method is registered for the cells of the chart, and storePremiumCell works out its
  // result for the cell being calculated. The chart's income line is registered separately, just
  // before.
  addPremiumChartCalcs(c, &F::premium_cal);
  return c;
}

// The number given here repeats the one in ontario428(), so the two need changing together.
class FormON428s : public AtStartType<FormON428> {
 public:
  FormON428s() : AtStartType("ON428", "5006-C") {}
};

LEDGER_FORM_FACTORY(FormON428s)

}  // namespace ledger
