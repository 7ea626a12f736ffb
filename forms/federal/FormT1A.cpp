// Form T1A: the request to carry this year's losses back to the three
// preceding tax years. From the T1 lines and schedule 3 it works out the
// year's losses of five kinds (non-capital, farming or fishing, net capital,
// listed personal property and restricted farm), takes the amounts asked to
// be carried back to each of the three years, and leaves the balance of each
// kind to carry forward. The three lines of a section never total more than
// the section's loss: an entry above it is refused, and when the year's
// figures change later the lines come down with the loss, the latest year
// first. Printed only when something is carried back.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/EntryCeilings.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// A section: the loss available, its three carry-back lines (one for each
// preceding year, the earliest first), the two total fields and the balance.
struct Section {
  // Written by the section's own calculation through storeAvailable, and read as the limit by
  // form_validate and storeBalance.
  const char* available;
  const char* lines[3];
  const char* total1;
  // storeBalance subtracts this field, so it must hold the sum of the three lines before the
  // balance is right.
  const char* total;
  const char* result;
};
// The position is the section number passed to storeAvailable, storeCarriedBack and storeBalance.
// Restricted farm losses (line K) come last at position 4, although the letter comes before M and
// O, so the order of the letters is no guide to the index.
constexpr Section kSections[] = {
    {"lineG", {"line66250", "line66260", "line66270"}, "lineH_1", "lineH", "sectionI_result"},
    {"lineI", {"line66300", "line66310", "line66320"}, "lineJ_1", "lineJ", "sectionII_result"},
    {"lineM", {"line66360", "line66370", "line66380"}, "lineN_1", "lineN", "sectionIII_result"},
    {"lineO", {"line66420", "line66430", "line66440"}, "lineP_1", "lineP", "sectionIV_result"},
    {"lineK", {"line66480", "line66490", "line66500"}, "lineL_1", "lineL", "sectionV_result"},
};

// Used twice, for the sum in lineK_cal and for the sources declared in add_cal_srcs. A statement
// added here is therefore both counted and watched.
constexpr const char* kFarmStatements[] = {"T2042", "T1163", "T1164", "T1273", "T1274"};

// The income part and the loss part of an amount (an amount of 0 gives 0 in both).
double incomePart(double x) { return x > 0 ? x : 0; }
// Turns a signed result into a positive loss: -300 gives 300, and 300 gives 0. An income row and a
// loss row fed by the same figure are thus never both filled.
double lossPart(double x) { return x <= 0 ? -x : 0; }

}  // namespace

// The year's rows lead to total income (A) and total losses (B), and from them to the non-capital
// loss D. D is split into the farming and fishing part F and the rest, which become the limits of
// sections II and I; the other three sections take their losses straight from schedule 3 or the
// farming statements. Each section then runs the same way, from the limit to the entered lines,
// their total and the balance.
class FormT1A : public FormData {
 public:
  void add_fields() override;
  bool form_validate(FieldData& f) override;
  int printNum() override;
  const MethodTable& methods() const override;

  void name_cal() { storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text()); }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }

  // The income row and the loss row both start from the same net figure, so one method must not be
  // changed to a different set of T1 lines without the other.
  void income1_cal() { store(incomePart(employment())); }
  void loss1_cal() { store(lossPart(employment())); }
  void income2_cal() { store(incomePart(investment())); }
  void loss2_cal() { store(lossPart(investment())); }
  void income3_cal() { store(incomePart(t1("line12200"))); }
  void loss3_cal() { store(lossPart(t1("line12200"))); }
  void income4_cal() { store(incomePart(t1("line12600"))); }
  void loss4_cal() { store(lossPart(t1("line12600"))); }
  void income5_cal() { store(incomePart(t1("line13500"))); }
  void loss5_cal() { store(lossPart(t1("line13500"))); }
  void income6_cal() { store(incomePart(t1("line13700"))); }
  void loss6_cal() { store(lossPart(t1("line13700"))); }
  void income7_cal() { store(incomePart(t1("line13900"))); }
  void loss7_cal() { store(lossPart(t1("line13900"))); }
  void income8_cal() { store(incomePart(t1("line14100"))); }
  void loss8_cal() { store(lossPart(t1("line14100"))); }
  void income9_cal() { store(incomePart(t1("line14300"))); }
  void loss9_cal() { store(lossPart(t1("line14300"))); }
  // Rows 10 and 11 have no loss row beside them, so a negative figure counts as 0 here. Net
  // capital losses come into section III from schedule 3 instead.
  void income10_cal() { store(atLeastZero(t1("line12700"))); }
  void income11_cal() { store(atLeastZero(t1("line14700"))); }
  void income20_cal();
  // From row 12 on, the loss column holds deductions of the T1, which are already positive and
  // need no change of sign. Rows 16 and 19 have no calculation, but lineB_cal still adds whatever
  // they hold.
  void loss12_cal() { store(atLeastZero(t1("line25300"))); }
  void loss13_cal() { store(atLeastZero(t1("line25400"))); }
  void loss14_cal() { store(atLeastZero(t1("line21700"))); }
  void loss15_cal() { store(atLeastZero(t1("line24400"))); }
  void loss17_cal() { store(atLeastZero(t1("line24900"))); }
  void loss18_cal() { store(atLeastZero(t1("line25000"))); }
  void lineA_cal();
  void lineB_cal();
  void income22_cal();
  // Income of 50,000 with deductions of 8,000 and a further 2,000 gives 40,000. Deductions above
  // the income give 0, so they do not enlarge the loss on line D.
  void lineC_1_cal() { store(atLeastZero(amount("lineA") - amount("income22") - amount("lineNote2"))); }
  void lineC_cal() { store(amount("lineC_1")); }
  // Losses of 60,000 against remaining income of 40,000 give 20,000. When the income covers the
  // losses there is nothing to carry back and D is 0.
  void lineD_cal() { store(atLeastZero(amount("lineB") - amount("lineC"))); }
  // Farming and fishing are netted before the sign is tested: a farming loss of 9,000 with fishing
  // income of 4,000 gives 5,000 here and 0 on the next line. Rows 8 and 9 above keep the two
  // apart.
  void sectionII_line1_cal() { store(lossPart(t1("line14100") + t1("line14300"))); }
  void sectionII_line2_cal() { store(incomePart(t1("line14100") + t1("line14300"))); }
  void lineE_cal() { store(atLeastZero(amount("sectionII_line1") - amount("sectionII_line2"))); }
  // The smaller amount is taken because part of a farming loss may already be absorbed by other
  // income. With D at 20,000 and E at 5,000, F is 5,000; with D at 3,000, F is 3,000.
  void lineF_cal() { store(std::min(amount("lineD"), amount("lineE"))); }
  // What is left of D after F, so the two sections together offer exactly D: 15,000 here and 5,000
  // in section II in the example of 20,000.
  void lineG_cal() { storeAvailable(0, atLeastZero(amount("lineD") - amount("lineF"))); }
  void lineI_cal() { storeAvailable(1, amount("lineF")); }
  // A loss on schedule 3 is a negative amount, so a gain or a 0 leaves this section with nothing
  // to carry back.
  void lineM_cal() { storeAvailable(2, lossPart(amount("line19900", "S3"))); }
  void lineO_cal() { storeAvailable(3, lossPart(total("S3", "eighth_gain"))); }
  void lineK_cal();
  // The totals and balances of the sections, by the section of the field.
  void lineH_1_cal() { storeCarriedBack(0); }
  // A copy of the sum, kept as a field of its own; the balance and printNum read this one.
  void lineH_cal() { store(amount("lineH_1")); }
  // The index must be that of the section whose result field the kCalcs row names, since
  // storeBalance finds its inputs by it.
  void sectionI_result_cal() { storeBalance(0); }
  void lineJ_1_cal() { storeCarriedBack(1); }
  void lineJ_cal() { store(amount("lineJ_1")); }
  void sectionII_result_cal() { storeBalance(1); }
  void lineN_1_cal() { storeCarriedBack(2); }
  void lineN_cal() { store(amount("lineN_1")); }
  void sectionIII_result_cal() { storeBalance(2); }
  void lineP_1_cal() { storeCarriedBack(3); }
  void lineP_cal() { store(amount("lineP_1")); }
  void sectionIV_result_cal() { storeBalance(3); }
  void lineL_1_cal() { storeCarriedBack(4); }
  void lineL_cal() { store(amount("lineL_1")); }
  void sectionV_result_cal() { storeBalance(4); }

 private:
  static double t1(const char* line) { return amount(line, "T1"); }
  // The last four lines are deductions and are subtracted, so the result can be negative and then
  // fills the loss row. The EMPLOYMENT source list must name the same six lines.
  static double employment() {
    return t1("line10100") + t1("line10400") - t1("line20700") - t1("line21200") - t1("line22900") -
           t1("line23100");
  }
  static double investment() { return t1("line12000") + t1("line12100") - t1("line22100"); }
  void storeAvailable(int section, double available);
  static void storeCarriedBack(int section);
  static void storeBalance(int section);
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::text;

// A pair of numbers after a field declares a numbered run, so the income rows are 1 to 11 and the
// loss rows 1 to 9 and 12 to 19. The ranges passed to rowSum in lineA_cal and lineB_cal must stay
// in step with them. The carry-back lines carry no calculation of their own, but storeAvailable
// may lower what was entered.
const FieldRun kFields[] = {
    {text("name", 1, "Name")},
    {{"SIN", kSIN, 0, nullptr, 1, nullptr, "Social insurance number"}},
    {text("address", 1, "Address")},
    {text("city", 1, "City")},
    {text("prov", 1, "Province")},
    {text("postal_code", 1, "Postal code")},
    {money("income", 1, "Income"), 1, 11},
    {money("income20", 1, "Other income")},
    {money("loss", 1, "Loss"), 1, 9},
    {money("loss", 1, "Loss or deduction"), 12, 19},
    {money("lineA", 1, "A Total income")},
    {money("lineB", 1, "B Total losses")},
    {money("income22", 1, "Deductions")},
    {money("lineNote2", 1, "Further amount deducted")},
    {money("lineC_1", 1, "Income after deductions")},
    {money("lineC", 1, "C Income after deductions")},
    {money("lineD", 1, "D Non-capital loss before the farming and fishing part")},
    {money("sectionII_line1", 1, "Net farming and fishing loss")},
    {money("sectionII_line2", 1, "Net farming and fishing income")},
    {money("lineE", 1, "E Net farming and fishing loss")},
    {money("lineF", 1, "F Farming and fishing part of the non-capital loss")},
    {money("lineG", 1, "G Non-capital loss available to carry back")},
    {wholeMoney("line66250", 1, "66250 Non-capital loss carried back: first year")},
    {wholeMoney("line66260", 1, "66260 Non-capital loss carried back: second year")},
    {wholeMoney("line66270", 1, "66270 Non-capital loss carried back: third year")},
    {money("lineH_1", 1, "Total non-capital loss carried back")},
    {money("lineH", 1, "H Total non-capital loss carried back")},
    {money("sectionI_result", 1, "Non-capital loss to carry forward")},
    {money("lineI", 2, "I Farming or fishing loss available")},
    {wholeMoney("line66300", 2, "66300 Farming or fishing loss carried back: first year")},
    {wholeMoney("line66310", 2, "66310 Farming or fishing loss carried back: second year")},
    {wholeMoney("line66320", 2, "66320 Farming or fishing loss carried back: third year")},
    {money("lineJ_1", 2, "Total farming or fishing loss carried back")},
    {money("lineJ", 2, "J Total farming or fishing loss carried back")},
    {money("sectionII_result", 2, "Farming or fishing loss to carry forward")},
    {money("lineK", 2, "K Restricted farm loss available")},
    {wholeMoney("line66480", 2, "66480 Restricted farm loss carried back: first year")},
    {wholeMoney("line66490", 2, "66490 Restricted farm loss carried back: second year")},
    {wholeMoney("line66500", 2, "66500 Restricted farm loss carried back: third year")},
    {money("lineL_1", 2, "Total restricted farm loss carried back")},
    {money("lineL", 2, "L Total restricted farm loss carried back")},
    {money("sectionV_result", 2, "Restricted farm loss to carry forward")},
    {money("lineM", 2, "M Net capital loss available")},
    {wholeMoney("line66360", 2, "66360 Net capital loss carried back: first year")},
    {wholeMoney("line66370", 2, "66370 Net capital loss carried back: second year")},
    {wholeMoney("line66380", 2, "66380 Net capital loss carried back: third year")},
    {money("lineN_1", 2, "Total net capital loss carried back")},
    {money("lineN", 2, "N Total net capital loss carried back")},
    {money("sectionIII_result", 2, "Net capital loss to carry forward")},
    {money("lineO", 2, "O Listed personal property loss available")},
    {wholeMoney("line66420", 2, "66420 Listed personal property loss carried back: first year")},
    {wholeMoney("line66430", 2, "66430 Listed personal property loss carried back: second year")},
    {wholeMoney("line66440", 2, "66440 Listed personal property loss carried back: third year")},
    {money("lineP_1", 2, "Total listed personal property loss carried back")},
    {money("lineP", 2, "P Total listed personal property loss carried back")},
    {money("sectionIV_result", 2, "Listed personal property loss to carry forward")},
    {{"line66550_year", kYear, 0, nullptr, 2, nullptr, "66550 Date: year"}},
    {{"line66550_month", kMonth, 0, nullptr, 2, nullptr, "66550 Date: month"}},
    {{"line66550_day", kDay, 0, nullptr, 2, nullptr, "66550 Date: day"}},
    {text("first_name", 2, "First name")},
    {text("last_name", 2, "Last name")},
    {text("telephone", 2, "Telephone")},
};

using F = FormT1A;

// Shared by income1 and loss1, which read the same net figure, so their sources cannot drift
// apart. It expands to a bare list and needs the braces of the row around it.
#define EMPLOYMENT "T1+line10100", "T1+line10400", "T1+line20700", "T1+line21200", "T1+line22900", "T1+line23100"
#define INVESTMENT "T1+line12000", "T1+line12100", "T1+line22100"

// The rows must list what their methods read, including the full lists of T1 lines that
// income20_cal and income22_cal repeat. lineK has an empty list because its sources are added by
// add_cal_srcs. The carry-back lines are sources of the section totals, so a line lowered by
// storeAvailable bears on the total and the balance as an entry does.
const Calc<F> kCalcs[] = {
    {"name", &F::name_cal, {"ID+first_name", "ID+last_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"income1", &F::income1_cal, {EMPLOYMENT}},
    {"loss1", &F::loss1_cal, {EMPLOYMENT}},
    {"income2", &F::income2_cal, {INVESTMENT}},
    {"loss2", &F::loss2_cal, {INVESTMENT}},
    {"income3", &F::income3_cal, {"T1+line12200"}},
    {"loss3", &F::loss3_cal, {"T1+line12200"}},
    {"income4", &F::income4_cal, {"T1+line12600"}},
    {"loss4", &F::loss4_cal, {"T1+line12600"}},
    {"income5", &F::income5_cal, {"T1+line13500"}},
    {"loss5", &F::loss5_cal, {"T1+line13500"}},
    {"income6", &F::income6_cal, {"T1+line13700"}},
    {"loss6", &F::loss6_cal, {"T1+line13700"}},
    {"income7", &F::income7_cal, {"T1+line13900"}},
    {"loss7", &F::loss7_cal, {"T1+line13900"}},
    {"income8", &F::income8_cal, {"T1+line14100"}},
    {"loss8", &F::loss8_cal, {"T1+line14100"}},
    {"income9", &F::income9_cal, {"T1+line14300"}},
    {"loss9", &F::loss9_cal, {"T1+line14300"}},
    {"income10", &F::income10_cal, {"T1+line12700"}},
    {"income11", &F::income11_cal, {"T1+line14700"}},
    {"income20", &F::income20_cal,
     {"T1+line11300", "T1+line11400", "T1+line11500", "T1+line11600", "T1+line11700", "T1+line11900",
      "T1+line12500", "T1+line12800", "T1+line12900", "T1+line13000", "T1+line13010"}},
    {"loss12", &F::loss12_cal, {"T1+line25300"}},
    {"loss13", &F::loss13_cal, {"T1+line25400"}},
    {"loss14", &F::loss14_cal, {"T1+line21700"}},
    {"loss15", &F::loss15_cal, {"T1+line24400"}},
    {"loss17", &F::loss17_cal, {"T1+line24900"}},
    {"loss18", &F::loss18_cal, {"T1+line25000"}},
    {"lineA", &F::lineA_cal,
     {"income1", "income2", "income3", "income4", "income5", "income6", "income7", "income8", "income9",
      "income10", "income11", "income20"}},
    {"lineB", &F::lineB_cal,
     {"loss1", "loss2", "loss3", "loss4", "loss5", "loss6", "loss7", "loss8", "loss9", "loss12", "loss13",
      "loss14", "loss15", "loss16", "loss17", "loss18", "loss19"}},
    {"income22", &F::income22_cal,
     {"T1+line20800", "T1+line21000", "T1+line21300", "T1+line21400", "T1+line21500", "T1+line21900",
      "T1+line22000", "T1+line22200", "T1+line22215", "T1+line22300", "T1+line23200", "T1+line23500"}},
    {"lineC_1", &F::lineC_1_cal, {"lineA", "income22", "lineNote2"}},
    {"lineC", &F::lineC_cal, {"lineC_1"}},
    {"lineD", &F::lineD_cal, {"lineB", "lineC"}},
    {"sectionII_line1", &F::sectionII_line1_cal, {"T1+line14100", "T1+line14300"}},
    {"sectionII_line2", &F::sectionII_line2_cal, {"T1+line14100", "T1+line14300"}},
    {"lineE", &F::lineE_cal, {"sectionII_line1", "sectionII_line2"}},
    {"lineF", &F::lineF_cal, {"lineD", "lineE"}},
    {"lineG", &F::lineG_cal, {"lineD", "lineF"}},
    {"lineH_1", &F::lineH_1_cal, {"line66250", "line66260", "line66270"}},
    {"lineH", &F::lineH_cal, {"lineH_1"}},
    {"sectionI_result", &F::sectionI_result_cal, {"lineG", "lineH"}},
    {"lineI", &F::lineI_cal, {"lineF"}},
    {"lineJ_1", &F::lineJ_1_cal, {"line66300", "line66310", "line66320"}},
    {"lineJ", &F::lineJ_cal, {"lineJ_1"}},
    {"sectionII_result", &F::sectionII_result_cal, {"lineI", "lineJ"}},
    {"lineK", &F::lineK_cal, {}},
    {"lineL_1", &F::lineL_1_cal, {"line66480", "line66490", "line66500"}},
    {"lineL", &F::lineL_cal, {"lineL_1"}},
    {"sectionV_result", &F::sectionV_result_cal, {"lineK", "lineL"}},
    {"lineM", &F::lineM_cal, {"S3+line19900"}},
    {"lineN_1", &F::lineN_1_cal, {"line66360", "line66370", "line66380"}},
    {"lineN", &F::lineN_cal, {"lineN_1"}},
    {"sectionIII_result", &F::sectionIII_result_cal, {"lineM", "lineN"}},
    {"lineO", &F::lineO_cal, {"S3+eighth_gain"}},
    {"lineP_1", &F::lineP_1_cal, {"line66420", "line66430", "line66440"}},
    {"lineP", &F::lineP_cal, {"lineP_1"}},
    {"sectionIV_result", &F::sectionIV_result_cal, {"lineO", "lineP"}},
};

#undef EMPLOYMENT
#undef INVESTMENT

double sectionLines(const Section& s) { return amount(s.lines[0]) + amount(s.lines[1]) + amount(s.lines[2]); }

}  // namespace

void FormT1A::income20_cal() {
  double sum = 0;
  // The same lines must stand as sources of income20 in kCalcs.
  for (const char* line : {"line11300", "line11400", "line11500", "line11600", "line11700", "line11900",
                           "line12500", "line12800", "line12900", "line13000", "line13010"})
    sum += t1(line);
  // The floor is applied to the sum and not line by line: 500 on one line and -200 on another give
  // 300.
  store(atLeastZero(sum));
}

void FormT1A::lineA_cal() {
  // The run ends at row 11; row 20 is a single field outside it and has to be added by hand.
  store(rowSum("income", 1, 11) + amount("income20"));
}

// Two ranges are needed because there are no loss rows 10 and 11.
void FormT1A::lineB_cal() { store(rowSum("loss", 1, 9) + rowSum("loss", 12, 19)); }

void FormT1A::income22_cal() {
  double sum = 0;
  // These deductions reduce the income on line C, while those that count as losses go to rows 12
  // to 18. A T1 line placed in both would be counted twice in D.
  for (const char* line : {"line20800", "line21000", "line21300", "line21400", "line21500", "line21900",
                           "line22000", "line22200", "line22215", "line22300", "line23200", "line23500"})
    sum += t1(line);
  store(atLeastZero(sum));
}

// Each farming statement holds its restricted farm loss as a negative amount.
void FormT1A::lineK_cal() {
  double sum = 0;
  // The signed amounts are summed first and the sign is turned once at the end: -4,000 and -1,000
  // on two statements give an available loss of 5,000.
  for (const char* statement : kFarmStatements) sum += total(statement, "line14100_1");
  storeAvailable(4, lossPart(sum));
}

// Stores the section's loss available and, when it falls below the lines
// already carried back, brings the lines down to it, the latest year first.
void FormT1A::storeAvailable(int section, double available) {
  // The limit is stored whatever happens to the lines below, so it shows the year's loss and not
  // the part that was used.
  store(available);
  const Section& s = kSections[section];
  FieldData* lines[3] = {field(s.lines[0]), field(s.lines[1]), field(s.lines[2])};
  // With 1,000 available and lines of 500, 400 and 300, the third year is handled first: the
  // others hold 900, so its ceiling is 100. The second year then has a ceiling of 400 and the
  // first one of 500, and both keep their amounts.
  for (int i = 2; i >= 0; --i) {
    // Summed again on each pass, so that a line lowered in an earlier pass counts with its new
    // amount. A sum taken once before the loop would cut the remaining lines too far.
    double others = 0;
    for (int j = 0; j < 3; ++j)
      if (j != i && lines[j]) others += numValueOf(lines[j]);
    lowerToCeiling(lines[i], available - others);
  }
}

void FormT1A::storeCarriedBack(int section) { store(sectionLines(kSections[section])); }

void FormT1A::storeBalance(int section) {
  const Section& s = kSections[section];
  // A loss of 15,000 with 6,000 carried back leaves 9,000 to carry forward.
  store(atLeastZero(amount(s.available) - amount(s.total)));
}

bool FormT1A::form_validate(FieldData& f) {
  // The sections are searched for the field being checked. Fields that are not carry-back lines
  // match nothing and are accepted at the end.
  for (const Section& s : kSections) {
    for (int i = 0; i < 3; ++i) {
      if (nameOf(f) != s.lines[i]) continue;
      // The new entry counts in place of the field's stored amount, while the other two lines are
      // read as stored.
      double lines = leadingNumber(checkedEntry());
      for (int j = 0; j < 3; ++j)
        if (j != i) lines += numValueOf(field(s.lines[j]));
      // With 1,000 available and 500 and 400 on the other lines, an entry of 200 makes 1,100 and
      // is refused. An entry of 100 reaches the limit exactly and is accepted.
      if (lines > numValueOf(field(s.available))) {
        setMsgBox("Exceed the total amount available to carry back.");
        return false;
      }
      // The fifteen line names differ, so after a match no other section can apply.
      return true;
    }
  }
  return true;
}

int FormT1A::printNum() {
  // The totals are tested, not the losses available, so a year with a loss that is wholly carried
  // forward does not print the form.
  for (const char* total : {"lineH", "lineJ", "lineL", "lineN", "lineP"})
    if (numValueOf(field(total)) != 0) return 0;
  return -1;
}

void FormT1A::add_fields() {
  FormData::add_fields();
  // declareRuns is used rather than declare because the table holds numbered runs besides single
  // fields.
  declareRuns(*this, kFields);
}

const MethodTable& FormT1A::methods() const {
  // Built once on the first call and shared by all instances, as kCalcs does not change.
  static const MethodTable table = methodsOf<FormT1A>(kCalcs);
  return table;
}

class FormT1As : public FormTypeOf<FormT1A> {
 public:
  FormT1As() : FormTypeOf("T1A", "") {}
  void add_cal_srcs() override {
    declareSources<FormT1A>(*this, kCalcs);
    // Adds the restricted farm loss of the five statements as sources of lineK, from the same list
    // that lineK_cal sums. Without this, a change on a farming statement would not be known to
    // affect line K.
    for (const char* statement : kFarmStatements) add_field_src("lineK", "line14100_1", statement);
  }
};

LEDGER_FORM_FACTORY(FormT1As)

}  // namespace ledger
