// Form NU(S11), Nunavut tuition, education and textbook amounts: this
// year's tuition with the education and textbook amounts of each part-time
// and full-time month make line 9; from line 10 the schedule runs the shared
// claim of the unused amounts of earlier years and this year's amounts
// within the room the Nunavut tax leaves, the transfer of at most 5,000 and
// the carry-forward.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/nu/Nunavut.h"
#include "forms/provincial/nu/NunavutS11.h"

namespace ledger {

using namespace prov;

namespace {

// Turns the student months on the federal S11 into this year's amounts and hands the sum to the
// shared tuition schedule. The months go to line3_1 and line6_1, are copied for the textbook
// amounts, multiplied by the monthly rates, added into a part-time and a full-time total, and
// joined with the fees on line9. The shared schedule takes line9 as its current-year amount. The
// names of the two totals come from a NunavutS11 table, which lets NU(S11)MJ run the same methods
// with line5 and line8 in their place.
constexpr double kPartTimeEducation = 120, kPartTimeTextbook = 20;  // per month
constexpr double kFullTimeEducation = 400, kFullTimeTextbook = 65;

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
// A student marked on S11 counts the part-time months as full-time.
bool studentMarked() { return !fieldValue("line32005", "S11").text().empty(); }
// Drops the four letters of "line" to leave the printed number: "line59160" gives "59160". The
// argument must have at least four characters, or substr throws.
std::string number(const char* line) { return std::string(line).substr(4); }

}  // namespace

const NunavutS11& prov::nunavutS11() {
  // Must come before s, which is built from it. NU(S11)MJ starts from a copy of this table and
  // replaces only what differs, so a limit changed here applies to both schedules.
  static const TuitionSchedule11 tuition{
      .form = nunavut428(),
      .number = "5014-S11",
      .transferMax = 5000,
      .otherCredits = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58230", "line58240",
                       "line58280", "line58300", "line58305", "line58360", "line58400", "line58440", "line58480"},
      .currentYear = "line9",
      .firstLine = 10,
      .kind = "tuition, education and textbook amounts",
  };
  // These two names are used for the fields, their "_1" subtotals and the calculations. A table
  // must not reuse the fixed names line3, line4, line6, line7 or line9.
  static const NunavutS11 s{.tuition = tuition, .partTimeTotal = "line59160", .fullTimeTotal = "line59180"};
  return s;
}

// Education and textbook rates are joined into one figure per month, 120 + 20 = 140 part-time and
// 400 + 65 = 465 full-time. This agrees with the schedule because it gives the textbook amount the
// same months as the education amount. NU(S2)MJ takes its tuition figures from here.
TuitionAmounts prov::nunavutTuitionAmounts() {
  return {.partTimeMonthly = kPartTimeEducation + kPartTimeTextbook,
          .fullTimeMonthly = kFullTimeEducation + kFullTimeTextbook,
          .transferMax = nunavutS11().tuition.transferMax};
}

void FormNunavutS11::addResultFields(const NunavutS11& s, FieldList& out) {
  FormTuitionSchedule11::addResultFields(s.tuition, out);
}

void FormNunavutS11::addWorkingFields(const NunavutS11& s, FieldList& f) {
  FormTuitionSchedule11::addWorkingFields(s.tuition, f);
  const std::string part = number(s.partTimeTotal), full = number(s.fullTimeTotal);
  auto months = [&f](const char* name, const char* label) { f.add(name, kNumber, "1", 1, nullptr, label); };
  months("line3_1", "Number of months in 2019 as a part-time student");
  // Looks up the row just added in order to put the heading over it, so it has to follow that
  // call.
  f.row("line3_1").under("2019 tuition, education and textbook amounts");
  f.whole("line3", 1, "3 Education amount for part-time months: months x $" + dollars(kPartTimeEducation)).inner();
  months("line4_1", "Number of part-time months for the textbook amount");
  f.whole("line4", 1, "4 Textbook amount for part-time months: months x $" + dollars(kPartTimeTextbook)).inner();
  f.whole(s.partTimeTotal, 1, part + " Education and textbook amounts for part-time months: line 3 plus line 4");
  // The inner subtotal holds the sum and the numbered line copies it, so the field needs its own
  // name, the total's with "_1" added.
  f.money(s.partTimeTotal + std::string("_1"), 1, "Line 3 plus line 4").inner();
  months("line6_1", "Number of months in 2019 as a full-time student");
  f.whole("line6", 1, "6 Education amount for full-time months: months x $" + dollars(kFullTimeEducation)).inner();
  months("line7_1", "Number of full-time months for the textbook amount");
  f.whole("line7", 1, "7 Textbook amount for full-time months: months x $" + dollars(kFullTimeTextbook)).inner();
  f.whole(s.fullTimeTotal, 1, full + " Education and textbook amounts for full-time months: line 6 plus line 7");
  f.money(s.fullTimeTotal + std::string("_1"), 1, "Line 6 plus line 7").inner();
  f.money("line9", 1, "9 Total 2019 tuition, education and textbook amounts");
  f.money("line9_1", 1, "Line " + number(s.tuition.fees()) + " plus line " + part + " plus line " + full).inner();
}

// A marked student has no part-time months here, because line6_1_cal adds the same months to the
// full-time ones. The two methods must test the same mark, or months would be counted twice or
// lost.
void FormNunavutS11::line3_1_cal() {
  if (studentMarked())
    storeWhole(0);
  else
    store(amount("line32010", "S11"));
}
void FormNunavutS11::line3_cal() { store(amount("line3_1") * kPartTimeEducation); }
void FormNunavutS11::line4_1_cal() { store(amount("line3_1")); }
void FormNunavutS11::line4_cal() { store(amount("line4_1") * kPartTimeTextbook); }
void FormNunavutS11::partTimeTotal1_cal() { store(amount("line3") + amount("line4")); }
void FormNunavutS11::partTimeTotal_cal() { store(amount(nu_.partTimeTotal + std::string("_1"))); }
void FormNunavutS11::line6_1_cal() {
  // With 3 part-time and 8 full-time months, an unmarked student gets 3 x 140 + 8 x 465 = 4140,
  // while a marked one has 11 full-time months and gets 11 x 465 = 5115.
  store(studentMarked() ? amount("line32020", "S11") + amount("line32010", "S11") : amount("line32020", "S11"));
}
void FormNunavutS11::line6_cal() { store(amount("line6_1") * kFullTimeEducation); }
void FormNunavutS11::line7_1_cal() { store(amount("line6_1")); }
void FormNunavutS11::line7_cal() { store(amount("line7_1") * kFullTimeTextbook); }
void FormNunavutS11::fullTimeTotal1_cal() { store(amount("line6") + amount("line7")); }
void FormNunavutS11::fullTimeTotal_cal() { store(amount(nu_.fullTimeTotal + std::string("_1"))); }
void FormNunavutS11::line9_1_cal() {
  // Fees of 6000 with the unmarked student's 420 and 3720 make 10140. The fees line is asked of
  // the table because its name may differ between schedules.
  store(amount(s_.fees()) + amount(nu_.partTimeTotal) + amount(nu_.fullTimeTotal));
}
void FormNunavutS11::line9_cal() { store(amount("line9_1")); }

void FormNunavutS11::addCalcs(const NunavutS11& s, CalcList& c) {
  using F = FormNunavutS11;
  // Held as std::string so that "_1" can be appended with a plain plus.
  const std::string part = s.partTimeTotal, full = s.fullTimeTotal;
  FormTuitionSchedule11::addCalcs(s.tuition, c);
  c.add("line3_1", &F::line3_1_cal, {"S11+line32005", "S11+line32010"});
  c.add("line3", &F::line3_cal, {"line3_1"});
  c.add("line4_1", &F::line4_1_cal, {"line3_1"});
  c.add("line4", &F::line4_cal, {"line4_1"});
  c.add(part + "_1", &F::partTimeTotal1_cal, {"line3", "line4"});
  c.add(part, &F::partTimeTotal_cal, {part + "_1"});
  // Part-time months are a source here too, since a marked student's are added to the full-time
  // ones.
  c.add("line6_1", &F::line6_1_cal, {"S11+line32005", "S11+line32010", "S11+line32020"});
  c.add("line6", &F::line6_cal, {"line6_1"});
  c.add("line7_1", &F::line7_1_cal, {"line6_1"});
  c.add("line7", &F::line7_cal, {"line7_1"});
  c.add(full + "_1", &F::fullTimeTotal1_cal, {"line6", "line7"});
  c.add(full, &F::fullTimeTotal_cal, {full + "_1"});
  // Waits on the two totals, not their "_1" subtotals, so a figure standing on the numbered line
  // is the one that counts.
  c.add("line9_1", &F::line9_1_cal, {s.tuition.fees(), part, full});
  c.add("line9", &F::line9_cal, {"line9_1"});
}

// The table function is a template argument, so this form and NU(S11)MJ differ only in the table
// they name.
class FormNU_S11_ : public FrameCopy<FormNunavutS11, &nunavutS11> {};

class FormNU_S11_s : public DeferredType<FormNU_S11_> {
 public:
  FormNU_S11_s() : DeferredType("NU(S11)", "5014-S11") {}
};

LEDGER_FORM_FACTORY(FormNU_S11_s)

}  // namespace ledger
