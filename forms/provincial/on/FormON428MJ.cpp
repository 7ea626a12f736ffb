// Form ON428MJ, Ontario tax on a multiple-jurisdiction return: the 428MJ
// frame's taxable income, Ontario chart, block credits and share, then
// Ontario's own chain: the minimum tax carryover limited by the tax after the
// dividend credit, the share of the tax, the resident's credits given back
// and tax on split income, the surtax on the whole tax at the share, the
// dividend credit, the additional tax for minimum tax purposes, the tax
// reduction, the foreign tax credit, the floor of the tax on split income,
// the farmers' donation credit, the low-income credit of ON428-AMJ and the
// health premium, to line 53, which T2203 Part 5 adds up.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;
using namespace prov::ontario;

namespace {

// The additional tax and the health premium are both read from this worksheet, and buildCalcs
// builds their sources from the same constant, so the reads and the declared sources cannot name
// different forms.
const char kWorksheet[] = "ON(WS)MJ";

// The settings are built once, on the first call, and shared by the constructor, buildFields and
// buildCalcs. The frame works from the line names given here, so they must match the fields this
// form adds.
const Jurisdiction428MJ& ontario428MJ() {
  // form428 holds the function ontario428 and not its result. The five chart columns match the
  // five rows of that table's chart. line18 and line21 name the share of income allocated to
  // Ontario and the rest of it, which line19_cal and line22_1_cal read by the same names;
  // renumbering either line means changing it here, in buildFields, in buildCalcs and in those
  // methods.
  static const Jurisdiction428MJ m{
      .form428 = ontario428,
      .number = "9406-C",
      .chartColumns = 5,
      .first = 11,  // numbers the dividend credit line 13, as the frame's first + 2
      .minimumTaxShare = kMinimumTaxRate,
      .additionalFromLine120 = false,
      .addBackLines = {"_58330", "_58360"},
      .splitBack = nullptr,
      .splitBackIncome = nullptr,
      .splitBackShare = nullptr,
      .foreignCredit = "line46",
      .political = nullptr,
      .contributions = nullptr,
      .politicalChart = nullptr,
      .contributionCeiling = 0,
      .contributionMax = 0,
      .shareLine = "line18",
      .unallocatedLine = "line21",
  };
  return m;
}

// The lowest Ontario rate, at which a resident gets back the credits the
// share cut off.
double lowestRate() { return ontario428().chart[0].rate; }

// A field with some text in it is ticked and an empty one is not; without a form name, the copy
// being calculated is read.
bool ticked(const std::string& field, const std::string& form = {}) {
  return !fieldValue(field, form).text().empty();
}

}  // namespace

class FormON428MJ : public AtStartCopy<FormON428MJ, Form428MJ> {
 public:
  FormON428MJ() : AtStartCopy(ontario428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    if (FieldData* f = field("line37_1")) setValueOf(f, kReductionBasicText);
  }
  // A negative answer from the frame is passed on as -1; otherwise the form answers 2, whatever
  // number the frame gave.
  int printNum() override { return Form428MJ::printNum() < 0 ? -1 : 2; }

  // ---- the tax on the share (page 1)
  void line11_cal() { store(atLeastZero(amount("line9") - amount("lineD_1"))); }
  void line12_cal() { store(amount("line11")); }
  void line14_cal() { store(atLeastZero(amount("line12") - amount("line13"))); }
  void line15_1_cal() { store(amount("line40427", "T1")); }
  void line15_cal() { store(amount("line15_1") * kMinimumTaxRate); }
  void line16_cal() { store(std::min(amount("line14"), amount("line15"))); }
  void line17_cal() { store(atLeastZero(amount("line11") - amount("line16"))); }
  void line19_cal() { store(amount("line17") * amount("line18")); }
  void line20_1_cal() {
    // Zero is stored before leaving, so a non-resident's line shows a definite 0 and the lines
    // that follow from it come to 0 as well.
    if (!resident()) return storeWhole(0);
    store(amount("ON_line58330", "T2203") + amount("ON_line58360", "T2203"));
  }
  void line20_cal() { store(amount("line20_1") * lowestRate()); }
  void line22_1_cal() {
    if (!resident()) return storeWhole(0);
    store(amount("line20") * amount("line21"));
  }
  void line22_cal() { store(amount("line22_1")); }
  void line23_cal() { store(atLeastZero(amount("line19") - amount("line22"))); }
  void line25_cal() { store(amount("line23") + amount("line24")); }
  // The surtax is worked out on the whole tax, then taken at the share.
  void line26_cal() { store(amount("line17")); }
  void line27_1_cal() { store(amount("line26")); }
  void line27_cal() { store(surtaxFirstTier(amount("line27_1"))); }
  void line28_1_cal() { store(amount("line26")); }
  void line28_cal() { store(surtaxSecondTier(amount("line28_1"))); }
  void line29_cal() { store(amount("line27") + amount("line28")); }
  void line30_1_cal() { store(amount("line29")); }
  // amount() reads a percentage field as a fraction, as line19_cal shows by multiplying with it
  // directly, while a percentage is stored as the figure displayed. Hence the factor of 100: a
  // share of 60 % reads as 0.6 and is stored as 60. Four lines use this method: 30_2, 37_2,
  // 60969_2 and 60970_2.
  void shareCopy_cal() { store(amount("line18") * 100); }
  void line30_3_cal() { store(amount("line30_1") * amount("line30_2")); }
  void line30_cal() { store(amount("line30_3")); }
  void line31_cal() { store(amount("line25") + amount("line30")); }

  // ---- the dividend credit, the tax reduction (page 2)
  void line32_cal() { store(amount("line31")); }
  void line33_cal() {
    if (!resident()) return storeWhole(0);
    store(amount("line13"));
  }
  void line34_cal() { store(atLeastZero(amount("line32") - amount("line33"))); }
  void line35_cal() { store(amount("line35_line14", kWorksheet)); }
  void line36_cal() { store(amount("line34") + amount("line35")); }
  void line37_cal() { store(amount("line37_1") * amount("line37_2")); }
  void line60969_1_cal() { store(amount("line60969") * kReductionPerDependant); }
  void line38_1_cal() { store(amount("line60969_1") * amount("line60969_2")); }
  void line38_cal() { store(amount("line38_1")); }
  void line60970_1_cal() { store(amount("line60970") * kReductionPerDependant); }
  void line39_1_cal() { store(amount("line60970_1") * amount("line60970_2")); }
  void line39_cal() { store(amount("line39_1")); }
  void line40_cal() { store((amount("line37") + amount("line38") + amount("line39")) * residenceRate()); }
  void line41_1_cal() { store(amount("line40")); }
  void line41_cal() { store(amount("line41_1") * kReductionFactor); }
  void line42_cal() { store(amount("line36")); }
  // No reduction with an additional tax for minimum tax purposes.
  void line43_1_cal() {
    if (!resident() || amount("line35") != 0) return storeWhole(0);
    store(atLeastZero(amount("line41") - amount("line42")));
  }
  void line43_cal() { store(amount("line43_1")); }
  void line44_cal() { store(atLeastZero(amount("line36") - amount("line43"))); }

  // ---- the credits after the reduction and the health premium (page 3)
  void line45_cal() { store(amount("line44")); }
  // Never below the Ontario tax on split income net of its credits.
  void line47_cal() { store(std::max(atLeastZero(amount("line45") - amount("line46")), amount("line47", "T1206"))); }
  void line62150_1_cal() {
    if (!resident()) return storeWhole(0);
    store(amount("line62150") * kFarmersCreditRate);
  }
  void line49_cal() { store(atLeastZero(amount("line47") - amount("line62150_1"))); }
  void line62140_cal();
  void line51_cal() { store(atLeastZero(amount("line49") - amount("line62140"))); }
  void line52_cal() {
    if (!resident()) return storeWhole(0);
    store(healthPremium(kWorksheet));
  }
  void line53_cal() { store(amount("line51") + amount("line52")); }
};

// Only for a resident of Ontario, not confined to a prison, without an
// additional tax for minimum tax purposes, who did not enter Canada during
// the year.
void FormON428MJ::line62140_cal() {
  // Both the month and the day of entry must be filled in before the person counts as having
  // entered during the year. The casts drop fractions, so the test is made on whole numbers.
  const bool entered = static_cast<int>(amount("entry_month", "ID")) != 0 &&
                       static_cast<int>(amount("entry_day", "ID")) != 0;
  if (!resident() || ticked("in_prison") || amount("line35") != 0 || entered) return storeWhole(0);
  store(amount("line20", "ON428-AMJ") + amount("line42", "ON428-AMJ"));
}

// The order of the calls follows the printed pages, and the frame's chart fields come before the
// form's own. Labels that hold only for a resident end with the shared text in `who`, which keeps
// their wording alike.
FieldList FormON428MJ::buildFields() {
  const Jurisdiction428MJ& m = ontario428MJ();
  FieldList f;
  for (const char* name : {"line45Foreign", "line51Foreign", "line53Foreign", "line57Foreign", "line66Foreign",
                           "line67Foreign_1", "line67Foreign", "line68Foreign"})
    f.money(name, 0);
  Form428MJ::addChartFields(m, f);
  const std::string who = ", for a resident of Ontario";
  f.money("lineD_1", 1, "Ontario non-refundable tax credits (line 57920 of form T2203)").under("Part B - Ontario tax");
  f.money("line11", 1, "11 Line 9 minus line 10 (if negative, enter 0)");
  f.money("line12", 1, "12 Amount from line 11").within("Ontario minimum tax carryover").inner();
  f.money("line13", 1, "13 Ontario dividend tax credit" + who).inner();
  f.money("line14", 1, "14 Line 12 minus line 13 (if negative, enter 0)").inner();
  f.money("line15_1", 1, "Federal minimum tax carryover (line 40427 of your return)").inner();
  f.money("line15", 1, "15 Line 40427 multiplied by 33.67 %").inner();
  f.money("line16", 1, "16 Ontario minimum tax carryover: line 14 or line 15, whichever is less");
  f.money("line17", 1, "17 Line 11 minus line 16 (if negative, enter 0)");
  Form428MJ::addShareField(m, f, "line18", "18 Percentage of income allocated to Ontario (form T2203)", "0");
  f.money("line19", 1, "19 Line 17 multiplied by the percentage on line 18");
  f.money("line20_1", 1, "Lines 58330 and 58360 of the Ontario block of form T2203")
      .within("For a resident of Ontario")
      .inner();
  f.money("line20", 1, "20 Those amounts multiplied by 5.05 %").inner();
  Form428MJ::addShareField(m, f, "line21", "21 100 % minus the percentage on line 18");
  f.money("line22_1", 1, "Line 20 multiplied by the percentage on line 21").inner();
  f.money("line22", 1, "22 Credits given back to a resident of Ontario");
  f.money("line23", 1, "23 Line 19 minus line 22 (if negative, enter 0)");
  f.money("line24", 1, "24 Ontario tax on split income (form T1206)" + who);
  f.money("line25", 1, "25 Line 23 plus line 24");
  f.money("line26", 1, "26 Amount from line 17").within("Ontario surtax").inner();
  f.money("line27_1", 1, "Amount from line 26").inner();
  f.money("line27", 1, "27 Line 26 minus $4,740 (if negative, enter 0), multiplied by 20 %").inner();
  f.money("line28_1", 1, "Amount from line 26").inner();
  f.money("line28", 1, "28 Line 26 minus $6,067 (if negative, enter 0), multiplied by 36 %").inner();
  f.money("line29", 1, "29 Line 27 plus line 28").inner();
  f.money("line30_1", 1, "Amount from line 29").inner();
  Form428MJ::addShareField(m, f, "line30_2", "Percentage of income allocated to Ontario (line 18)", "0");
  f.money("line30_3", 1, "Line 29 multiplied by the percentage of income allocated to Ontario").inner();
  f.money("line30", 1, "30 Ontario surtax on the income allocated to Ontario");
  f.money("line31", 1, "31 Line 25 plus line 30");
  // ---- page 2
  f.money("line32", 2, "32 Amount from line 31").under("Ontario tax after the dividend tax credit");
  f.money("line33", 2, "33 Ontario dividend tax credit (line 13)" + who);
  f.money("line34", 2, "34 Line 32 minus line 33 (if negative, enter 0)");
  f.money("line35", 2, "35 Ontario additional tax for minimum tax purposes (use the worksheet)");
  f.money("line36", 2, "36 Line 34 plus line 35");
  f.money("line37_1", 2, "Basic reduction", "0").within("Ontario tax reduction").inner();
  f.add("line37_2", kPercent, "4", 2, "0", "Percentage of income allocated to Ontario (line 18)").inner();
  f.money("line37", 2, "37 Basic reduction multiplied by the percentage of income allocated to Ontario").inner();
  f.add("line60969", kNumber, "0", 2, nullptr, "60969 Number of your dependent children born in 2001 or later")
      .inner();
  f.money("line60969_1", 2, "Line 60969 multiplied by $452").inner();
  f.add("line60969_2", kPercent, "4", 2, "0", "Percentage of income allocated to Ontario (line 18)").inner();
  f.money("line38_1", 2, "Amount for line 60969 multiplied by the percentage of income allocated to Ontario").inner();
  f.money("line38", 2, "38 Amount for dependent children").inner();
  f.add("line60970", kNumber, "0", 2, nullptr, "60970 Number of your dependants with a mental or physical impairment")
      .inner();
  f.money("line60970_1", 2, "Line 60970 multiplied by $452").inner();
  f.add("line60970_2", kPercent, "4", 2, "0", "Percentage of income allocated to Ontario (line 18)").inner();
  f.money("line39_1", 2, "Amount for line 60970 multiplied by the percentage of income allocated to Ontario").inner();
  f.money("line39", 2, "39 Amount for dependants with an impairment").inner();
  f.money("line40", 2, "40 Lines 37 to 39, multiplied by your share of the year").inner();
  f.money("line41_1", 2, "Amount from line 40").inner();
  f.money("line41", 2, "41 Line 40 multiplied by 2").inner();
  f.money("line42", 2, "42 Amount from line 36").inner();
  f.money("line43_1", 2, "Line 41 minus line 42 (if negative, enter 0), for a resident of Ontario").inner();
  f.money("line43", 2,
          "43 Ontario tax reduction (no reduction with an additional tax for minimum tax purposes on line 35)");
  f.money("line44", 2, "44 Line 36 minus line 43 (if negative, enter 0)");
  // ---- page 3
  f.money("line45", 3, "45 Amount from line 44").under("Ontario tax");
  f.money("line46", 3, "46 Ontario foreign tax credit (form T2036)" + who);
  f.money("line47", 3,
          "47 Line 45 minus line 46 (if negative, enter 0), or the Ontario tax on split income (form T1206) if "
          "it is more");
  f.money("line62150_1", 3, "Line 62150 multiplied by 25 %" + who)
      .within("Community food program donation tax credit for farmers");
  f.money("line62150", 3, "62150 Qualifying value of agricultural products donated to community food programs")
      .inner();
  f.money("line49", 3, "49 Line 47 minus the farmers' credit (if negative, enter 0)");
  f.text("in_prison", 3, "You were confined to a prison for 183 days or more in 2019")
      .within("Low-income individuals and families tax credit")
      .tick();
  f.money("line62140", 3, "62140 Low-income individuals and families tax credit (form ON428-AMJ)" + who);
  f.money("line51", 3, "51 Line 49 minus line 62140 (if negative, enter 0)");
  f.money("line52", 3, "52 Ontario health premium (use the worksheet)" + who).within("Ontario health premium");
  f.money("line53", 3, "53 Ontario tax: line 51 plus line 52");
  return f;
}

// Each registration ties a line to its method and to the fields that method reads. Methods that
// call resident() need kResidenceSource in their list, since the test reads residence without an
// amount() call that would show the dependency.
CalcList FormON428MJ::buildCalcs() {
  using F = FormON428MJ;
  const Jurisdiction428MJ& m = ontario428MJ();
  const std::string ws = kWorksheet;
  CalcList c;
  Form428MJ::addChartCalcs(m, c);
  Form428MJ::addShareCalcs(m, c);
  c.add("line11", &F::line11_cal, {"line9", "lineD_1"});
  c.add("line12", &F::line12_cal, {"line11"});
  c.add("line13", &F::dividendCredit_cal, Form428MJ::dividendCreditSources(m));
  c.add("line14", &F::line14_cal, {"line12", "line13"});
  c.add("line15_1", &F::line15_1_cal, {"T1+line40427"});
  c.add("line15", &F::line15_cal, {"line15_1"});
  c.add("line16", &F::line16_cal, {"line14", "line15"});
  c.add("line17", &F::line17_cal, {"line11", "line16"});
  c.add("line19", &F::line19_cal, {"line17", "line18"});
  c.add("line20_1", &F::line20_1_cal, {kResidenceSource, "T2203+ON_line58330", "T2203+ON_line58360"});
  c.add("line20", &F::line20_cal, {"line20_1"});
  c.add("line22_1", &F::line22_1_cal, {kResidenceSource, "line20", "line21"});
  c.add("line22", &F::line22_cal, {"line22_1"});
  c.add("line23", &F::line23_cal, {"line19", "line22"});
  c.add("line24", &F::splitIncome_cal, {kResidenceSource, "T1206+line31"});
  c.add("line25", &F::line25_cal, {"line23", "line24"});
  c.add("line26", &F::line26_cal, {"line17"});
  c.add("line27_1", &F::line27_1_cal, {"line26"});
  c.add("line27", &F::line27_cal, {"line27_1"});
  c.add("line28_1", &F::line28_1_cal, {"line26"});
  c.add("line28", &F::line28_cal, {"line28_1"});
  c.add("line29", &F::line29_cal, {"line27", "line28"});
  c.add("line30_1", &F::line30_1_cal, {"line29"});
  c.add("line30_2", &F::shareCopy_cal, {"line18"});
  c.add("line30_3", &F::line30_3_cal, {"line30_1", "line30_2"});
  c.add("line30", &F::line30_cal, {"line30_3"});
  c.add("line31", &F::line31_cal, {"line25", "line30"});
  c.add("line32", &F::line32_cal, {"line31"});
  c.add("line33", &F::line33_cal, {kResidenceSource, "line13"});
  c.add("line34", &F::line34_cal, {"line32", "line33"});
  c.add("line35", &F::line35_cal, {kResidenceSource, sourceKey(ws, "line35_line14")});
  c.add("line36", &F::line36_cal, {"line34", "line35"});
  c.add("line37_2", &F::shareCopy_cal, {"line18"});
  c.add("line37", &F::line37_cal, {"line37_1", "line37_2"});
  c.add("line60969_1", &F::line60969_1_cal, {"line60969"});
  c.add("line60969_2", &F::shareCopy_cal, {"line18"});
  c.add("line38_1", &F::line38_1_cal, {"line60969_1", "line60969_2"});
  c.add("line38", &F::line38_cal, {"line38_1"});
  c.add("line60970_1", &F::line60970_1_cal, {"line60970"});
  c.add("line60970_2", &F::shareCopy_cal, {"line18"});
  c.add("line39_1", &F::line39_1_cal, {"line60970_1", "line60970_2"});
  c.add("line39", &F::line39_cal, {"line39_1"});
  c.add("line40", &F::line40_cal, {"line37", "line38", "line39", kRate});
  c.add("line41_1", &F::line41_1_cal, {"line40"});
  c.add("line41", &F::line41_cal, {"line41_1"});
  c.add("line42", &F::line42_cal, {"line36"});
  c.add("line43_1", &F::line43_1_cal, {kResidenceSource, "line35", "line41", "line42"});
  c.add("line43", &F::line43_cal, {"line43_1"});
  c.add("line44", &F::line44_cal, {"line36", "line43"});
  c.add("line45", &F::line45_cal, {"line44"});
  std::vector<std::string> foreign{kResidenceSource};
  for (const std::string& s : foreignTaxByCountrySources()) foreign.push_back(s);
  c.add("line46", &F::foreignCredit_cal, foreign);
  c.add("line47", &F::line47_cal, {"line45", "line46", "T1206+line47"});
  c.add("line62150_1", &F::line62150_1_cal, {kResidenceSource, "line62150"});
  c.add("line49", &F::line49_cal, {"line47", "line62150_1"});
  c.add("line62140", &F::line62140_cal,
        {kResidenceSource, "in_prison", "line35", "ID+entry_month", "ID+entry_day", "ON428-AMJ+line20", "ON428-AMJ+line42"});
  c.add("line51", &F::line51_cal, {"line49", "line62140"});
  // healthPremiumSources(ws) lists what the premium itself depends on. Residence is put in front
  // because line52_cal tests it before asking for the premium, and a change of residence must be
  // able to turn the line to 0 or back.
  std::vector<std::string> premium{kResidenceSource};
  for (const std::string& s : healthPremiumSources(ws)) premium.push_back(s);
  c.add("line52", &F::line52_cal, premium);
  c.add("line53", &F::line53_cal, {"line51", "line52"});
  return c;
}

// The form number appears here and again in ontario428MJ(), so a new one has to be entered in both
// places.
class FormON428MJs : public AtStartType<FormON428MJ> {
 public:
  FormON428MJs() : AtStartType("ON428MJ", "9406-C") {}
};

LEDGER_FORM_FACTORY(FormON428MJs)

}  // namespace ledger
