// Form CPT20: the election to pay CPP contributions on employment earnings
// on which none were deducted. The earnings that can be covered, up to the
// year's maximum pensionable earnings (Schedule 8), less the basic
// exemption and the earnings the contributions deducted already cover;
// line 11 is what the user elects, line 12 a second amount worked out from
// the T4 slips. Schedule 8 and the T1 take both into the contributions.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/cascade/SourceRows.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/EntryCeilings.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormCPT20 : public FormData {
 public:
  void add_fields() override;
  bool form_validate(FieldData& f) override;
  int printNum() override {
    return numValueOf(field("line11")) != 0 || numValueOf(field("line12")) != 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  void last_name_cal() { copyText("last_name"); }
  void first_name_cal() { copyText("first_name"); }
  void SIN_cal() { copyText("SIN"); }
  void postal_code_cal() { copyText("postal_code"); }
  void address1_cal() { joinText("street", "PO_box"); }
  void address2_cal() { joinText("city", "prov"); }
  void line1_cal() { store(amount("T4_employment_income_total")); }
  void line2_cal() { store(amount("other_employment_income_total")); }
  void line3_cal() { store(amount("tax_exempt_self_employment_earnings")); }
  void line4_1_cal() { store(amount("line2") + amount("line3")); }
  void line4_cal();
  void line5_cal() { store(std::min(amount("line1") + amount("line4"), yearsMaximum())); }
  void line6_cal();
  void line7_cal() { store(atLeastZero(amount("line5") - amount("line6"))); }
  void line8_1_cal() { store(amount("cpp_deduction_total")); }
  void line8_cal() { store(amount("line8_1") / kCppRate); }
  void line9_1_cal() { store(amount("qpp_deduction_total")); }
  void line9_cal() { store(amount("line9_1") / kQppRate); }
  void line10_cal();
  void line12_cal();
  // Column 1 of the row comes from the T4 slips; columns 2 and 3 have no method here and hold what
  // is entered. The two deduction rows below are laid out the same way.
  void T4_employment_income1_cal() { store(total("T4", "line5554")); }
  void T4_employment_income_total_cal() { store(rowTotal("T4_employment_income")); }
  // In this row the computed cell is column 2, not column 1 as in the T4 rows. Columns 1 and 3 are
  // left to the user, and rowTotal adds all three.
  void other_employment_income2_cal() { store(amount("line10400", "T1")); }
  void other_employment_income_total_cal() { store(rowTotal("other_employment_income")); }
  void cpp_deduction1_cal() { store(total("T4", "box16")); }
  void qpp_deduction1_cal() { store(total("T4", "box17")); }
  void cpp_deduction_total_cal() { store(rowTotal("cpp_deduction")); }
  void qpp_deduction_total_cal() { store(rowTotal("qpp_deduction")); }

  // 2019 employee rates of the CPP and the QPP, and the basic exemption.
  static constexpr double kCppRate = 0.051;
  static constexpr double kQppRate = 0.0555;
  static constexpr double kBasicExemption = 3500;

 private:
  static void copyText(const char* idField) { storeText(fieldValue(idField, "ID").text()); }
  static void joinText(const char* a, const char* b) {
    storeText(fieldValue(a, "ID").text() + " " + fieldValue(b, "ID").text());
  }
  static double rowTotal(const char* stem);
  static double yearsMaximum() {
    return amount("CPPContributionLimit", "S8") * amount("prorate", "S8");
  }
  // The election is within the lesser of lines 4 and 10.
  double electable() const { return std::min(numValueOf(line(kLine4)), numValueOf(line(kLine10))); }
  // Lines 4, 10 and 11 of this copy, named once.
  enum Line : std::size_t { kLine4, kLine10, kLine11 };
  // The enum value is the position in the name list, so the order of Line and of the names must
  // stay the same; swapping one alone would make electable() compare the wrong lines. The list is
  // shared, and passing *this picks the fields of this copy.
  FieldData* line(Line l) const {
    static const NamedFields lines("CPT20", {"line4", "line10", "line11"});
    return lines.in(*this, l);
  }
};

namespace {

using rows::money;
using rows::text;

const FieldSpec kFields[] = {
    text("last_name", 1, "Last name"),
    text("first_name", 1, "First name"),
    text("SIN", 1, "Social insurance number"),
    text("address1", 1, "Address"),
    text("address2", 1, "Address: city and province or territory"),
    text("postal_code", 1, "Postal code"),
    money("line1", 1, "1 Employment income from T4 slips"),
    money("line2", 1, "2 Other employment income"),
    money("line3", 1, "3 Tax-exempt self-employment earnings"),
    money("line4", 1, "4 Line 2 plus line 3"),
    money("line4_1", 1, "Line 2 plus line 3, worked out"),
    money("line5", 1, "5 The lesser of line 1 plus line 4 and the maximum pensionable earnings"),
    money("line6", 1, "6 Basic exemption"),
    money("line7", 1, "7 Line 5 minus line 6 (if negative, enter 0)"),
    money("line8", 1, "8 Earnings covered by the CPP contributions deducted"),
    money("line8_1", 1, "CPP contributions deducted"),
    money("line9", 1, "9 Earnings covered by the QPP contributions deducted"),
    money("line9_1", 1, "QPP contributions deducted"),
    money("line10", 1, "10 Line 7 minus lines 8 and 9 (if negative, enter 0)"),
    money("line11", 1, "11 Earnings on which you elect to pay CPP contributions"),
    text("claim12", 1, "Elect on the earnings of several T4 slips"),
    money("line12", 1, "12 Earnings of the T4 slips on which you elect to pay CPP contributions"),
    text("employer_name3", 3, "Employer"),
    money("T4_employment_income1", 3, "T4 employment income"),
    money("T4_employment_income2", 3, "T4 employment income (column 2)"),
    money("T4_employment_income3", 3, "T4 employment income (column 3)"),
    money("T4_employment_income_total", 3, "Total T4 employment income"),
    text("employment_type1", 3, "Type of employment"),
    text("employment_type2", 3, "Type of employment (column 2)"),
    text("employment_type3", 3, "Type of employment (column 3)"),
    money("other_employment_income1", 3, "Other employment income"),
    money("other_employment_income2", 3, "Other employment income (column 2)"),
    money("other_employment_income3", 3, "Other employment income (column 3)"),
    money("other_employment_income_total", 3, "Total other employment income"),
    money("cpp_deduction1", 3, "CPP contributions deducted"),
    money("cpp_deduction2", 3, "CPP contributions deducted (column 2)"),
    money("cpp_deduction3", 3, "CPP contributions deducted (column 3)"),
    money("cpp_deduction_total", 3, "Total CPP contributions deducted"),
    money("qpp_deduction1", 3, "QPP contributions deducted"),
    money("qpp_deduction2", 3, "QPP contributions deducted (column 2)"),
    money("qpp_deduction3", 3, "QPP contributions deducted (column 3)"),
    money("qpp_deduction_total", 3, "Total QPP contributions deducted"),
    text("name_of_reserve", 3, "Name of the reserve"),
    money("tax_exempt_self_employment_earnings", 3, "Tax-exempt self-employment earnings"),
};

// Adding or removing a row of kFields stops the build until this number is changed with it, which
// catches a row dropped by accident.
static_assert(std::size(kFields) == 44, "CPT20 declares 44 fields");

using F = FormCPT20;

// Ties each computed field to its method and to the fields it is worked out from; a prefix such as
// "S8+" names another form, no prefix means this one. A method that starts reading another field
// needs it added here too. line4 doesn't list line10, though its ceiling reads it, because
// line10_cal applies the same ceiling itself.
const Calc<F> kCalcs[] = {
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"postal_code", &F::postal_code_cal, {"ID+postal_code"}},
    {"address1", &F::address1_cal, {"ID+street", "ID+PO_box"}},
    {"address2", &F::address2_cal, {"ID+city", "ID+prov"}},
    {"line1", &F::line1_cal, {"T4_employment_income_total"}},
    {"line2", &F::line2_cal, {"other_employment_income_total"}},
    {"line3", &F::line3_cal, {"tax_exempt_self_employment_earnings"}},
    {"line4_1", &F::line4_1_cal, {"line2", "line3"}},
    {"line4", &F::line4_cal, {"line4_1"}},
    {"line5", &F::line5_cal, {"line1", "line4", "S8+CPPContributionLimit", "S8+prorate"}},
    {"line6", &F::line6_cal, {"S8+RC381", "RC381+part3_line13", "S8+part3_line4", "line1"}},
    {"line7", &F::line7_cal, {"line5", "line6"}},
    {"line8_1", &F::line8_1_cal, {"cpp_deduction_total"}},
    {"line8", &F::line8_cal, {"line8_1"}},
    {"line9_1", &F::line9_1_cal, {"qpp_deduction_total"}},
    {"line9", &F::line9_cal, {"line9_1"}},
    {"line10", &F::line10_cal, {"line7", "line8", "line9"}},
    {"line12", &F::line12_cal,
     {"S8+CPPStartRate", "claim12", "T4_employment_income1", "employment_type3",
      "T4_employment_income3", "T4+trigger", "S8+CPPContributionLimit", "S8+prorate", "line8",
      "line9"}},
    {"T4_employment_income1", &F::T4_employment_income1_cal, {"T4+line5554"}},
    {"T4_employment_income_total", &F::T4_employment_income_total_cal,
     {"T4_employment_income1", "T4_employment_income2", "T4_employment_income3"}},
    {"other_employment_income2", &F::other_employment_income2_cal, {"T1+line10400"}},
    {"other_employment_income_total", &F::other_employment_income_total_cal,
     {"other_employment_income1", "other_employment_income2", "other_employment_income3"}},
    {"cpp_deduction1", &F::cpp_deduction1_cal, {"T4+box16"}},
    {"qpp_deduction1", &F::qpp_deduction1_cal, {"T4+box17"}},
    {"cpp_deduction_total", &F::cpp_deduction_total_cal,
     {"cpp_deduction1", "cpp_deduction2", "cpp_deduction3"}},
    {"qpp_deduction_total", &F::qpp_deduction_total_cal,
     {"qpp_deduction1", "qpp_deduction2", "qpp_deduction3"}},
};

}  // namespace

double FormCPT20::rowTotal(const char* stem) {
  // The three cells of each row that has a total, named once.
  static const std::vector<std::pair<std::string, SourceRows>> rows = [] {
    // The stems here must match the ones the total methods pass in, and each stands for the cells
    // with 1, 2 and 3 appended, such as cpp_deduction1 to cpp_deduction3.
    std::vector<std::pair<std::string, SourceRows>> r;
    for (const char* row : {"T4_employment_income", "other_employment_income", "cpp_deduction", "qpp_deduction"}) {
      const std::string s(row);
      r.emplace_back(s, SourceRows({s + "1", s + "2", s + "3"}));
    }
    return r;
  }();
  for (const auto& [name, cells] : rows)
    if (name == stem) {
      // The cells are read by position, in the order they were given to SourceRows above: 0 is
      // column 1 and 2 is column 3.
      SourceRows::Reads read(cells);
      return read.number(0) + read.number(1) + read.number(2);
    }
  const std::string s(stem);
  return amount((s + "1").c_str()) + amount((s + "2").c_str()) + amount((s + "3").c_str());
}

// Lines 4 and 10 bound the election: a lower bound brings line 11 down.
void FormCPT20::line4_cal() {
  store(amount("line4_1"));
  lowerToCeiling(line(kLine11), electable());
}

void FormCPT20::line10_cal() {
  store(atLeastZero(amount("line7") - amount("line8") - amount("line9")));
  lowerToCeiling(line(kLine11), electable());
}

// The basic exemption, never more than the T4 earnings.
void FormCPT20::line6_cal() {
  // When the RC381 field of Schedule 8 is 1, the exemption comes from form RC381; in other cases
  // it comes from part 3 of Schedule 8.
  const double exemption =
      amount("RC381", "S8") == 1 ? amount("part3_line13", "RC381") : amount("part3_line4", "S8");
  store(std::min(exemption, amount("line1")));
}

void FormCPT20::line12_cal() {
  if (!ticked("claim12") || formCopyCount("T4") < 2) return store(0);
  double earnings = amount("T4_employment_income1");
  // Column 3 joins in only when its type of employment is exactly "P". Column 2 is not part of
  // this amount, which is why the row total can't be used.
  if (fieldValue("employment_type3").text() == "P") earnings += amount("T4_employment_income3");
  earnings = std::min(earnings, yearsMaximum());
  const double exemption = kBasicExemption * amount("CPPStartRate", "S8") * amount("prorate", "S8");
  store(atLeastZero(earnings - exemption - amount("line8") - amount("line9")));
}

bool FormCPT20::form_validate(FieldData& f) {
  // Checks the entry being made, not the amount already in the field; an entry equal to the bound
  // is accepted. A bound that falls later is dealt with by line4_cal and line10_cal.
  if (nameOf(f) == "line11" && leadingNumber(checkedEntry()) > electable()) {
    setMsgBox("Line 11 can't be more than the lesser of line 4 and line 10.");
    return false;
  }
  return true;
}

void FormCPT20::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

const MethodTable& FormCPT20::methods() const {
  // Built on the first call and shared by every copy of the form, which works because the table
  // holds methods and no amounts.
  static const MethodTable table = methodsOf<FormCPT20>(kCalcs);
  return table;
}

class FormCPT20s : public FormTypeOf<FormCPT20> {
 public:
  FormCPT20s() : FormTypeOf("CPT20", "") {}
  // Sources come from the same kCalcs table as the methods, so one row there serves both.
  void add_cal_srcs() override { declareSources<FormCPT20>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormCPT20s)

}  // namespace ledger
