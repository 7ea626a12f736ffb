// Form T2203, provincial and territorial taxes for multiple jurisdictions:
// the return of a person whose business income was earned in more than one
// jurisdiction ("MJ" as the province of self-employment on ID). Part 1 splits
// the income among the fourteen codes (column 4 is each code's allocation
// line, column 5 its share); the shares outside Canada and in Quebec become
// the federal surtax and the Quebec abatement; each jurisdiction's credit
// block works out its non-refundable credits; Part 5 gathers the tax of each
// jurisdiction's multiple-jurisdiction tax form, which T1 line 42800 takes.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/mj/CreditBlocks.h"
#include "forms/provincial/mj/MultiJurisdiction.h"
#include "forms/provincial/mj/ProvincialSheets.h"

namespace ledger {

using namespace prov;
using lines::amount;

namespace {

// The statements whose business income makes up line 2, in the order summed.
constexpr const char* kStatements[] = {"T1163", "T1164", "T1273", "T1274", "T2042", "T2121", "T2125", "T5013"};
// The provincial schedules 11 whose line 59200 line 59200 gathers (Ontario's
// and Saskatchewan's have none).
constexpr const char* kSchedules11[] = {"AB(S11)", "BC(S11)", "MB(S11)", "NB(S11)", "NL(S11)",
                                        "NS(S11)", "NT(S11)", "NU(S11)", "PE(S11)", "YT(S11)"};
constexpr int kPart5Lines = 12;

constexpr double kPE58500Maximum = 500;
constexpr double kSK58357Maximum = 10000;

std::string column2(const std::string& code) { return "column2_" + code; }
std::string column3(const std::string& code) { return "column3_" + code; }
std::string column5(const std::string& code) { return "column5_" + code; }
std::string part5Line(int k) { return "part5_line" + std::to_string(k); }

// The code whose field is being calculated: the last two letters of a
// column field, or the code whose allocation line it is.
std::string codeBeingCalculated() {
  const std::string& name = nameOf(FormFrame::lineWorkedOut());
  if (name.rfind("column", 0) == 0) return name.substr(name.size() - 2);
  // Each jurisdiction's allocation line, named once: every change of the
  // income to allocate asks this of each line.
  static const std::vector<std::pair<std::string, const char*>> kLines = [] {
    std::vector<std::pair<std::string, const char*>> lines;
    for (const char* code : mj::kPart1Codes) lines.emplace_back(lineFromProvMJ(code), code);
    return lines;
  }();
  for (const auto& [line, code] : kLines)
    if (line == name) return code;
  return {};
}

// ---- wording

// The wording of a credit line by its line number on the 428 forms.
struct LineWording {
  const char* number;
  const char* words;
};
constexpr LineWording kCreditWording[] = {
    {"58040", "Basic personal amount"},
    {"58080", "Age amount"},
    {"58120", "Spouse or common-law partner amount"},
    {"58160", "Amount for an eligible dependant"},
    {"58170", "Canada caregiver amount for spouse or common-law partner, or eligible dependant"},
    {"58175", "Caregiver amount"},
    {"58180", "Canada caregiver amount for other infirm dependants"},
    {"58185", "Ontario caregiver amount"},
    {"58189", "Canada caregiver amount for infirm children"},
    {"58210", "Amount for dependent children born in 2001 or later"},
    {"58220", "Senior supplementary amount"},
    {"58230", "Amount for young children"},
    {"58240", "CPP or QPP contributions through employment"},
    {"58280", "CPP or QPP contributions on self-employment and other earnings"},
    {"58300", "Employment insurance premiums"},
    {"58305", "Employment insurance premiums on self-employment and other eligible earnings"},
    {"58310", "Canada employment amount"},
    {"58315", "Volunteer firefighters' amount"},
    {"58316", "Search and rescue volunteers' amount"},
    {"58320", "Political contributions amount"},
    {"58325", "Fitness amount"},
    {"58326", "Children's fitness and arts amount"},
    {"58330", "Adoption expenses"},
    {"58357", "Saskatchewan dependent children's amount for a low-income family"},
    {"58360", "Pension income amount"},
    {"58500", "Volunteer firefighters' and search and rescue volunteers' amount"},
    {"58520", "Interest paid on your student loans"},
    {"58560", "Your tuition and education amounts"},
    {"58689", "Medical expenses"},
    {"58769", "Allowable amount of medical expenses for other dependants"},
    {"58980", "Farmers' food donation tax credit"},
    {"58980_1", "Farmers' food donation amount"},
    {"61470", "Primary caregiver tax credit"},
    {"5842", "Home renovation expenses"},
    {"5843", "Home renovation amount"},
    {"35", "Line 35"},
};

std::string creditWording(const std::string& number) {
  for (const LineWording& w : kCreditWording)
    if (number == w.number) return w.words;
  return {};
}

// The wording of a block field, from its name and its role in the block.
std::string blockLabel(const mj::CreditBlock& b, const std::string& name) {
  // The name is compared as a view: against a literal that is a length
  // and a compare of bytes, with no measuring of the literal each time.
  const std::string_view n = name;
  const std::string code = b.code;
  if (n == b.total) return lineNumber(name) + " Total " + jurisdictionName(code) + " non-refundable tax credits (line D of Form " + code + "428MJ)";
  const struct {
    const char* line;
    const char* words;
  } roles[] = {
      {b.line58200, "Amount for infirm dependants age 18 or older (58200)"},
      {b.line58400, "Caregiver amount (58400)"},
      {b.line58440, "Disability amount for self (58440)"},
      {b.line58480, "Disability amount transferred from a dependant (58480)"},
      {b.line58600, "Amounts for other dependants (58600)"},
      {b.schedule2, "Amounts transferred from your spouse or common-law partner (58640)"},
      {b.line58729, "Medical expenses for other dependants (58729)"},
  };
  for (const auto& r : roles)
    if (*r.line && n == r.line) return lineNumber(name) + " " + r.words;
  if (!(n.size() > code.size() && n.compare(0, code.size(), code) == 0 && n[code.size()] == '_')) {
    if (n == "cost_of_attendant_care") return "Cost of attendant care";
    if (n == "van_adapted_for_wheelchair") return "Van adapted for a wheelchair";
    if (n == "moving_expense_for_patient") return "Moving expenses for a patient";
    return lineNumber(name);
  }
  const std::string_view rest = n.substr(code.size() + 1);
  if (rest == "rate1") return "Credit rate";
  if (rest == "rate2") return "Credit rate on donations and gifts over $200";
  if (rest == "lineA") return "Line A: credits times the credit rate";
  if (rest == "lineB") return "Line B: donations and gifts over $200 times their rate";
  if (rest == "lineC") return "Line C: line A";
  if (rest == "lineME") return "Medical expenses less the threshold";
  if (rest == "subtotal") return "Total of the credit amounts";
  if (rest == "subtotal_1") return "Total of the credit amounts (working copy)";
  if (rest == "donation1") return "Donations and gifts: the first $200";
  if (rest == "donation2") return "Donations and gifts over $200";
  if (rest == "subtotal_noSpouse") return "Total of the credit amounts before the spouse's transfer";
  if (rest.starts_with("line")) {
    std::string number(rest.substr(4));
    std::string working;
    if (const std::size_t cut = number.find('_'); cut != std::string::npos && number != "58980_1") {
      working = " (working line " + number.substr(cut + 1) + ")";
      number = number.substr(0, cut);
    }
    const std::string words = creditWording(number);
    return number + " " + (words.empty() ? "Line " + number : words) + working;
  }
  return jurisdictionName(code) + " " + std::string(rest);
}

// ---- the field table

void addWorkingFields(FieldList& f) {
  for (const mj::CreditBlock& b : mj::creditBlocks()) {
    if (!b.workingLines) continue;
    const std::string code = b.code;
    for (const char* line : {"58120", "58160"})
      for (int k = 1; k <= 3; ++k) {
        const std::string name = code + "_line" + line + "_" + std::to_string(k);
        // Alberta's dependant base has no default of its own.
        const bool zero = k == 1 && !(code == "AB" && std::strcmp(line, "58160") == 0);
        f.money(name, 0, blockLabel(b, name), zero ? "0" : nullptr);
      }
  }
  for (const mj::CreditBlock& b : mj::creditBlocks()) {
    const std::string total = std::string(b.code) + "_subtotal_noSpouse";
    f.money(total, 0, blockLabel(b, total));
    f.money(b.dependent, 0, lineNumber(b.dependent) + " Amounts up to the disability amount transferred");
  }
  f.add("NU_line63710", kNumber, nullptr, 0, nullptr, "Nunavut: number of children born in 2013 or later");
  f.add("PE_line58229", kNumber, nullptr, 0, nullptr, "Prince Edward Island: months of young children");
  f.add("NS_line58229", kNumber, nullptr, 0, nullptr, "Nova Scotia: months of young children");
  f.money("line5000", 0, "Line 5000");
}

void addPart1(FieldList& f) {
  f.money("line1", 1, "Line 1 Net income (line 23600 of the return) plus the split income (line 68360 of T1206)")
      .under("Part 1 - Allocation of income to jurisdictions");
  f.money("line2", 1, "Line 2 Business income (total of the statements and line 12200 of the return)");
  f.money("line3", 1, "Line 3 Line 1 minus line 2 (if negative, enter 0)");
  for (const char* c : mj::kPart1Codes) {
    const std::string code = c, name = jurisdictionName(code);
    // Below 0 the form's own check answers: a loss is entered as 0.
    f.money(column2(code), 1, "Column 2 " + name + ": business income attributable to a permanent establishment")
        .under(name)
        .signedAmount();
    f.money(column3(code), 1, "Column 3 " + name + ": other income").signedAmount();
    const std::string line = lineFromProvMJ(code);
    f.money(line, 1, lineNumber(line) + " Column 4 " + name + ": income allocated");
    f.add(column5(code), kPercent, "4", 1, nullptr, "Column 5 " + name + ": percentage of income allocated");
  }
  f.money("column2_total", 1, "Column 2 Total").under("Totals");
  f.money("column3_total", 1, "Column 3 Total");
  f.money("column4_total", 1, "Column 4 Total income allocated");
  f.add("column5_total", kPercent, "4", 1, nullptr, "Column 5 Total percentage");
}

void addSurtaxAndAbatement(FieldList& f) {
  f.money("line4", 2, "Line 4 Basic federal tax (line 42900 of the return)")
      .under("Federal surtax on income earned outside Canada");
  f.money("line5", 2, "Line 5 Federal tax on split income (line 20 of Form T1206)");
  f.money("line6", 2, "Line 6 Line 4 or line 5, whichever is more");
  f.add("line7", kPercent, "4", 2, nullptr, "Line 7 Percentage of income allocated outside Canada (column 5)");
  f.money("line8", 2, "Line 8 Line 6 times line 7");
  f.add("line9", kPercent, "0", 2, "48", "Line 9 Surtax rate");
  f.money("line10", 2, "Line 10 Federal surtax on income earned outside Canada (line 8 times line 9)");
  f.money("line11", 2, "Line 11 Line 4 or line 5, whichever is more").under("Refundable Quebec abatement");
  f.add("line12", kPercent, "4", 2, nullptr, "Line 12 Percentage of income allocated to Quebec (column 5)");
  f.money("line13", 2, "Line 13 Line 11 times line 12");
  f.add("line14", kPercent, "1", 2, "16.5", "Line 14 Abatement rate");
  f.money("line15", 2, "Line 15 Refundable Quebec abatement (line 13 times line 14)");
}

// The fields a page shows before its first block.
void addPageHead(FieldList& f, int page) {
  if (page == 3) {
    f.money("line59200", 3, "59200 Unused tuition and education amounts carried forward (provincial schedules 11)")
        .under("Amounts from other forms");
    f.money("line56120", 3, "56120 Net income of the eligible dependant (line 30400 of the return)");
    f.add("line58229", kNumber, nullptr, 3, nullptr, "58229 Number of months of young children");
  } else if (page == 5) {
    f.add("line58209", kNumber, nullptr, 5, nullptr, "58209 Number of dependent children born in 2001 or later")
        .under("Saskatchewan dependent children");
  } else if (page == 6) {
    f.add("line63710", kNumber, nullptr, 6, nullptr, "63710 Number of children born in 2013 or later")
        .under("Nunavut young children");
  }
}

void addBlock(FieldList& f, const mj::CreditBlock& b) {
  const Jurisdiction428& j = b.form428();
  const std::string heading = jurisdictionName(b.code) + " non-refundable tax credits";
  bool first = true;
  for (const mj::BlockField& field : mj::blockFields(b)) {
    const std::string& name = field.name;
    const std::string label = blockLabel(b, name);
    RowShow row = [&] {
      if (field.kind == mj::BlockField::rate1 || field.kind == mj::BlockField::rate2) {
        const bool second = field.kind == mj::BlockField::rate2;
        const std::string def = second ? mj::rateText(j.donationHighRate) : std::string(j.rateDefault);
        return f.add(name, kPercent, second ? b.rate2Decimals : b.rate1Decimals, b.page, def.c_str(), label);
      }
      const bool cents = field.kind == mj::BlockField::cents;
      const bool basic = name == std::string(b.code) + "_line58040";
      return f.add(name, kMoney, cents ? nullptr : "0", b.page, basic ? "0" : nullptr, label);
    }();
    if (first) row.under(heading);
    first = false;
  }
}

void addPart5(FieldList& f) {
  for (const mj::CreditBlock& b : mj::creditBlocks()) {
    const std::string name = part5Line(b.part5);
    RowShow row = f.money(name, 7,
                          "Part 5 line " + std::to_string(b.part5) + " " + jurisdictionName(b.code) + " tax (line " +
                              lineNumber(b.taxLine) + " of Form " + b.taxForm() + ")");
    if (b.part5 == 1) row.under("Part 5 - Provincial or territorial tax");
  }
  f.money(part5Line(kPart5Lines + 1), 7,
          "Part 5 line 13 Total provincial and territorial tax (enter on line 42800 of the return)");
}

}  // namespace

class FormT2203 : public mj::CreditBlockLines {
 public:
  static FieldList buildFields();
  static CalcList buildCalcs();

  void add_fields() override {
    FormData::add_fields();
    declare(TablesOf<FormT2203>::fields().rows());
  }
  const MethodTable& methods() const override { return TablesOf<FormT2203>::methods(); }
  void init_value() override;
  bool form_validate(FieldData& f) override;
  std::string limitRefusal(std::string_view field, double value) const override;
  int printNum() override { return numValueOf(field("column4_total")) != 0 ? 0 : -1; }
  bool printsField(const FieldData& f) const override;
  void Form_Change(FieldData& f) override;

  // ---- Part 1
  void line1_cal() { store(amount("line23600", "T1") + amount("line68360", "T1206")); }
  void line2_cal();
  void line3_cal() { store(atLeastZero(amount("line1") - amount("line2"))); }
  void allocation_cal();
  void column5_cal();
  void column2_total_cal() { store(columnTotal("column2_")); }
  void column3_total_cal() { store(columnTotal("column3_")); }
  void column4_total_cal();
  void column5_total_cal();

  // ---- federal surtax and Quebec abatement
  void line4_cal() { store(amount("line42900", "T1")); }
  void line5_cal() { store(amount("line20", "T1206")); }
  void line6_cal();
  void line7_cal() { storeShare(amount("column5_NR") * 100); }
  void line8_cal() { store(amount("line6") * amount("line7")); }
  void line10_cal() { store(amount("line8") * amount("line9")); }
  void line11_cal();
  void line12_cal() { storeShare(amount("column5_QC") * 100); }
  void line13_cal() { store(amount("line11") * amount("line12")); }
  void line15_cal() { store(amount("line13") * amount("line14")); }

  // ---- summary lines
  void line59200_cal();
  void line56120_cal() { store(amount("line30400_1", "T1")); }
  void line58229_cal() {
    const double pe = amount("PE_line58229"), ns = amount("NS_line58229");
    store(pe > ns ? pe : ns);
  }
  void line63710_cal() { store(amount("NU_line63710")); }

  // ---- Part 5
  void part5_cal();
  void part5_line13_cal();

 private:
  static double columnTotal(const char* column);
  // A share of 0 leaves the page blank, as an amount of 0 does, however the
  // field was reached (a field never worked out shows blank too).
  static void storeShare(double percent) {
    if (percent == 0) return storeText("");
    store(percent);
  }
  // The greater of lines 4 and 5 (line 5 on a tie).
  static double greaterOf4And5() {
    const double l4 = amount("line4"), l5 = amount("line5");
    return l4 > l5 ? l4 : l5;
  }
};

// ------------------------------------------------------------ tables

FieldList FormT2203::buildFields() {
  FieldList f;
  addWorkingFields(f);
  addPart1(f);
  addSurtaxAndAbatement(f);
  int page = 0;
  for (const mj::CreditBlock& b : mj::creditBlocks()) {
    if (b.page != page) addPageHead(f, page = b.page);
    addBlock(f, b);
  }
  addPart5(f);
  return f;
}

CalcList FormT2203::buildCalcs() {
  using F = FormT2203;
  CalcList c;
  c.add("line1", &F::line1_cal, {"T1+line23600", "T1206+line68360"});
  std::vector<std::string> line2;
  for (const char* form : kStatements) line2.push_back(sourceKey(form, "only_income"));
  line2.push_back("T1+line12200");
  c.add("line2", &F::line2_cal, line2);
  c.add("line3", &F::line3_cal, {"line1", "line2"});
  // The allocation lines and percentages in the order of the lines' numbers.
  std::vector<std::string> byLine(mj::kPart1Codes.begin(), mj::kPart1Codes.end());
  std::sort(byLine.begin(), byLine.end(),
            [](const std::string& a, const std::string& b) { return lineFromProvMJ(a) < lineFromProvMJ(b); });
  for (const std::string& code : byLine)
    c.add(lineFromProvMJ(code), &F::allocation_cal, {"line1", "line2", column2(code), column3(code)});
  for (const std::string& code : byLine) c.add(column5(code), &F::column5_cal, {"line1", lineFromProvMJ(code)});
  std::vector<std::string> totals[4];
  for (const char* code : mj::kPart1Codes) {
    totals[0].push_back(column2(code));
    totals[1].push_back(column3(code));
    totals[3].push_back(column5(code));
  }
  for (const std::string& code : byLine) totals[2].push_back(lineFromProvMJ(code));
  c.add("column2_total", &F::column2_total_cal, totals[0]);
  c.add("column3_total", &F::column3_total_cal, totals[1]);
  c.add("column4_total", &F::column4_total_cal, totals[2]);
  c.add("column5_total", &F::column5_total_cal, totals[3]);

  c.add("line4", &F::line4_cal, {"T1+line42900"});
  c.add("line5", &F::line5_cal, {"T1206+line20"});
  c.add("line6", &F::line6_cal, {"line52220", "T691+line98", "line4", "line5"});
  c.add("line7", &F::line7_cal, {"column5_NR"});
  c.add("line8", &F::line8_cal, {"line6", "line7"});
  c.add("line10", &F::line10_cal, {"line8", "line9"});
  c.add("line11", &F::line11_cal, {"line52140", "T691+line98", "T691+line105", "line4", "line5"});
  c.add("line12", &F::line12_cal, {"column5_QC"});
  c.add("line13", &F::line13_cal, {"line11", "line12"});
  c.add("line15", &F::line15_cal, {"line13", "line14"});
  std::vector<std::string> schedules;
  for (const char* form : kSchedules11) schedules.push_back(sourceKey(form, "line59200"));
  c.add("line59200", &F::line59200_cal, schedules);
  c.add("line56120", &F::line56120_cal, {"T1+line30400_1"});
  c.add("line63710", &F::line63710_cal, {"NU_line63710"});
  c.add("line58229", &F::line58229_cal, {"PE_line58229", "NS_line58229"});
  mj::CreditBlockLines::addCalcs(c);

  std::vector<std::string> part5;
  for (int k = 1; k <= kPart5Lines; ++k)
    for (const mj::CreditBlock& b : mj::creditBlocks())
      if (b.part5 == k) {
        c.add(part5Line(k), &F::part5_cal, {lineFromProvMJ(b.code), sourceKey(b.taxForm(), b.taxLine)});
        part5.push_back(part5Line(k));
      }
  c.add(part5Line(kPart5Lines + 1), &F::part5_line13_cal, part5);
  return c;
}

// ------------------------------------------------------------ Part 1

void FormT2203::line2_cal() {
  double business = 0;
  for (const char* form : kStatements) business += fieldSumValue("only_income", form);
  store(business + atLeastZero(amount("line12200", "T1")));
}

// Column 4: columns 2 and 3 while the income to allocate covers the business
// income, else the income's share of column 2 alone. With no business income
// and income below 0 there is nothing to share out.
void FormT2203::allocation_cal() {
  const std::string code = codeBeingCalculated();
  const double line1 = amount("line1"), line2 = amount("line2");
  const double c2 = amount(column2(code).c_str());
  if (line1 >= line2) return store(c2 + amount(column3(code).c_str()));
  if (line2 == 0) return storeWhole(0);
  store(line1 * c2 / line2);
}

void FormT2203::column5_cal() {
  const std::string code = codeBeingCalculated();
  const double line1 = amount("line1");
  storeShare(line1 <= 0 ? 0 : amount(lineFromProvMJ(code).c_str()) / line1 * 100);
}

double FormT2203::columnTotal(const char* column) {
  double sum = 0;
  for (const char* code : mj::kPart1Codes) sum += amount((column + std::string(code)).c_str());
  return sum;
}

void FormT2203::column4_total_cal() {
  double sum = 0;
  for (const char* code : mj::kPart1Codes) sum += amount(lineFromProvMJ(code).c_str());
  store(sum);
}

// In percentage points: each column 5 is held as a fraction.
void FormT2203::column5_total_cal() { storeShare(columnTotal("column5_") * 100); }

// ------------------------------------------------------------ surtax and abatement

// With minimum tax payable (T691 line 98) the surtax is worked out on T691.
void FormT2203::line6_cal() {
  if (amount("line52220") == 0 || amount("line98", "T691") != 0) return storeWhole(0);
  store(greaterOf4And5());
}

void FormT2203::line11_cal() {
  if (amount("line52140") == 0) return storeWhole(0);
  if (amount("line98", "T691") != 0) return store(amount("line105", "T691"));
  store(greaterOf4And5());
}

void FormT2203::line59200_cal() {
  double sum = 0;
  for (const char* form : kSchedules11) sum += amount("line59200", form);
  store(sum);
}

// ------------------------------------------------------------ Part 5

// A jurisdiction's tax counts while income is allocated to it.
void FormT2203::part5_cal() {
  const std::string& name = nameOf(lineWorkedOut());
  const int k = std::stoi(name.substr(std::strlen("part5_line")));
  for (const mj::CreditBlock& b : mj::creditBlocks()) {
    if (b.part5 != k) continue;
    if (amount(lineFromProvMJ(b.code).c_str()) == 0) return storeWhole(0);
    return store(fieldSumValue(b.taxLine, b.taxForm()));
  }
}

void FormT2203::part5_line13_cal() {
  double sum = 0;
  for (int k = 1; k <= kPart5Lines; ++k) sum += amount(part5Line(k).c_str());
  store(sum);
}

// ------------------------------------------------------------ print

// A jurisdiction's credit block prints while it takes part, as its lines
// compute: income allocated to it, or its column 2 entered (a 0 included).
// The other blocks would fill sheets with preset rates alone. The page
// heads of one jurisdiction (Saskatchewan's children, Nunavut's) go with
// its block.
bool FormT2203::printsField(const FieldData& f) const {
  // Every field a block declares, with its jurisdiction.
  static const std::map<std::string, std::string> kBlockOf = [] {
    std::map<std::string, std::string> m{{"line58209", "SK"}, {"line63710", "NU"}};
    for (const mj::CreditBlock& b : mj::creditBlocks())
      for (const mj::BlockField& field : mj::blockFields(b)) m[field.name] = b.code;
    return m;
  }();
  const auto block = kBlockOf.find(nameOf(f));
  if (block == kBlockOf.end() || pageNumOf(f) == 0) return true;
  const std::string& code = block->second;
  const FieldData* alloc = field(lineFromProvMJ(code));
  const FieldData* entered = field(column2(code));
  return (alloc && numValueOf(alloc) != 0) || (entered && !dispValueOf(entered).empty());
}

// ------------------------------------------------------------ entries

void FormT2203::init_value() {
  // A block's amounts are its calculations' (a closed block shows 0 on
  // every line); only a working line no calculation owns (Nova Scotia's,
  // whose amounts its worksheet works out) starts at the spouse base.
  for (const mj::CreditBlock& b : mj::creditBlocks()) {
    if (!b.workingLines) continue;
    const std::string name = std::string(b.code) + "_line58120_1";
    if (FieldData* f = field(name); f && !mj::blockCalculates(name)) setValueOf(f, fixedText(mj::spouseBase(b), 0));
  }
  // An entered 0 in column 2 stays shown: it counts as income allocated.
  for (const char* code : mj::kPart1Codes)
    if (FieldData* f = field(column2(code))) noAutoClearOf(f) = true;
}

std::string FormT2203::limitRefusal(std::string_view name, double value) const {
  if (value < 0 && (name.starts_with("column2_") || name.starts_with("column3_")) && name.size() == 10)
    return "Amounts in columns 2 and 3 of T2203 can't be negative. Enter 0 for a loss.";
  if (name == "PE_line58500" && value > kPE58500Maximum) return "Line 58500 can't be greater than $500.";
  if (name == "SK_line58357" && value > kSK58357Maximum) return "Line 58357 can't be greater than $10,000.";
  return {};
}

bool FormT2203::form_validate(FieldData& f) {
  const std::string why = limitRefusal(nameOf(f), lines::enteredAmount());
  if (why.empty()) return true;
  setMsgBox(why);
  return false;
}

// An entry in a jurisdiction's column 2 or 3 puts its multiple-jurisdiction
// and credit forms in use or out of use; income outside Canada has none.
void FormT2203::Form_Change(FieldData& f) {
  const std::string& name = nameOf(f);
  if (name.size() <= 8) return;
  if (name.compare(0, 8, "column2_") != 0 && name.compare(0, 8, "column3_") != 0) return;
  const std::string code = name.substr(name.size() - 2);
  if (code == "NR") return;
  if (Taxpayer* t = taxpayer()) setMJForms(*t, code);
}

class FormT2203s : public AtStartType<FormT2203> {
 public:
  FormT2203s() : AtStartType("T2203", "T2203") {}
};

LEDGER_FORM_FACTORY(FormT2203s)

}  // namespace ledger
