// Form YT479, Yukon credits: the children's credit, the two credits limited
// to the Yukon tax with their carry-back, the research and development
// credit, the business carbon price rebate and the First Nations credit,
// gathered on line 31, which T1 line 47900 takes.
#include <algorithm>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kLine6Maximum = 25000;
constexpr double kLine63830Maximum = 1250;
constexpr int kMinimumAge = 19;  // line 63810

// T1 self-employment lines that can earn a non-resident the rebate. Both line63855_cal and its
// source list in buildCalcs walk this array, so a line added here is read and listed together.
const char* const kSelfEmployment[] = {"line13499", "line13699", "line13899", "line14099", "line14299",
                                       "line13500", "line13700", "line13900", "line14100", "line14300"};

// The methods below leave out the form for lines of YT479 itself and name it for lines taken from
// other forms.
double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
bool resident() { return FormFrame::residenceProvince() == "YT"; }
bool multiJurisdictional() { return fieldValue("self_employ_province", "ID").text() == "MJ"; }

}  // namespace

class FormYT479 : public FormData {
 public:
  static FieldList buildFields();
  static CalcList buildCalcs();

  void add_fields() override {
    FormData::add_fields();
    declare(TablesOf<FormYT479>::fields().rows());
  }
  const MethodTable& methods() const override { return TablesOf<FormYT479>::methods(); }
  bool form_validate(FieldData& f) override;
  int printNum() override { return 1; }

  void line63800_cal() { store(fieldSumValue("chart2_amount63800", "S5A")); }
  void line1_cal() { store(amount("line63800") * amount("col1_line4", "YT428")); }
  void line4_cal() { store(amount("line63810") + amount("line3")); }
  // A multi-jurisdictional return takes the Yukon tax of its allocation.
  void line5_cal() {
    store(multiJurisdictional() ? amount("part5_line10", "T2203") : amount("line58", "YT428"));
  }
  void line6_cal() { store(std::min({amount("line4"), amount("line5"), kLine6Maximum})); }
  void line7_cal() { store(amount("line4")); }
  void line8_cal() { store(amount("line6")); }
  void line9_cal() { store(atLeastZero(amount("line7") - amount("line8"))); }
  void line15_cal() { store(amount("line63830") + amount("line14")); }
  void line16_cal() { store(amount("line5")); }
  void line17_cal() {
    if (resident())
      store(amount("line6"));
    else
      storeWhole(0);
  }
  void line18_cal() { store(atLeastZero(amount("line16") - amount("line17"))); }
  void line19_cal() { store(std::min(amount("line15"), amount("line18"))); }
  void line20_cal() { store(amount("line15")); }
  void line21_cal() { store(amount("line19")); }
  void line22_cal() { store(atLeastZero(amount("line20") - amount("line21"))); }
  void line26_cal() { store(amount("line1") + amount("line6") + amount("line19")); }
  void line27_cal() { store(amount("line26")); }
  void line63840_cal() { store(amount("line8", "T1232")); }
  void line63855_cal();
  void line63860_cal() { store(amount("line8", "YT432")); }
  // A non-resident keeps only the credits of the income allocated to Yukon.
  void line31_cal() {
    if (resident())
      store(amount("line27") + amount("line63840") + amount("line63855") + amount("line63860"));
    else
      store(amount("line19") + amount("line63855"));
  }
};

// A non-resident earns the rebate only on self-employment income allocated
// to Yukon on a multi-jurisdictional return.
void FormYT479::line63855_cal() {
  bool earns = resident();
  // One non-zero line is enough, and the test is for non-zero rather than positive, so a loss
  // counts as well.
  if (!earns && multiJurisdictional())
    for (const char* line : kSelfEmployment)
      if (amount(line, "T1") != 0) earns = true;
  if (earns)
    store(amount("line26", "YT(S14)"));
  else
    storeWhole(0);
}

// Returns false after showing a message when an entry is refused; names not tested below are
// accepted.
bool FormYT479::form_validate(FieldData& f) {
  const std::string& name = nameOf(f);
  const double value = leadingNumber(checkedEntry());
  auto refuse = [](const char* message) {
    setMsgBox(message);
    return false;
  };
  // The entry plus the two other carry-back lines of its group, within the
  // remaining credit (to the cent).
  auto own = [this](const char* line) {
    // A line that isn't found counts as 0.
    const FieldData* d = field(line);
    return d ? numValueOf(d) : 0.0;
  };
  auto exceeds = [&](const char* const (&group)[3], const char* limit) {
    double sum = value;
    for (const char* other : group)
      if (name != other) sum += own(other);
    return sum > own(limit) + 0.005;
  };
  // The helpers take arrays of exactly three names, so a longer group needs their parameter types
  // changed too.
  static const char* const kBack6[3] = {"line63811", "line63812", "line63813"};
  static const char* const kBack19[3] = {"line63831", "line63832", "line63833"};
  auto in = [&](const char* const (&group)[3]) {
    return std::find(std::begin(group), std::end(group), name) != std::end(group);
  };
  if (name == "line63810") {
    // Only the year of birth counts: for tax year 2019 someone born in 2000 passes whatever the
    // month, and 2001 is refused. A missing year reads as 0 and is refused as well.
    const double year = getFieldValue("DOB_year", "ID").num();
    if (year == 0 || year > currTaxYear - kMinimumAge)
      return refuse("You must be 19 years or older to claim the credit. (form ID)");
  }
  if (in(kBack6) && exceeds(kBack6, "line9")) return refuse("Check line 9 for the amount available to carry back.");
  // The tiny margin keeps floating-point noise from refusing exactly 1,250.
  if (name == "line63830" && value > kLine63830Maximum + 1e-9) return refuse("Line 63830 can't be more than $1,250.");
  if (in(kBack19) && exceeds(kBack19, "line22"))
    return refuse("Check line 22 for the amount available to carry back.");
  return true;
}

FieldList FormYT479::buildFields() {
  FieldList f;
  f.money("line63800", 1, "63800 Children's amounts (chart 2 of schedule 5A)").under("Yukon children's tax credit");
  f.money("line1", 1, "1 Yukon children's tax credit: line 63800 multiplied by the lowest Yukon tax rate");
  f.money("line63810", 1, "63810 Small business investment tax credit for the year")
      .under("Yukon small business investment tax credit")
      .inner();
  f.money("line3", 1, "3 Unused credit carried forward from previous years").inner();
  f.money("line4", 1, "4 Line 63810 plus line 3");
  f.money("line5", 1, "5 Yukon tax (line 58 of form YT428)");
  f.money("line6", 1, "6 Credit you can claim: line 4, line 5 or $25,000, whichever is least");
  f.money("line7", 1, "7 Amount from line 4").within("Unused credit you can carry back");
  f.money("line8", 1, "8 Amount from line 6");
  f.money("line9", 1, "9 Unused credit: line 7 minus line 8 (if negative, enter 0)");
  f.money("line63811", 1, "63811 Carried back to 2016").inner();
  f.money("line63812", 1, "63812 Carried back to 2017").inner();
  f.money("line63813", 1, "63813 Carried back to 2018").inner();
  f.money("line63830", 1, "63830 Labour-sponsored venture capital corporation tax credit for the year (maximum $1,250)")
      .under("Yukon labour-sponsored venture capital corporation tax credit")
      .inner();
  f.money("line14", 1, "14 Unused credit carried forward from previous years").inner();
  f.money("line15", 1, "15 Line 63830 plus line 14");
  f.money("line16", 1, "16 Amount from line 5");
  f.money("line17", 1, "17 Amount from line 6");
  f.money("line18", 1, "18 Line 16 minus line 17 (if negative, enter 0)");
  f.money("line19", 1, "19 Credit you can claim: line 15 or line 18, whichever is less");
  f.money("line20", 1, "20 Amount from line 15").within("Unused credit you can carry back");
  f.money("line21", 1, "21 Amount from line 19");
  f.money("line22", 1, "22 Unused credit: line 20 minus line 21 (if negative, enter 0)");
  f.money("line63831", 1, "63831 Carried back to 2016").inner();
  f.money("line63832", 1, "63832 Carried back to 2017").inner();
  f.money("line63833", 1, "63833 Carried back to 2018").inner();
  f.money("line26", 1, "26 Add lines 1, 6 and 19").under("Yukon credits").inner();
  f.money("line27", 1, "27 Amount from line 26");
  f.money("line63840", 1, "63840 Yukon research and development tax credit (form T1232)").inner();
  f.money("line63855", 1, "63855 Yukon business carbon price rebate (Yukon schedule 14)").inner();
  f.money("line63860", 1, "63860 Yukon First Nations tax credit (form YT432)").inner();
  f.money("line31", 1, "31 Yukon credits: add lines 27 to 63860 (enter on line 47900 of your return)");
  return f;
}

CalcList FormYT479::buildCalcs() {
  using F = FormYT479;
  CalcList c;
  const std::string province = kResidenceSource;
  c.add("line63800", &F::line63800_cal, {"S5A+chart2_amount63800"});
  c.add("line1", &F::line1_cal, {"line63800", "YT428+col1_line4"});
  c.add("line4", &F::line4_cal, {"line63810", "line3"});
  // Both possible sources of the tax are listed along with the province field that chooses between
  // them, since line5_cal can switch from one to the other.
  c.add("line5", &F::line5_cal, {"ID+self_employ_province", "YT428+line58", "T2203+part5_line10"});
  c.add("line6", &F::line6_cal, {"line4", "line5"});
  c.add("line7", &F::line7_cal, {"line4"});
  c.add("line8", &F::line8_cal, {"line6"});
  c.add("line9", &F::line9_cal, {"line7", "line8"});
  c.add("line15", &F::line15_cal, {"line63830", "line14"});
  c.add("line16", &F::line16_cal, {"line5"});
  c.add("line17", &F::line17_cal, {province, "line6"});
  c.add("line18", &F::line18_cal, {"line16", "line17"});
  c.add("line19", &F::line19_cal, {"line15", "line18"});
  c.add("line20", &F::line20_cal, {"line15"});
  c.add("line21", &F::line21_cal, {"line19"});
  c.add("line22", &F::line22_cal, {"line20", "line21"});
  c.add("line26", &F::line26_cal, {"line1", "line6", "line19"});
  c.add("line27", &F::line27_cal, {"line26"});
  c.add("line63840", &F::line63840_cal, {"T1232+line8"});
  // Built at run time because the T1 names come from the array; each gets the form prefix, as in
  // T1+line13499.
  std::vector<std::string> rebate{"YT(S14)+line26", "ID+self_employ_province"};
  for (const char* line : kSelfEmployment) rebate.push_back(std::string("T1+") + line);
  c.add("line63855", &F::line63855_cal, rebate);
  c.add("line63860", &F::line63860_cal, {"YT432+line8"});
  c.add("line31", &F::line31_cal, {province, "line27", "line63840", "line63855", "line63860", "line19"});
  return c;
}

class FormYT479s : public AtStartType<FormYT479> {
 public:
  FormYT479s() : AtStartType("YT479", "5011-TC") {}
};

LEDGER_FORM_FACTORY(FormYT479s)

}  // namespace ledger
